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
#include "tools/content/HtfLineMap.h"
#include "tools/content/LineWidths.h"
#include "tools/content/LintContext.h"
#include "tools/content/ProgramFolder.h"
#include "tools/content/RewardWordList.h"
#include "tools/content/SourceCompiler.h"
#include "tools/content/Spelling.h"
#include "tools/content/SpellingCheck.h"
#include "tools/content/StoryCompiler.h"
#include "tools/content/TextHelpers.h"
#include "tools/content/WavCheck.h"

namespace ink::content {

namespace lint {

namespace {

const char* const kDataCues[] = {"128.wav", "129.wav", "130.wav", "131.wav",
                                 "132.wav", "133.wav", "134.wav"};
const char* const kRewardCues[] = {"launch.wav", "goodsnd.wav", "badsnd.wav",
                                   "no.wav",     "vibs.wav",    "goodbye.wav"};

}  // namespace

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
    Linter linter(items);
    linter.report_ = std::move(report);
    TextFileReader catalogue(linter.Bytes("game.dat").value_or(""));
    const std::string prefix = StoryCatalogue::Read(catalogue).codePrefix;
    const GameMetrics metrics;
    for (const fs::path& source : sources) {
        Diagnostics ignored;
        const auto story = ReadStorySource(source, prefix, ignored);
        const auto out = story ? CompileStory(*story, {prefix, kDefaultRightEdge}, metrics, ignored)
                               : std::nullopt;
        if (!out) {
            continue;
        }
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
    if (Bytes(name) != version.htf) {
        return;  // not what the source compiles to now
    }
    const std::string compiled = Shown(name);
    std::vector<std::string> lines;
    std::istringstream text(ReadFileBytes(source).value_or(""));
    for (std::string line; std::getline(text, line);) {
        lines.push_back(line);
    }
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

void Linter::CheckPictureFile(const std::string& name, int line, const std::string& referrer,
                              const std::string& role) {
    if (!Find(name)) {
        Add(referrer.empty() ? name : referrer, line, role + " " + Shown(name) + " is missing",
            "add it as a palette picture (1, 4 or 8 bits per pixel)");
        return;
    }
    const PictureInfo info = Picture(name);
    if (!info.ok) {
        Add(name, 0, role + " cannot be shown: " + info.problem,
            "save it as an uncompressed palette picture (1, 4 or 8 bits per pixel)");
    }
}

void Linter::CheckAllPictures() {
    for (const char* required : {"about.dib", "HeadLogo.dib"}) {
        if (!Find(required)) {
            Add(required, 0, "the picture is missing; the program cannot start without it",
                "add it as a palette picture");
        }
    }
    std::error_code ec;
    auto root = Find("");
    if (!root) {
        return;
    }
    const fs::path itemsRoot = folder_.Root() / "Items";
    for (auto it = fs::recursive_directory_iterator(itemsRoot, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::path& p = it->path();
        if (!it->is_regular_file(ec) || Lower(p.extension().string()) != ".dib") {
            continue;
        }
        std::string rel = fs::relative(p, itemsRoot, ec).string();
        std::replace(rel.begin(), rel.end(), '/', '\\');
        if (checkedPictures_.count(Lower(Shown(rel)))) {
            continue;
        }
        const PictureInfo info = Picture(rel);
        if (!info.ok) {
            Add(rel, 0, "the picture cannot be shown: " + info.problem,
                "save it as an uncompressed palette picture (1, 4 or 8 bits per pixel)");
        }
    }
}

void Linter::CheckSounds() {
    auto check = [&](const std::string& name) {
        auto bytes = Bytes(name);
        if (!bytes) {
            Add(name, 0, "the sound cue is missing", "add it as a WAV file");
            return;
        }
        const std::string problem = WavProblem(*bytes);
        if (!problem.empty()) {
            Add(name, 0, "the sound cue does not play: " + problem,
                "save it as an uncompressed PCM WAV file");
        }
    };
    for (const char* cue : kDataCues) {
        check(std::string("data\\") + cue);
    }
    for (const char* cue : kRewardCues) {
        check(std::string("GLF\\") + cue);
    }
}

void Linter::CheckWordList() {
    const std::string name = "GLF\\reward.dat";
    auto bytes = Bytes(name);
    if (!bytes) {
        Add(name, 0, "the reward game's word list is missing",
            "write at least 21 lines, each a word, a comma and a misspelling of it");
        return;
    }
    const RewardWordList list = ReadRewardWordList(*bytes);
    size_t usable = 0;
    for (const RewardEntry& e : list.entries) {
        const bool correct = !TrimRight(e.correct).empty() &&
                             e.correct.find_first_not_of(" \t") != std::string::npos;
        if (!e.hasComma) {
            Add(name, e.line, "the line has no comma, so its word is empty",
                "write the word, a comma and its misspelling");
        } else if (!correct || e.misspelling.empty()) {
            Add(name, e.line,
                std::string("the line's ") + (correct ? "misspelling" : "word") + " is empty",
                "write the word, a comma and its misspelling");
        } else {
            ++usable;
            CheckRewardSpelling(name, e);
        }
    }
    CheckRewardOverlaps(name, list);
    if (list.linesAfterEnd) {
        Add(name, list.endLine,
            "the game stops reading at this empty line, so the lines after it are never "
            "used",
            "remove the empty line");
    }
    if (usable < kWordsNeeded) {
        Add(name, 0,
            "the list has " + std::to_string(usable) +
                " usable entries, but a game needs at least 21 to choose its ten words",
            "add more words");
    }
}

void Linter::OpenSpeller() {
    std::string problem;
    speller_ = SpellChecker::American(&problem);
    if (!speller_) {
        Add("", 0, "the spelling cannot be checked: " + problem,
            "install the packages libhunspell-dev and hunspell-en-us (scripts/deps.sh)");
    }
    if (auto words = Bytes(kProjectWordsFile)) {
        projectWords_.AddText(*words);
    }
}

// One finding per word and file: a name used fifty times is one entry
// of a word list.
void Linter::CheckWords(const std::string& name, int line, const std::string& gameText,
                        const WordList* storyWords, std::set<std::string>& reported) {
    for (const TextWord& w : WordsOf(gameText)) {
        const std::string key = text::Lower(w.word);
        if (reported.count(key)) {
            continue;
        }
        if (auto american = AmericanFor(w.word)) {
            reported.insert(key);
            Add(name, line, "the British spelling " + Quote(w.word),
                "write the American " + Quote(*american) +
                    " (the content is American "
                    "English throughout)");
            continue;
        }
        if (!speller_ || speller_->Knows(w.word) || projectWords_.Allows(w.word) ||
            (storyWords && storyWords->Allows(w.word))) {
            continue;
        }
        reported.insert(key);
        Add(name, line, Quote(w.word) + " is not a word the dictionary knows",
            storyWords ? "mend its spelling in the story's source; for a name, add it to a "
                         "\"Words:\" line under the title, or to Items-src/words.txt"
                       : "mend its spelling in the page's source; for a name or a word "
                         "the dictionary lacks, add it to Items-src/words.txt");
    }
}

// The text the player reads outside the errors, and every correction:
// the errors themselves are meant to be wrong.
void Linter::CheckStorySpelling(const std::string& textName, const std::string& stem,
                                const HtfPage& page, const HtfLines& lines) {
    WordList storyWords;
    if (auto words = Bytes("problems\\" + stem + "words")) {
        storyWords.AddText(*words);
    }
    // Both versions share most of their text; a word is told once a story.
    std::set<std::string>& reported = reportedStoryWords_[stem];
    CheckWords(textName, 1, page.Caption(), &storyWords, reported);
    for (size_t e = 0; e < page.Elements().size(); ++e) {
        const int32_t type = EffectiveType(page.Elements()[e].type);
        if (type != kField && type != kInnerField && type != kAnswerButton) {
            CheckWords(textName, e < lines.element.size() ? lines.element[e] : 0,
                       page.Elements()[e].text, &storyWords, reported);
        }
    }
    for (size_t i = 0; i < page.Fields().size(); ++i) {
        const StoryField& f = *page.Fields()[i];
        std::string words;
        for (const FieldSegment& seg : f.segments) {
            words +=
                " " + (AnswerCode(f.code).Errorless() ? seg.uncorrectedText : seg.correctedText);
        }
        std::replace(words.begin(), words.end(), '^', ' ');
        CheckWords(textName, i < lines.field.size() ? lines.field[i] : 0, words, &storyWords,
                   reported);
    }
}

// A spelling error's code is the first answer of the guide's list.
void Linter::CheckSpellingCode(const std::string& textName, int line, const StoryField& f) {
    if (!spellingList_) {
        return;
    }
    std::string mend;
    const std::string problem =
        SpellingFieldProblem(HtfPage::FullText(f, false, true), HtfPage::FullText(f, true, true),
                             f.code, prefix_, DictionaryWords(speller_), &mend);
    if (!problem.empty()) {
        Add(textName, line, problem, mend);
    }
}

// Red text on a rule page is a wrong example, written wrong on purpose.
void Linter::CheckPageSpelling(const std::string& name, const HtfPage& page,
                               const HtfLines& lines) {
    std::set<std::string> reported;
    CheckWords(name, 1, page.Caption(), nullptr, reported);
    for (size_t e = 0; e < page.Elements().size(); ++e) {
        const int32_t type = EffectiveType(page.Elements()[e].type);
        if (type == kRed || type == kBoldRed || type == kAnswerButton || type == kField ||
            type == kInnerField) {
            continue;
        }
        CheckWords(name, e < lines.element.size() ? lines.element[e] : 0, page.Elements()[e].text,
                   nullptr, reported);
    }
}

void Linter::CheckRewardSpelling(const std::string& name, const RewardEntry& e) {
    const std::string correct = text::Trim(e.correct);
    if (auto american = AmericanFor(correct)) {
        Add(name, e.line, "the British spelling " + Quote(correct),
            "write the American " + Quote(*american));
    } else if (speller_ && !speller_->Knows(correct)) {
        Add(name, e.line, "the word " + Quote(correct) + " is not in the dictionary",
            "check its spelling: the player must learn the right one");
    }
    if (speller_ && speller_->Knows(e.misspelling)) {
        Add(name, e.line,
            "the misspelling " + Quote(e.misspelling) +
                " is itself a word the dictionary "
                "knows, so a player who picks it is not wrong",
            "choose a slip that is no word, like a letter doubled or left out");
    }
}

void Linter::CheckRewardOverlaps(const std::string& name, const RewardWordList& list) {
    for (const RewardOverlap& o : RewardOverlaps(list)) {
        if (o.repeat) {
            Add(name, o.line,
                "the word " + Quote(o.word) + " is in the list already, at line " +
                    std::to_string(o.otherLine),
                "keep one of its lines");
        } else {
            Add(name, o.line,
                "the word " + Quote(o.word) + " stands inside " + Quote(o.other) + ", at line " +
                    std::to_string(o.otherLine) +
                    ", so a hit on one word could be taken for the other",
                "take one of the two out, so that no word of the list holds another");
        }
    }
}

}  // namespace lint

std::string Problem::Format() const {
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
