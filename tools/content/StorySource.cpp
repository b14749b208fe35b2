/*
 * Reads a story's source into a StorySource and flattens its text for either of two versions.
 * ParseStorySource takes the header lines, looks for the marker line that splits main text from
 * Beginning text and parses each part with ParseBody; AttachBeginningSource adds a Beginning text
 * that has a file of its own. Both can gather several messages in one run and give a result only
 * if none was added. ResolveVersion turns each paragraph's runs into plain text and fields,
 * deciding error by error what takes part. CompleteCode checks a written answer code and puts the
 * prefix in front where it is left out.
 */
#include "tools/content/StorySource.h"

#include <algorithm>
#include <cctype>

#include "game/AnswerCode.h"
#include "game/Categories.h"
#include "game/StoryCatalogue.h"
#include "tools/content/StoryBody.h"
#include "tools/content/TextHelpers.h"

namespace ink::content {
namespace {

// "1 capitalization, 2 content, ... or 6 vocabulary/spelling", by digit.
std::string DigitList() {
    std::string out;
    int listed = 0;
    for (char digit = '1'; digit <= '9'; ++digit) {
        if (const Category* c = CategoryOfDigit(digit)) {
            if (listed > 0) {
                // The count is raised before it is compared, so it already includes the entry
                // being added: with six categories the second to fifth follow a comma and the
                // sixth follows " or ".
                out += ++listed == int(kCategories.size()) ? " or " : ", ";
            } else {
                ++listed;
            }
            out += std::string(1, digit) + " " + c->name;
        }
    }
    return out;
}

using text::Collapse;
using text::IsComment;
using text::IsEmptyLine;
using text::Trim;

std::string LowerText(std::string_view s) {
    return text::Lower(s);
}

// Only the leading equals signs are required, and case and extra blanks do not matter:
// "=beginning" and "== Beginning  Version ==" both match, while a line of equals signs alone does
// not.
bool IsBeginningMarker(std::string_view line) {
    std::string t = Trim(line);
    if (t.empty() || t.front() != '=') {
        return false;
    }
    while (!t.empty() && t.front() == '=') {
        t.erase(t.begin());
    }
    while (!t.empty() && t.back() == '=') {
        t.pop_back();
    }
    t = Collapse(LowerText(Trim(t)));
    return t == "beginning" || t == "beginning version";
}

// "Title: ..." and "Stem: ..." lines at the top of a source.
struct Headers {
    std::optional<std::string> title;
    SourcePos titlePos;
    std::optional<std::string> stem;
    SourcePos stemPos;
    std::string words;
    std::string picture;
    size_t bodyStart = 0;
};

// The headers end at the first line, blank lines and comments aside, that has no colon or an
// unknown key; that line is already body text. A repeated title or stem replaces the earlier one,
// while words and picture lines add up. If nothing but headers is found, bodyStart is the number
// of lines.
Headers ReadHeaders(const SourceText& source) {
    Headers h;
    size_t i = 0;
    for (; i < source.lines.size(); ++i) {
        const std::string& line = source.lines[i];
        if (IsEmptyLine(line) || IsComment(line)) {
            continue;
        }
        const size_t colon = line.find(':');
        if (colon == std::string::npos) {
            break;
        }
        const std::string key = LowerText(Trim(line.substr(0, colon)));
        const std::string value = Trim(line.substr(colon + 1));
        // Lines and columns count from 1, and the column is the one right after the colon: in
        // "Title: X" the colon has index 5, which gives column 7.
        const SourcePos pos{int(i) + 1, int(colon) + 2};
        if (key == "title") {
            h.title = value;
            h.titlePos = pos;
        } else if (key == "stem") {
            h.stem = value;
            h.stemPos = pos;
        } else if (key == "words") {
            h.words += value + "\n";
        } else if (key == "picture") {
            h.picture += (h.picture.empty() || value.empty() ? "" : " ") + value;
        } else {
            break;
        }
    }
    h.bodyStart = i;
    return h;
}

void ResolveInto(const ErrorSpan& error, bool beginning, ResolvedParagraph& out);

// Text next to text is merged and empty text is dropped, so a paragraph never holds two plain
// pieces in a row.
void PushText(ResolvedParagraph& out, const std::string& text) {
    if (text.empty()) {
        return;
    }
    if (!out.empty() && !out.back().field) {
        out.back().text += text;
    } else {
        out.push_back({text, nullptr});
    }
}

bool TakesPart(const ErrorSpan& e, bool beginning) {
    switch (e.scope) {
        case ErrorScope::NotAtBeginning:
            return !beginning;
        case ErrorScope::OnlyAtBeginning:
            return beginning;
        default:
            return true;
    }
}

// An error that takes part becomes one field, with its inner error as an inner field or already
// corrected in its text. One that does not take part leaves its correction as plain text, though
// its inner error may still become a field by itself.
void ResolveInto(const ErrorSpan& error, bool beginning, ResolvedParagraph& out) {
    const bool outerTakesPart = TakesPart(error, beginning);
    const bool innerTakesPart = error.inner && TakesPart(*error.inner, beginning);
    if (!outerTakesPart) {
        // The corrected text stays; an inner error that takes part stands on
        // its own in it.
        const size_t caret = error.correction.find('^');
        if (!error.inner || caret == std::string::npos) {
            PushText(out, error.correction);
            return;
        }
        // The correction is cut at the caret: "in the ^ house" gives the text "in the ", then the
        // inner field or its correction, then " house".
        PushText(out, error.correction.substr(0, caret));
        if (innerTakesPart) {
            ResolveInto(*error.inner, beginning, out);
        } else {
            PushText(out, error.inner->correction);
        }
        PushText(out, error.correction.substr(caret + 1));
        return;
    }
    auto field = std::make_shared<FieldText>();
    field->code = error.code;
    field->pos = error.pos;
    field->shown = error.shown;
    field->correction = error.correction;
    if (error.inner) {
        if (innerTakesPart) {
            auto inner = std::make_shared<FieldText>();
            inner->code = error.inner->code;
            inner->shown = error.inner->shown;
            inner->correction = error.inner->correction;
            inner->pos = error.inner->pos;
            field->inner = std::move(inner);
        } else {
            // The inner error is settled here, so its correction goes into both texts: shown "in
            // teh ^ house" with the inner correction "old" becomes "in teh old house", and the
            // field gets no inner field.
            auto fill = [&](std::string& s, const std::string& with) {
                const size_t caret = s.find('^');
                if (caret != std::string::npos) {
                    s.replace(caret, 1, with);
                }
            };
            fill(field->shown, error.inner->correction);
            fill(field->correction, error.inner->correction);
        }
    }
    out.push_back({"", std::move(field)});
}

}  // namespace

// Stems end in a full stop: "cat" becomes "cat." and "cat." stays as it is. An empty name is
// returned empty, for the caller's stem check to judge.
std::string StemFromName(const std::string& name) {
    if (name.empty() || name.back() == '.') {
        return name;
    }
    return name + ".";
}

// Returns the full code, or an empty string once a message has been added. With the prefix B,
// "1.1" and "B1.1" both give "B1.1". The checks build on each other: the prefix must be in place
// before AnswerCode reads the digit, and the full stop must be found before the code is split.
std::string CompleteCode(const std::string& written, const std::string& prefix, bool forButton,
                         const std::string& file, SourcePos pos, Diagnostics& d) {
    // The positions tested below count on a prefix of exactly one character.
    if (prefix.size() != 1) {
        d.Add(file, pos,
              "the code prefix is not known; give it with --prefix or compile into an "
              "Items folder whose game.dat names it");
        return {};
    }
    std::string code = written;
    if (!code.empty() && std::isdigit(static_cast<unsigned char>(code[0]))) {
        code = prefix + code;
    } else if (code.empty() || code[0] != prefix[0]) {
        d.Add(file, pos,
              "the code " + Quote(written) + " must begin with the category digit (the prefix " +
                  prefix + " is then put in front) or with the prefix " + prefix);
        return {};
    }
    const AnswerCode answer(code);
    const char digit = answer.Digit();
    if (!answer.Errorless() && !answer.ErrorCategory()) {
        d.Add(file, pos,
              "the code " + Quote(written) + " names no category: its first digit is " +
                  DigitList() + " (0 marks an errorless stretch)");
        return {};
    }
    if (answer.Errorless()) {
        if (forButton) {
            d.Add(file, pos,
                  "errorless stretches are answered with the Errorless button, not with an "
                  "answer button");
            return {};
        }
        // Two characters are the prefix and the 0, so "B0" passes and "B0.1" does not.
        if (code.size() != 2) {
            d.Add(file, pos, "an errorless stretch has the code 0 alone");
            return {};
        }
        return code;
    }
    const size_t dot = code.find('.');
    // The second test refuses a code that ends at its full stop, such as "B1.".
    if (dot == std::string::npos || dot + 1 >= code.size()) {
        d.Add(file, pos,
              "the code " + Quote(written) + " needs a rule part after a full stop, like " +
                  std::string(1, digit) + ".1");
        return {};
    }
    for (char c : code.substr(1)) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.') {
            d.Add(file, pos,
                  "the code " + Quote(written) +
                      " may hold only letters, digits and full stops; rule pages are named "
                      "after it");
            return {};
        }
    }
    // Index 2 follows the prefix and the digit: "B2.1" has its full stop there, while "B21.1" has
    // it at 3 and is refused.
    if (answer.Content() && dot != 2) {
        d.Add(file, pos,
              "a content code has its full stop right after the 2, like 2.1; otherwise the game "
              "keeps it at Beginning level");
        return {};
    }
    // The hints open the page named by the code up to its full stop, or the
    // chart named by it up to its x.
    const std::string page = code.substr(0, dot);
    const std::string rule = code.substr(dot + 1);
    if (rule.find('.') != std::string::npos) {
        d.Add(file, pos,
              "the code " + Quote(written) +
                  " has a second full stop; a code has one, between its page and its rule, "
                  "like " +
                  std::string(1, digit) + ".1 or " + std::string(1, digit) + "1.2");
        return {};
    }
    const size_t x = page.find('x');
    // An x may only be the last character of the page part: "B1x.1" has it at index 2 of three
    // characters and passes, "Bx1.1" has it at index 1 and fails, as does an x in the rule part.
    if (rule.find('x') != std::string::npos || (x != std::string::npos && x + 1 != page.size())) {
        d.Add(file, pos,
              "the code " + Quote(written) +
                  " has its x in the wrong place: a rule chart's code has the x right before "
                  "its full stop, like " +
                  std::string(1, digit) +
                  "x.1, and the game takes any "
                  "code with an x for a chart's");
        return {};
    }
    return code;
}

std::optional<StorySource> ParseStorySource(const SourceText& source, const std::string& prefix,
                                            const std::string& defaultStem, Diagnostics& d) {
    // Messages already there from other sources must not fail this story, so only growth beyond
    // this size counts at the end.
    const size_t before = d.Size();
    StorySource story;
    story.file = source.name;
    const Headers h = ReadHeaders(source);
    if (!h.title || h.title->empty()) {
        d.Add(source.name, {h.title ? h.titlePos.line : 1, 1},
              "the story has no title: begin the file with a line like \"Title: The "
              "Lighthouse Cat\"");
    } else {
        story.title = *h.title;
        story.titlePos = h.titlePos;
        if (story.title.find(':') != std::string::npos) {
            d.Add(source.name, h.titlePos,
                  "the title cannot hold a colon: the game cuts the story's caption at its first "
                  "colon to show the count of errors");
        }
    }
    story.words = h.words;
    story.picture = h.picture;
    story.stem = StemFromName(h.stem ? *h.stem : defaultStem);
    if (!IsStoryStem(story.stem)) {
        d.Add(source.name, h.stem ? h.stemPos : SourcePos{1, 1},
              "the stem " + Quote(story.stem) +
                  " cannot be a story's file name: leave out \\ / : and .., keep it to " +
                  std::to_string(kMaxStemLength) + " characters");
    }
    // Stays at the number of lines when there is no marker, so that the main text then runs to the
    // end of the source.
    size_t marker = source.lines.size();
    for (size_t i = h.bodyStart; i < source.lines.size(); ++i) {
        if (IsBeginningMarker(source.lines[i])) {
            marker = i;
            break;
        }
    }
    auto main = ParseBody(source, h.bodyStart, marker, prefix, true, d);
    if (main) {
        story.main = std::move(*main);
        if (story.main.paragraphs.empty()) {
            d.Add(source.name, {int(h.bodyStart) + 1, 1}, "the story has no text");
        }
    }
    if (marker < source.lines.size()) {
        // Further markers are only reported; the Beginning text is still parsed to the end of the
        // source, so its own mistakes show in the same run.
        for (size_t i = marker + 1; i < source.lines.size(); ++i) {
            if (IsBeginningMarker(source.lines[i])) {
                d.Add(source.name, {int(i) + 1, 1}, "a story has only one Beginning version");
            }
        }
        auto beginning = ParseBody(source, marker + 1, source.lines.size(), prefix, false, d);
        if (beginning) {
            if (beginning->paragraphs.empty()) {
                d.Add(source.name, {int(marker) + 1, 1},
                      "the Beginning version has no text; leave out the line " +
                          Quote(Trim(source.lines[marker])) + " to make it from the main text");
            }
            story.beginning = std::move(*beginning);
        }
    }
    // Parsing goes on after a mistake, so the story may be half filled here and is handed out only
    // if nothing was reported and the source counts no unshowable characters.
    if (d.Size() != before || source.unshowable > 0) {
        return std::nullopt;
    }
    return story;
}

// The story is changed only after every check has passed, so on false it is as it was. Of this
// file's headers only the words are used, added after the story's own; title, stem and picture are
// read past.
bool AttachBeginningSource(StorySource& story, const SourceText& source, const std::string& prefix,
                           Diagnostics& d) {
    const size_t before = d.Size();
    if (story.beginning) {
        d.Add(source.name, {1, 1},
              "the story " + Quote(story.stem) +
                  " already has a Beginning version in its own file; keep only one of them");
        return false;
    }
    const Headers h = ReadHeaders(source);
    for (size_t i = h.bodyStart; i < source.lines.size(); ++i) {
        if (IsBeginningMarker(source.lines[i])) {
            d.Add(source.name, {int(i) + 1, 1},
                  "this file is a Beginning version already; leave out the marker line");
        }
    }
    auto text = ParseBody(source, h.bodyStart, source.lines.size(), prefix, false, d);
    if (text && text->paragraphs.empty()) {
        d.Add(source.name, {int(h.bodyStart) + 1, 1}, "the Beginning version has no text");
    }
    if (d.Size() != before || !text || source.unshowable > 0) {
        return false;
    }
    story.beginning = std::move(*text);
    story.words += h.words;
    return true;
}

// Paragraphs match the source one for one, and one whose runs come to nothing stays as an empty
// entry. The text itself is not altered, so the same StoryText can be resolved for both versions.
std::vector<ResolvedParagraph> ResolveVersion(const StoryText& text, bool beginningVersion) {
    std::vector<ResolvedParagraph> out;
    for (const StoryParagraph& p : text.paragraphs) {
        ResolvedParagraph para;
        for (const StoryRun& run : p.runs) {
            if (run.error) {
                ResolveInto(*run.error, beginningVersion, para);
            } else {
                PushText(para, run.text);
            }
        }
        out.push_back(std::move(para));
    }
    return out;
}

}  // namespace ink::content
