#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/Levels.h"
#include "platform/FileLookup.h"
#include "tools/content/StoryCompiler.h"

namespace ink::content {

// An answer button of the guide, on a rule page or a rule chart, and the
// name of its rule: the bold words after the button on a page; for a chart,
// the name of the button's row (from the chart's rows file, ChartRows.h),
// else the words of the link that opens the chart.
struct GuideButton {
    std::string code;
    std::string file;  // relative to "Items\", with backslashes: "data\K3.htf"
    int line = 0;
    std::string ruleName;
    bool onChart = false;
    // The rule's own sentence: on a page, the first sentence of the rule's
    // words that says more than its name; on a chart, its row's sentence.
    // Empty when the guide gives none.
    std::string sentence;
    std::string chartName;  // a chart button's: the words of the chart's link
};

struct GuideIndex {
    std::vector<GuideButton> buttons;  // pages by name, then charts
    std::vector<std::string> charts;   // button files that have their picture
    std::set<std::string> pictures;    // rule pictures that the pages link to
    size_t rewardPairs = 0;

    // The first button with the code, or nothing.
    const GuideButton* Find(const std::string& code) const;
};

// Reads the rule pages and charts of "Items\data\" and the reward word list;
// files is rooted at the program folder.
GuideIndex ReadGuide(const FileLookup& files, const std::string& prefix);

// For a code that no button of the guide answers: "no rule 3.99 in the
// guide; did you mean 3.9?", naming the guide's nearest codes of the same
// category as the author writes them (without the prefix).
std::string NoRuleInGuide(const std::string& code, const GuideIndex& guide,
                          const std::string& prefix);

// Words, sentences and syllables of a text, and its Flesch-Kincaid grade.
struct Readability {
    int words = 0;
    int sentences = 0;
    int syllables = 0;
    double grade = 0;
};
Readability MeasureReadability(const std::string& gameText);
int CountSyllables(const std::string& word);

struct StoryReport {
    std::string title;  // as the catalogue lists it
    std::string stem;
    std::string problem;  // why the story could not be read, if it could not
    // Per level (Beginning, Intermediate, Advanced), the fields the player
    // meets, counted as the error list counts them.
    std::array<ErrorListCounts, kLevels.size()> levels{};
    Readability reading;
    std::set<std::string> codes;  // every code of both versions
};

struct ContentReport {
    std::string problem;  // why nothing could be read, if so
    std::vector<StoryReport> stories;
    GuideIndex guide;
    std::vector<std::string> unusedRules;  // codes of buttons no story uses
};

ContentReport BuildContentReport(const std::filesystem::path& items);
std::string ReportText(const ContentReport& report);
std::string ReportJson(const ContentReport& report);

// A printable page for teachers: every story's title and reading grade, its
// text with each error marked, the correction and the rule it breaks.
// Empty when the folder cannot be read; problem then says why.
std::string AnswerKeyHtml(const std::filesystem::path& items, std::string* problem);

}  // namespace ink::content
