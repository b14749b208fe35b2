#pragma once

// The content checker's shared state: the Items folder and its file lookup,
// the code prefix, the findings so far and what one family of checks
// leaves for another. Each family of checks is a file of its own.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "hypertext/HtfPage.h"
#include "platform/FileLookup.h"
#include "tools/content/ContentLint.h"
#include "tools/content/ContentReport.h"
#include "tools/content/HtfLineMap.h"
#include "tools/content/LineWidths.h"
#include "tools/content/PlayRig.h"
#include "tools/content/ProgramFolder.h"
#include "tools/content/RewardWordList.h"
#include "tools/content/Spelling.h"
#include "tools/content/SpellingCheck.h"
#include "tools/content/StoryCompiler.h"

namespace ink::content {

namespace lint {

namespace fs = std::filesystem;

std::string Lower(std::string s);
std::string UpToFirstDot(const std::string& s);
// What keeps the hints from finding the page or chart of a code with a rule
// part: a second full stop, or an x anywhere but right before the full stop.
std::string CodeShapeProblem(const std::string& code);
bool HasDigits(std::string_view line);

struct PictureInfo {
    bool ok = false;
    std::string problem;
    int32_t width = 0;
    int32_t height = 0;
};

class LintContext {
public:
    explicit LintContext(const fs::path& items)
        : items_(items), folder_(items), files_(folder_.Root()) {}

    // Names are relative to the Items folder, with backslashes.
    std::optional<fs::path> Find(const std::string& name) const;
    std::string Shown(const std::string& name) const;
    void Add(const std::string& name, int line, std::string what, std::string mend);
    std::optional<std::string> Bytes(const std::string& name) const;
    // Every file of a folder of Items whose name ends in the extension.
    std::vector<std::string> FilesIn(const std::string& folder, const std::string& extension);
    PictureInfo Picture(const std::string& name);
    static std::string DropTrailingBreak(std::string line);

    fs::path items_;
    ProgramFolder folder_;
    FileLookup files_;
    std::string prefix_;
    std::vector<std::string> stories_;
    LintReport report_;
    std::set<std::string> seen_;
    std::set<std::string> checkedPictures_;  // reported on already, if at all
    std::shared_ptr<const SpellChecker> speller_;
    WordList projectWords_;
    GuideIndex guide_;
    bool spellingList_ = false;  // the guide is the one the spelling list is for
    std::set<std::string> usedCodes_;
    std::map<std::string, std::set<std::string>> reportedStoryWords_;  // by stem
};

// Runs the checks, family by family, over one context.
class Linter : public LintContext {
public:
    using LintContext::LintContext;

    LintReport Run();
    // Names the source line of every finding in a page file that one of the
    // sources compiles to.
    static void MapToSources(const fs::path& items, const std::vector<fs::path>& sources,
                             LintReport& report);

private:
    void MapVersion(const std::string& name, const StoryVersionOut& version,
                    const fs::path& source);
    // A finding about a word of a paragraph names the paragraph's line of
    // the source that holds the word, when one does.
    static int LineOfQuotedWord(const std::vector<std::string>& lines, int line,
                                const std::string& what);

    // The catalogue, each story at each level, its error list and its hints (LintStories.cpp).
    void CheckCatalogue();
    void CheckStory(const std::string& stem, int catalogueLine);
    // A story compiled into a story folder that the catalogue does not list
    // is never offered to the player.
    void CheckUncataloguedStories();
    void CheckStoryVersion(const std::string& stem, const std::string& folder,
                           const std::vector<int>& levels);
    // The button for a code when there is none where the hints look (the
    // page or chart named by the code) but there is one somewhere else.
    const GuideButton* ButtonElsewhere(const std::string& code) const;
    // A code that no button of the guide has, in a guide that has buttons
    // of its category: a slip of the author's, not a page to write.
    bool IsMistypedCode(const std::string& code) const;
    std::string MendForHint(const std::string& code) const;
    void CheckField(const std::string& textName, int line, const StoryField& f);
    void CheckErrorListFormat(const std::string& listName);
    void CheckErrorListAgrees(const std::string& listName, PlayRig& rig, int level, bool errors);
    // The Beginning level leaves content errors out by itself; a Beginning
    // version that leaves out nothing else is no easier.
    void CheckBeginningIsEasier(const std::string& stem);
    void CheckReadingOrder();

    // Rule pages, their links, buttons and charts, and the rules no story uses (LintPages.cpp).
    void CheckRowWidths(const std::string& name, const HtfPage& page, const HtfLines& lines,
                        FieldStates states);
    void CheckTopics();
    void CheckPages();
    void CheckLinks(const std::string& name, const HtfPage& page, const HtfLines& lines);
    // A chart is its picture and, beside it, its button file.
    void CheckChartReference(const std::string& picture, const std::string& referrer, int line);
    void CheckCaption(const std::string& caption, const std::string& referrer, int line);
    void CheckButtons(const std::string& name, const HtfPage& page, const HtfLines& lines);
    void CheckButtonCode(const std::string& name, int line, const std::string& code);
    void CheckCharts();
    // The rows file names the chart's rules for the answer key: a row for
    // each button, and none for a button the chart lacks.
    void CheckChartRows(const std::string& chart, const std::string& name,
                        const std::map<std::string, int>& buttons);
    void CheckRulesUsed();

    // Pictures, sound cues and the reward word list (LintAssets.cpp).
    void CheckPictureFile(const std::string& name, int line, const std::string& referrer,
                          const std::string& role);
    void CheckAllPictures();
    void CheckSounds();
    void CheckWordList();
    void CheckRewardOverlaps(const std::string& name, const RewardWordList& list);

    // Spelling of stories, pages and reward words (LintSpelling.cpp).
    void OpenSpeller();
    // One finding per word and file: a name used fifty times is one entry
    // of a word list.
    void CheckWords(const std::string& name, int line, const std::string& gameText,
                    const WordList* storyWords, std::set<std::string>& reported);
    // The text the player reads outside the errors, and every correction:
    // the errors themselves are meant to be wrong.
    void CheckStorySpelling(const std::string& textName, const std::string& stem,
                            const HtfPage& page, const HtfLines& lines);
    // A spelling error's code is the first answer of the guide's list.
    void CheckSpellingCode(const std::string& textName, int line, const StoryField& f);
    // Red text on a rule page is a wrong example, written wrong on purpose.
    void CheckPageSpelling(const std::string& name, const HtfPage& page, const HtfLines& lines);
    void CheckRewardSpelling(const std::string& name, const RewardEntry& e);
};

}  // namespace lint
}  // namespace ink::content
