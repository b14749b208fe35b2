/*
 * Turns a loaded story page into paragraphs of text and field pieces, and into plain strings.
 * StoryPieces walks the page's elements in order and joins neighbouring text through AddText,
 * while a second counter picks the matching entries of the page's field list. CorrectedText builds
 * on those paragraphs and writes each field through Joined, which FieldWords and FieldAsShown rely
 * on too.
 */
#include "tools/content/StoryPieces.h"

#include "tools/content/TextHelpers.h"

namespace ink::content {
namespace {

// Segments are joined by one blank each and the inner field is set in by a recursive call; without
// a caret the inner text is dropped.
std::string Joined(const StoryField& field, bool corrected) {
    std::string out;
    for (size_t i = 0; i < field.segments.size(); ++i) {
        if (i > 0) {
            out += ' ';
        }
        out += corrected ? field.segments[i].correctedText : field.segments[i].uncorrectedText;
    }
    if (field.inner) {
        const size_t caret = out.find('^');
        const std::string inner = Joined(*field.inner, corrected);
        // In place of the caret, as the story window draws it: a blank there
        // would show after an opening quotation mark.
        if (caret != std::string::npos) {
            out.replace(caret, 1, inner);
        }
    }
    return out;
}

void AddText(StoryPieceParagraph& paragraph, const std::string& text) {
    if (!paragraph.empty() && !paragraph.back().field) {
        paragraph.back().text += text;
    } else {
        paragraph.push_back({text, nullptr});
    }
}

}  // namespace

std::string FieldWords(const StoryField& field, bool corrected) {
    return text::Trim(text::Collapse(Joined(field, corrected)));
}

std::string FieldAsShown(const StoryField& field) {
    return FieldWords(field, !field.active);
}

std::vector<StoryPieceParagraph> StoryPieces(const HtfPage& page) {
    std::vector<StoryPieceParagraph> paragraphs(1);
    size_t k = 0;
    for (const HtfElement& el : page.Elements()) {
        const int32_t type = EffectiveType(el.type);
        StoryPieceParagraph& current = paragraphs.back();
        if (type == kField || type == kInnerField) {
            // An inner-field element uses up two entries of the field list and stands for the
            // second: with k at 3 it takes entry 4 and leaves k at 5.
            const size_t index = type == kInnerField ? k + 1 : k;
            k += type == kInnerField ? 2 : 1;
            if (index < page.Fields().size()) {
                current.push_back({{}, page.Fields()[index].get()});
            }
        } else if (type == kHalfSpace || type == kHalfSmallSpace) {
            if (!current.empty()) {
                paragraphs.emplace_back();
            }
        } else if (type == kHeading || type == kLargeHeading || type == kMediumHeading) {
            // The title, shown above the text.
        } else if (type != kAnswerButton) {
            AddText(current, el.text);
        }
        // Taken afresh from the vector, since emplace_back above may have moved the paragraphs and
        // left current dangling.
        if (el.rowEnd == 1 && !paragraphs.back().empty()) {
            AddText(paragraphs.back(), " ");
        }
    }
    if (paragraphs.back().empty()) {
        paragraphs.pop_back();
    }
    for (StoryPieceParagraph& p : paragraphs) {
        for (StoryPiece& piece : p) {
            piece.text = text::Collapse(piece.text);
        }
    }
    return paragraphs;
}

std::string CorrectedText(const HtfPage& page) {
    std::string out;
    for (const StoryPieceParagraph& p : StoryPieces(page)) {
        std::string line;
        for (const StoryPiece& piece : p) {
            // Not trimmed field by field, so that a blank at a field's edge still parts it from
            // the text beside it.
            line += piece.field ? Joined(*piece.field, true) : piece.text;
        }
        out += text::Trim(text::Collapse(line)) + "\n";
    }
    return out;
}

}  // namespace ink::content
