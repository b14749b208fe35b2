/*
 * Checks a compiled page file by loading it again, and counts its errors by category.
 * VerifyVersion compares the loaded fields with the wanted ones, first as shown and then as
 * corrected, measures the rows last, and stops at the first mismatch with one message.
 * CountErrorList loads the text separately through StoryPage, adds the errorless fields and hands
 * the page to CountFields, which finds the line for each code with ErrorListLineOf.
 */
#include "tools/content/StoryReadBack.h"

#include <array>
#include <filesystem>

#include "game/AnswerCode.h"
#include "game/Categories.h"
#include "game/GameState.h"
#include "game/StoryPage.h"
#include "tools/content/LineWidths.h"

namespace ink::content {
namespace {

// Blanks the game adds or a row break drops do not count when the fields
// read back are compared with the source.
std::string Normalized(const std::string& text) {
    std::string out;
    for (const std::string& w : SplitWords(text)) {
        if (!out.empty()) {
            out += ' ';
        }
        out += w;
    }
    return out;
}

// The blank before the inner text makes it a word of its own: "(^)" with "old" becomes "( old)",
// and Normalized keeps that blank, so the text read back must have one there too.
std::string WithInner(std::string text, const std::string& inner) {
    const size_t caret = text.find('^');
    if (caret != std::string::npos) {
        text.replace(caret, 1, " " + inner);
    }
    return text;
}

}  // namespace

// Reads the page file back with the game's loader and checks that it holds
// exactly the fields of the source and that no row is too wide in any play.
bool VerifyVersion(const std::string& htf, const std::vector<std::shared_ptr<FieldText>>& order,
                   const StoryOptions& options, const std::string& file, const char* version,
                   Diagnostics& d) {
    ScriptedMessages messages;
    FileLookup files{std::filesystem::path()};
    HtfPage page(messages, files);
    TextFileReader reader(htf);
    page.LoadWithoutLayout(reader, "story.htf",
                           {.leaveOut = StoryPage::LevelRule(kAdvanced, options.prefix)});
    auto fail = [&](const std::string& what) {
        d.Add(file, {},
              std::string("internal error in the ") + version + " version: " + what +
                  "; please report this story");
        return false;
    };
    // Must come first: the loops below index the page's fields by positions in order.
    if (page.Fields().size() != order.size()) {
        return fail("the page file holds " + std::to_string(page.Fields().size()) +
                    " fields instead of " + std::to_string(order.size()));
    }
    for (size_t i = 0; i < order.size(); ++i) {
        StoryField& field = *page.Fields()[i];
        const FieldText& want = *order[i];
        const std::string innerShown = want.inner ? want.inner->shown : "";
        if (field.code != want.code || Normalized(HtfPage::FullText(field, false, true)) !=
                                           Normalized(WithInner(want.shown, innerShown))) {
            return fail("field " + std::to_string(i + 1) + " reads back as " +
                        Quote(HtfPage::FullText(field, false, true)));
        }
    }
    // Every field is marked corrected before the first correction is read, and unmarked again
    // before the rows are measured, so neither step sees a mixture of both states.
    for (auto& f : page.Fields()) {
        f->corrected = 1;
    }
    for (size_t i = 0; i < order.size(); ++i) {
        const FieldText& want = *order[i];
        const std::string innerFixed = want.inner ? want.inner->correction : "";
        if (Normalized(HtfPage::FullText(*page.Fields()[i], true, true)) !=
            Normalized(WithInner(want.correction, innerFixed))) {
            return fail("the correction of field " + std::to_string(i + 1) + " reads back as " +
                        Quote(HtfPage::FullText(*page.Fields()[i], true, true)));
        }
    }
    for (auto& f : page.Fields()) {
        f->corrected = 0;
    }
    for (const LineWidth& line : MeasureLines(page, FieldStates::Widest)) {
        // A row that ends exactly at the edge passes: with an edge of 262, 262 is accepted and 263
        // fails.
        if (line.right > options.rightEdge) {
            return fail("row " + std::to_string(line.row + 1) + " ends at x " +
                        std::to_string(line.right));
        }
    }
    return true;
}

ErrorListCounts CountErrorList(const std::string& htf, const std::string& prefix) {
    ScriptedMessages messages;
    FileLookup files{std::filesystem::path()};
    StoryPage page(messages, files);
    TextFileReader reader(htf);
    page.LoadFromReader(reader, "story.htf", {.leaveOut = StoryPage::LevelRule(kAdvanced, prefix)});
    int32_t generated = 0;
    // Must run between loading and counting, or the fields it makes would be missing from the
    // list.
    page.GenerateErrorlessFields(generated);
    return CountFields(page, false);
}

std::optional<size_t> ErrorListLineOf(char digit) {
    if (digit == kErrorlessDigit) {
        return kErrorlessLine;
    }
    if (const Category* category = CategoryOfDigit(digit)) {
        return category->errorListLine;
    }
    return std::nullopt;
}

const char* ErrorListLineName(size_t line) {
    // Built once and kept for the rest of the program, so the pointers returned stay valid; a line
    // out of range gives an empty string.
    static const std::array<std::string, kErrorListLines> kNames = [] {
        std::array<std::string, kErrorListLines> names;
        names[kTotalLine] = "all errors";
        names[kErrorlessLine] = "errorless fields";
        for (const Category& c : kCategories) {
            names[c.errorListLine] = std::string(c.name) + " errors";
        }
        return names;
    }();
    return line < kErrorListLines ? kNames[line].c_str() : "";
}

// Every count ends its own line, the last one too: counts that start 3, 0 give "3\r\n0\r\n" first.
std::string ErrorListText(const ErrorListCounts& counts) {
    std::string out;
    for (int32_t c : counts) {
        out += std::to_string(c) + "\r\n";
    }
    return out;
}

// An error is counted twice, in the total and on its category's line, an errorless field only on
// its own line: two grammar errors and one errorless field give a total of 2, grammar 2 and
// errorless 1.
ErrorListCounts CountFields(const HtfPage& page, bool activeOnly) {
    ErrorListCounts counts{};
    for (const auto& f : page.Fields()) {
        if (activeOnly && !f->active) {
            continue;
        }
        const AnswerCode code(f->code);
        // Only errors count: not errorless fields, nor the code-less "0"
        // that the game gives the errorless fields of a story without any.
        if (code.ErrorCategory()) {
            ++counts[kTotalLine];
        }
        if (auto line = ErrorListLineOf(code.Digit())) {
            ++counts[*line];
        }
    }
    return counts;
}

}  // namespace ink::content
