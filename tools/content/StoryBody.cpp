/*
 * Turns the lines of a story's body into paragraphs made of plain runs and error spans. ParseBody
 * joins the lines between blank ones into one stream of characters with their source positions,
 * and gives it to a parser made for that paragraph. The parser's methods share one read index:
 * plain text is read at the top, a bracket starts a recursive read up to its closing bracket, and
 * the raw parts are then checked and become a span. Problems go to the diagnostics while reading
 * continues, and a single one makes ParseBody return no value.
 */
#include "tools/content/StoryBody.h"

#include <algorithm>
#include <cctype>

#include "game/AnswerCode.h"
#include "game/Categories.h"
#include "tools/content/TextHelpers.h"

namespace ink::content {
namespace {

// Stands for the inner error's place while a correction is read; a caret the
// author escaped stays a caret.
constexpr char kInnerMark = '\x01';

using text::Chars;
using text::Collapse;
using text::IsBlank;
using text::IsComment;
using text::IsEmptyLine;
using text::Trim;

std::string LowerText(std::string_view s) {
    return text::Lower(s);
}

// The parts of an error in the order they are written. A bar straight after the shown text skips
// Correction, which is how a stretch without an arrow gets its code.
enum class Part { Shown, Correction, Code, Tag };

// Serves one paragraph and keeps references to what it is given, so the characters, names and
// diagnostics must outlive it.
class InlineParser {
public:
    InlineParser(const Chars& in, const std::string& file, const std::string& prefix,
                 bool allowScopes, Diagnostics& diagnostics)
        : in_(in), file_(file), prefix_(prefix), allowScopes_(allowScopes), d_(diagnostics) {}

    // Returns runs in reading order; the error pointer is null for plain text. After a failed
    // error the reading goes on behind it, so one pass can report several problems. The runs are
    // then incomplete, which Ok() tells the caller.
    std::vector<StoryRun> Paragraph() {
        std::vector<StoryRun> runs;
        std::string text;
        while (i_ < in_.text.size()) {
            const char c = in_.text[i_];
            // Tested first, so that an escaped bracket is text. A backslash at the very end has
            // nothing to escape and stays as text.
            if (c == '\\' && i_ + 1 < in_.text.size()) {
                text += in_.text[i_ + 1];
                i_ += 2;
            } else if (c == '[') {
                auto error = Error(0);
                if (!text.empty()) {
                    runs.push_back({text, nullptr});
                    text.clear();
                }
                if (error) {
                    runs.push_back({"", std::move(error)});
                }
            } else if (c == ']') {
                Report(i_, "this ] closes no error; write \\] for a bracket in the text");
                ++i_;
            } else {
                text += c;
                ++i_;
            }
        }
        if (!text.empty()) {
            runs.push_back({text, nullptr});
        }
        return runs;
    }

    bool Ok() const { return ok_; }

private:
    void Report(size_t at, std::string message) {
        ok_ = false;
        d_.Add(file_, at < in_.pos.size() ? in_.pos[at] : SourcePos{}, std::move(message));
    }

    // At a "[": reads one error up to its "]".
    std::shared_ptr<ErrorSpan> Error(int depth) {
        const size_t open = i_++;
        auto error = std::make_shared<ErrorSpan>();
        error->pos = in_.pos[open];
        std::string shown, correction, code, tag;
        bool arrow = false;
        bool bad = false;
        Part part = Part::Shown;
        auto current = [&]() -> std::string& {
            switch (part) {
                case Part::Shown:
                    return shown;
                case Part::Correction:
                    return correction;
                case Part::Code:
                    return code;
                default:
                    return tag;
            }
        };
        while (true) {
            // An unclosed inner error reaches this in the outer call as well, so "[a [b" gives two
            // messages, one for each bracket.
            if (i_ >= in_.text.size()) {
                Report(open,
                       "this [ is never closed with ]; an error must end in the paragraph where "
                       "it begins");
                return nullptr;
            }
            const char c = in_.text[i_];
            if (c == '\\' && i_ + 1 < in_.text.size()) {
                current() += in_.text[i_ + 1];
                i_ += 2;
            } else if (c == ']') {
                ++i_;
                break;
            } else if (c == '[') {
                const size_t at = i_;
                if (part != Part::Shown) {
                    Report(at, "an error can only sit in the text shown, before the arrow");
                    bad = true;
                    // The misplaced error is still read and its result dropped; otherwise its
                    // closing bracket would be taken for the end of this one.
                    Error(depth + 1);
                } else if (depth > 0) {
                    Report(at, "errors can sit one inside another only one deep");
                    bad = true;
                    Error(depth + 1);
                } else if (error->inner) {
                    Report(at, "only one error can sit inside another");
                    bad = true;
                    Error(depth + 1);
                } else {
                    auto inner = Error(depth + 1);
                    if (inner) {
                        // The inner span holds no further one, since a bracket at depth 1 is
                        // refused above. In the outer text its words are replaced by the mark.
                        error->inner = std::make_unique<ErrorSpan>(std::move(*inner));
                        shown += kInnerMark;
                    } else {
                        bad = true;
                    }
                }
            } else if (c == '-' && i_ + 1 < in_.text.size() && in_.text[i_ + 1] == '>' &&
                       part == Part::Shown) {
                // Once the shown text has ended, a further arrow is ordinary text.
                arrow = true;
                part = Part::Correction;
                i_ += 2;
            } else if (c == '|') {
                if (part == Part::Shown || part == Part::Correction) {
                    part = Part::Code;
                } else if (part == Part::Code) {
                    part = Part::Tag;
                } else {
                    Report(i_,
                           "too many | bars in one error; it holds the text, the code and "
                           "at most one level note");
                    bad = true;
                }
                ++i_;
            } else if (c == '^' && part == Part::Correction) {
                // An unescaped caret becomes the mark, while an escaped one was added above as a
                // plain caret, so the checks can tell them apart.
                correction += kInnerMark;
                ++i_;
            } else {
                current() += c;
                ++i_;
            }
        }
        if (bad) {
            return nullptr;
        }
        return Finish(open, std::move(error), shown, correction, code, tag, arrow);
    }

    // Checks the raw texts and fills the span. A missing code or correction returns at once; the
    // later checks gather their messages, and the count taken at the start decides whether the
    // span is kept.
    std::shared_ptr<ErrorSpan> Finish(size_t open, std::shared_ptr<ErrorSpan> error,
                                      const std::string& rawShown, std::string rawCorrection,
                                      const std::string& rawCode, const std::string& rawTag,
                                      bool arrow) {
        const size_t okBefore = d_.Size();
        error->shown = Trim(Collapse(rawShown));
        std::string codeText;
        for (char c : rawCode) {
            if (!IsBlank(c)) {
                codeText += c;
            }
        }
        if (codeText.empty()) {
            Report(open,
                   "this error has no rule code: write it after a bar, like [stares -> stairs | "
                   "4.7]");
            return nullptr;
        }
        error->code = CompleteCode(codeText, prefix_, false, file_, error->pos, d_);
        if (error->code.empty()) {
            // CompleteCode is given the diagnostics directly and does not go through Report, so
            // the flag has to be cleared here.
            ok_ = false;
            return nullptr;
        }
        const bool errorless = error->Errorless();
        if (!arrow) {
            if (!errorless) {
                Report(open,
                       "this error has no correction: write it after an arrow, like [stares -> "
                       "stairs | 4.7]");
                return nullptr;
            }
            rawCorrection = rawShown;
        }
        if (!error->inner) {
            // Without an inner error there is no place to mark, so the caret is an ordinary
            // character again, as it is in the shown text.
            std::replace(rawCorrection.begin(), rawCorrection.end(), kInnerMark, '^');
        }
        error->correction = Trim(Collapse(rawCorrection));

        const std::string tag = Collapse(LowerText(Trim(rawTag)));
        if (!tag.empty()) {
            // Blanks and letter case do not count: "Not at Beginning" becomes "notatbeginning".
            std::string key;
            for (char c : tag) {
                if (c != ' ') {
                    key += c;
                }
            }
            if (!allowScopes_) {
                Report(open,
                       "a level note belongs in the main text; the Beginning version holds "
                       "exactly the errors written in it");
            } else if (key == "notatbeginning" || key == "notbeginning" ||
                       key == "notinbeginning" || key == "nobeginning") {
                error->scope = ErrorScope::NotAtBeginning;
            } else if (key == "onlyatbeginning" || key == "onlybeginning" ||
                       key == "beginningonly" || key == "onlyinbeginning") {
                error->scope = ErrorScope::OnlyAtBeginning;
            } else {
                Report(open, "the note \"" + tag +
                                 "\" is not known; write \"not at Beginning\" or \"only at "
                                 "Beginning\", or leave it out");
            }
        }

        if (error->shown.empty()) {
            Report(open,
                   "an error needs text that the player can click: include the word next to a "
                   "missing mark, like [home and -> home, and | 5.3]");
        }
        if (errorless) {
            if (arrow && error->correction != error->shown) {
                Report(open,
                       "an errorless stretch (code 0) is shown as written: leave out the arrow "
                       "and the correction");
            }
            if (error->inner) {
                Report(open, "an errorless stretch cannot hold an error");
            }
        } else if (error->correction == error->shown) {
            Report(open, "the correction is the same as the text shown");
        }
        if (error->inner) {
            CheckInnerPlace(open, *error);
        }
        // Counting the diagnostics also catches a message that did not come through Report.
        if (d_.Size() != okBefore) {
            ok_ = false;
            return nullptr;
        }
        // Must come after the checks, which tell marks from typed carets. From here on, a caret in
        // a span with an inner error is the inner one's place.
        std::replace(error->shown.begin(), error->shown.end(), kInnerMark, '^');
        std::replace(error->correction.begin(), error->correction.end(), kInnerMark, '^');
        return error;
    }

    // The outer error's texts carry the inner error in the drawing at their
    // first caret, so they must hold exactly one, and no caret of their own.
    void CheckInnerPlace(size_t open, ErrorSpan& error) {
        // The shown text got its mark when the inner error was read. The correction must have one
        // by the end of this method, typed by the author or found by the search below.
        const ErrorSpan& inner = *error.inner;
        if (inner.Errorless()) {
            Report(open, "an errorless stretch cannot sit inside an error");
        }
        if (error.shown.find('^') != std::string::npos ||
            error.correction.find('^') != std::string::npos) {
            Report(open, "an error that holds another error cannot show a caret ^ of its own");
            return;
        }
        const auto marks = std::count(error.correction.begin(), error.correction.end(), kInnerMark);
        if (marks > 1) {
            Report(open,
                   "write ^ only once in the correction: it marks where the inner error's "
                   "text goes");
            return;
        }
        if (marks == 1) {
            return;
        }
        // Without a caret, the inner error's correction is found in the outer
        // one as a whole word or phrase.
        const std::string& find = inner.correction;
        std::vector<size_t> hits;
        if (!find.empty()) {
            for (size_t at = error.correction.find(find); at != std::string::npos;
                 at = error.correction.find(find, at + 1)) {
                const bool startOk =
                    at == 0 || !std::isalnum(static_cast<unsigned char>(error.correction[at - 1]));
                const size_t end = at + find.size();
                const bool endOk = end >= error.correction.size() ||
                                   !std::isalnum(static_cast<unsigned char>(error.correction[end]));
                if (startOk && endOk) {
                    hits.push_back(at);
                }
            }
        }
        if (hits.size() != 1) {
            Report(open,
                   "mark with ^ where the inner error's text goes in the correction, like "
                   "[me and [him -> he | 3.2] goes -> ^ and I go | 3.4]");
            return;
        }
        // The character form: GCC 12 finds a false overlap in the string form
        // once this is inlined here.
        error.correction.replace(hits.front(), find.size(), 1, kInnerMark);
    }

    const Chars& in_;
    const std::string& file_;
    const std::string& prefix_;
    bool allowScopes_;
    Diagnostics& d_;
    size_t i_ = 0;
    bool ok_ = true;
};

}  // namespace

// Reads paragraphs from lines [first, last): blank lines separate them,
// comment lines are skipped.
std::optional<StoryText> ParseBody(const SourceText& source, size_t first, size_t last,
                                   const std::string& prefix, bool allowScopes,
                                   Diagnostics& diagnostics) {
    StoryText text;
    // The first line of the range, even if it is blank. Positions count from 1, line indexes from
    // 0.
    text.pos = {int(first) + 1, 1};
    bool ok = true;
    size_t i = first;
    while (i < last) {
        if (IsEmptyLine(source.lines[i]) || IsComment(source.lines[i])) {
            ++i;
            continue;
        }
        Chars chars;
        const SourcePos start{int(i) + 1, 1};
        // A comment line inside a paragraph is left out without ending it. Each line is added with
        // its own number, so positions stay right after the gap.
        while (i < last && !IsEmptyLine(source.lines[i])) {
            if (!IsComment(source.lines[i])) {
                chars.AddLine(source.lines[i], int(i) + 1);
            }
            ++i;
        }
        InlineParser parser(chars, source.name, prefix, allowScopes, diagnostics);
        std::vector<StoryRun> runs = parser.Paragraph();
        // Later paragraphs are still parsed after a failure, so their problems show up in the same
        // run.
        ok = ok && parser.Ok();
        // Plain text keeps single blanks; the paragraph has none at its ends.
        for (StoryRun& run : runs) {
            if (!run.error) {
                run.text = Collapse(run.text);
            }
        }
        // Blanks go at the paragraph's two ends only. One between text and an error must stay,
        // since the typesetting treats parts that touch without a blank as glued together.
        if (!runs.empty() && !runs.front().error) {
            std::string& t = runs.front().text;
            t.erase(0, t.find_first_not_of(' ') == std::string::npos ? t.size()
                                                                     : t.find_first_not_of(' '));
            if (t.empty()) {
                runs.erase(runs.begin());
            }
        }
        if (!runs.empty() && !runs.back().error) {
            std::string& t = runs.back().text;
            while (!t.empty() && t.back() == ' ') {
                t.pop_back();
            }
            if (t.empty()) {
                runs.pop_back();
            }
        }
        if (!runs.empty()) {
            text.paragraphs.push_back({std::move(runs), start});
        }
    }
    if (!ok) {
        return std::nullopt;
    }
    return text;
}

}  // namespace ink::content
