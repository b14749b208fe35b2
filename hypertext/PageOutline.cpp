/*
 * Turns a loaded page into plain text forms: a list of items in page order, a spoken-style name
 * for an answer button, and the running story with the position of its active fields. The walks go
 * through the page's records once, in order. Links and buttons are found by the record index they
 * keep, but fields are matched by counting, so a walk must call RecordField for each field record
 * it meets. Text is gathered through AppendCollapsed, which keeps blanks uniform across record and
 * row borders.
 */
#include "hypertext/PageOutline.h"

#include <algorithm>

namespace ink {
namespace {

bool Blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Appends with runs of blanks made one space and none at a line's start.
void AppendCollapsed(std::string& out, const std::string& text) {
    for (const char c : text) {
        if (Blank(c)) {
            // Looking at the end of out, not at text, also merges blanks where two appended pieces
            // meet: "a " followed by " b" gives "a b". A newline inside text becomes a space like
            // other blanks.
            if (out.empty() || out.back() == ' ' || out.back() == '\n') {
                continue;
            }
            out.push_back(' ');
        } else {
            out.push_back(c);
        }
    }
}

std::string Collapsed(const std::string& text) {
    std::string out;
    AppendCollapsed(out, text);
    while (!out.empty() && out.back() == ' ') {
        out.pop_back();
    }
    return out;
}

bool IsHeading(int32_t type) {
    return type == kHeading || type == kLargeHeading || type == kMediumHeading;
}

bool IsHalfSpace(int32_t type) {
    return type == kHalfSpace || type == kHalfSmallSpace;
}

// The field a field record stands for: an inner-field record carries the
// pair, whose outer field follows the inner one in the page's list and
// shows it in its own text.
const StoryField* RecordField(const HtfPage& page, int32_t type, size_t& next) {
    // With next at 3, an inner-field record yields field 4 and moves next to 5. The counter moves
    // even when the list is too short, so the count stays in step with the records.
    const size_t index = type == kInnerField ? next + 1 : next;
    next += type == kInnerField ? 2 : 1;
    return index < page.Fields().size() ? page.Fields()[index].get() : nullptr;
}

template <typename T>
size_t IndexOfElement(const std::vector<T>& list, size_t element) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].element == element) {
            return i;
        }
    }
    // The list's size stands for not found, as with a link that the loader dropped because its
    // lines were incomplete.
    return list.size();
}

}  // namespace

std::string FieldWordsInForce(const StoryField& field) {
    return Collapsed(HtfPage::FullText(field, field.corrected != 0, true));
}

std::vector<PageItem> PageOutline(const HtfPage& page) {
    std::vector<PageItem> items;
    std::string paragraph;
    // Closes the paragraph gathered so far. It runs before another kind of item is added, which
    // keeps items in page order, and a paragraph of blanks alone leaves no item.
    auto flush = [&] {
        std::string text = Collapsed(paragraph);
        paragraph.clear();
        if (!text.empty()) {
            items.push_back({PageItem::kParagraphItem, std::move(text), 0});
        }
    };
    size_t nextField = 0;
    const std::vector<HtfElement>& elements = page.Elements();
    for (size_t i = 0; i < elements.size(); ++i) {
        const HtfElement& el = elements[i];
        const int32_t type = EffectiveType(el.type);
        if (type == kAnswerButton) {
            flush();
            const size_t b = IndexOfElement(page.AnswerButtons(), i);
            if (b < page.AnswerButtons().size()) {
                // The last value is the index in the page's own list, by which a caller can get
                // back to the button; links below do the same.
                items.push_back({PageItem::kAnswerButtonItem, AnswerButtonName(page, b), b});
            }
        } else if (IsLinkType(type)) {
            flush();
            const size_t l = IndexOfElement(page.Links(), i);
            if (l < page.Links().size()) {
                items.push_back({PageItem::kLinkItem, Collapsed(el.text), l});
            }
        } else if (IsHeading(type)) {
            flush();
            if (std::string text = Collapsed(el.text); !text.empty()) {
                items.push_back({PageItem::kHeadingItem, std::move(text), 0});
            }
        } else if (type == kField || type == kInnerField) {
            if (const StoryField* field = RecordField(page, type, nextField)) {
                // The added blanks keep the field's words apart from the text around them, and
                // doubled ones collapse.
                AppendCollapsed(paragraph, " " + FieldWordsInForce(*field) + " ");
            }
        } else if (IsHalfSpace(type) || (el.text.empty() && el.rowEnd == 1)) {
            flush();
        } else {
            AppendCollapsed(paragraph, el.text);
        }
        // A row end is just a word break. Rows run together into one paragraph until a half space,
        // an empty row, a heading, a link or a button closes it.
        if (el.rowEnd == 1) {
            AppendCollapsed(paragraph, " ");
        }
    }
    flush();
    return items;
}

std::string AnswerButtonName(const HtfPage& page, size_t button) {
    if (button >= page.AnswerButtons().size()) {
        return {};
    }
    const AnswerButtonRecord& record = page.AnswerButtons()[button];
    // The code without the installation's prefix, and without a chart's
    // letters: what the rule is called on the page.
    const std::string& code = record.answerCode;
    // The first character of the code is dropped, so "x12" becomes "Rule 12". A code of one
    // character is kept whole, which leaves the rule something to be called by.
    std::string name = "Rule " + (code.size() > 1 ? code.substr(1) : code);
    // The first run of one style beside the button, over as many rows as
    // it takes: "{bold: A comma before and, but, or, so}".
    const std::vector<HtfElement>& elements = page.Elements();
    std::string words;
    // -1 means that no run has begun; effective types are 0 to 19, so it matches none of them.
    int32_t runType = -1;
    for (size_t i = record.element + 1; i < elements.size(); ++i) {
        const HtfElement& el = elements[i];
        const int32_t type = EffectiveType(el.type);
        if (type == kAnswerButton || IsHeading(type) || IsHalfSpace(type) || IsLinkType(type) ||
            type == kField || type == kInnerField) {
            break;
        }
        // Indents and blank records do not break a run, so an indent between the button and its
        // words is passed over.
        if (type == kIndent || Collapsed(el.text).empty()) {
            if (!words.empty() && el.rowEnd == 1 && el.text.empty()) {
                break;  // an empty row ends the paragraph
            }
            continue;
        }
        // The first change of style ends the name. Bold "A comma" followed by plain text gives
        // "Rule 12: A comma".
        if (runType >= 0 && type != runType) {
            break;
        }
        runType = type;
        AppendCollapsed(words, el.text);
        if (el.rowEnd == 1) {
            AppendCollapsed(words, " ");
        }
    }
    words = Collapsed(words);
    if (!words.empty() && words.back() == '.') {
        words.pop_back();
    }
    return words.empty() ? name : name + ": " + words;
}

StoryOutline OutlineStory(const HtfPage& page) {
    StoryOutline outline;
    std::string& text = outline.text;
    size_t nextField = 0;
    // start is the text's length before the field was added. Trimming leaves the words alone: "He
    // said" plus " yes " makes "He said yes ", and the range 7 to 12 shrinks to start 8, length 3.
    // An inactive field keeps its words in the text but gets no entry.
    auto place = [&](const StoryField* field, size_t start) {
        while (start < text.size() && text[start] == ' ') {
            ++start;
        }
        size_t end = text.size();
        while (end > start && text[end - 1] == ' ') {
            --end;
        }
        if (field->active) {
            outline.fields.push_back({field, start, end - start});
        }
        // The inner field of a pair stands inside its outer field's words.
        if (const StoryField* inner = field->inner; inner && inner->active) {
            const std::string words = FieldWordsInForce(*inner);
            // The inner words are collapsed in the same way as the text, so a plain search can
            // find them. A match that runs past the outer field's end is not taken.
            const size_t at = words.empty() ? std::string::npos : text.find(words, start);
            if (at != std::string::npos && at + words.size() <= end) {
                outline.fields.push_back({inner, at, words.size()});
            }
        }
    };
    for (const HtfElement& el : page.Elements()) {
        const int32_t type = EffectiveType(el.type);
        if (type == kField || type == kInnerField) {
            if (const StoryField* field = RecordField(page, type, nextField)) {
                const size_t start = text.size();
                AppendCollapsed(text, HtfPage::FullText(*field, field->corrected != 0, true));
                place(field, start);
            }
        } else if (IsHalfSpace(type)) {
            // A half space becomes one newline, however many follow each other, and none at the
            // start of the text. The blanks cut here lie outside the recorded ranges, because
            // place has trimmed those.
            while (!text.empty() && text.back() == ' ') {
                text.pop_back();
            }
            if (!text.empty() && text.back() != '\n') {
                text.push_back('\n');
            }
        } else if (!IsHeading(type) && type != kAnswerButton) {
            AppendCollapsed(text, el.text);
        }
        if (el.rowEnd == 1) {
            AppendCollapsed(text, " ");
        }
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\n')) {
        text.pop_back();
    }
    // Being stable, the sort keeps an outer field ahead of its inner one when both begin at the
    // same word.
    std::stable_sort(outline.fields.begin(), outline.fields.end(),
                     [](const StoryOutline::Field& a, const StoryOutline::Field& b) {
                         return a.start < b.start;
                     });
    return outline;
}

}  // namespace ink
