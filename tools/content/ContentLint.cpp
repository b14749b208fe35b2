/*
 * Checks an Items folder and gathers what it finds as problems and warnings. LintItems has one
 * Linter run the checks in order, then passes the report to MapToSources, which compiles the given
 * story sources again and points problems in matching pages at the source lines. Problem::Format
 * gives the text that people read and that lists of accepted findings are matched against.
 */
#include "tools/content/ContentLint.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "game/AnswerCode.h"
#include "game/Levels.h"
#include "game/StoryCatalogue.h"
#include "platform/TextFile.h"
#include "tools/content/ContentReport.h"
#include "tools/content/LineWidths.h"
#include "tools/content/LintContext.h"
#include "tools/content/ProgramFolder.h"
#include "tools/content/SourceCompiler.h"
#include "tools/content/Spelling.h"
#include "tools/content/SpellingCheck.h"
#include "tools/content/StoryCompiler.h"
#include "tools/content/TextHelpers.h"

namespace ink::content {

namespace lint {

// The order matters: the guide is read with prefix_ and the loop walks stories_, so both must be
// filled by then. The report is moved out at the end, which makes a Linter good for one run.
LintReport Linter::Run() {
    std::error_code ec;
    if (!fs::is_directory(items_, ec)) {
        Add("", 0, "there is no folder here", "give the path of an Items folder");
        return std::move(report_);
    }
    CheckCatalogue();
    OpenSpeller();
    guide_ = ReadGuide(files_, prefix_);
    spellingList_ = GuideFollowsSpellingList(guide_, prefix_);
    for (size_t i = 0; i < stories_.size(); ++i) {
        CheckStory(stories_[i], int(4 + 2 * i));
    }
    CheckUncataloguedStories();
    CheckTopics();
    CheckPages();
    CheckCharts();
    CheckAllPictures();
    CheckSounds();
    CheckWordList();
    CheckRulesUsed();
    CheckReadingOrder();
    return std::move(report_);
}

// Names the source line of every finding in a page file that one of the
// sources compiles to.
void Linter::MapToSources(const fs::path& items, const std::vector<fs::path>& sources,
                          LintReport& report) {
    if (sources.empty()) {
        return;
    }
    // A second Linter lends its file access. The report is moved into it because MapVersion
    // changes report_, and moved back at the end.
    Linter linter(items);
    linter.report_ = std::move(report);
    TextFileReader catalogue(linter.Bytes(kCatalogueName).value_or(""));
    const std::string prefix = StoryCatalogue::Read(catalogue).codePrefix;
    const GameMetrics metrics;
    for (const fs::path& source : sources) {
        // Mistakes in a source are not reported from here. A source that does not compile is
        // passed over, and its findings keep the page's name.
        Diagnostics ignored;
        const auto story = ReadStorySource(source, prefix, ignored);
        const auto out = story ? CompileStory(*story, {prefix, kDefaultRightEdge}, metrics, ignored)
                               : std::nullopt;
        if (!out) {
            continue;
        }
        // For "a.story" this is "a.beginning.story" in the same folder. Without that file,
        // findings in the Beginning page are traced to the main source.
        const fs::path beside =
            source.parent_path() / (SourceBaseName(source) + ".beginning.story");
        std::error_code ec;
        linter.MapVersion(kStorySubfolder + out->stem + "htf", out->main, source);
        linter.MapVersion(kBeginningStorySubfolder + out->stem + "htf", out->beginning,
                          fs::exists(beside, ec) ? beside : source);
    }
    report = std::move(linter.report_);
}

void Linter::MapVersion(const std::string& name, const StoryVersionOut& version,
                        const fs::path& source) {
    // The line map belongs to the bytes just compiled; on a page that differs it would name wrong
    // lines.
    if (Bytes(name) != version.htf) {
        return;  // not what the source compiles to now
    }
    const std::string compiled = Shown(name);
    std::vector<std::string> lines;
    std::istringstream text(ReadFileBytes(source).value_or(""));
    for (std::string line; std::getline(text, line);) {
        lines.push_back(line);
    }
    // Only problems are renamed; warnings keep the compiled page's name.
    for (Problem& p : report_.problems) {
        if (p.file == compiled) {
            p.file = source.string();
            p.line = LineOfQuotedWord(lines, SourceLineOf(version, p.line), p.what);
        }
    }
}

// A finding about a word of a paragraph names the paragraph's line of
// the source that holds the word, when one does.
int Linter::LineOfQuotedWord(const std::vector<std::string>& lines, int line,
                             const std::string& what) {
    const size_t open = what.find('"');
    const size_t close = open == std::string::npos ? open : what.find('"', open + 1);
    // A line of 0 or less has no place in the source, and the subtraction below would wrap round
    // for 0.
    if (line <= 0 || close == std::string::npos || close == open + 1) {
        return line;
    }
    const std::string word = what.substr(open + 1, close - open - 1);
    if (word.find(' ') != std::string::npos) {
        return line;
    }
    for (size_t i = size_t(line) - 1; i < lines.size(); ++i) {
        if (TrimRight(lines[i]).empty()) {
            break;
        }
        if (lines[i].find(word) != std::string::npos) {
            return int(i) + 1;
        }
    }
    return line;
}

}  // namespace lint

std::string Problem::Format() const {
    // Gives "a.htf:12: what; mend". A line of 0 leaves out the number, an empty mend the last
    // part. Changing this form would stop accepted findings from matching.
    std::string out = file;
    if (line > 0) {
        out += ":" + std::to_string(line);
    }
    out += ": " + what;
    if (!mend.empty()) {
        out += "; " + mend;
    }
    return out;
}

std::optional<SizeProblem> StoryPictureSizeProblem(int32_t width, int32_t height) {
    // The limits are inclusive, and exceeding either one is enough for a problem.
    if (width <= kStoryPictureWidth && height <= kStoryPictureHeight) {
        return std::nullopt;
    }
    return SizeProblem{"the picture is " + std::to_string(width) + " x " + std::to_string(height) +
                           " pixels and does not fit beside the story window",
                       "make it at most " + std::to_string(kStoryPictureWidth) + " x " +
                           std::to_string(kStoryPictureHeight) + " pixels"};
}

LintReport LintItems(const std::filesystem::path& itemsFolder,
                     const std::vector<std::filesystem::path>& storySources) {
    lint::Linter linter(itemsFolder);
    LintReport report = linter.Run();
    lint::Linter::MapToSources(itemsFolder, storySources, report);
    return report;
}

}  // namespace ink::content
