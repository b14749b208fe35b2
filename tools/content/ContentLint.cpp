#include "tools/content/ContentLint.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "game/AnswerCode.h"
#include "game/Categories.h"
#include "game/ErrorList.h"
#include "game/Levels.h"
#include "game/RuleChart.h"
#include "game/StoryCatalogue.h"
#include "game/StoryPage.h"
#include "platform/TextFile.h"
#include "tools/content/ChartRows.h"
#include "tools/content/ContentReport.h"
#include "tools/content/HtfLineMap.h"
#include "tools/content/LineWidths.h"
#include "tools/content/LintContext.h"
#include "tools/content/PlayRig.h"
#include "tools/content/ProgramFolder.h"
#include "tools/content/ReadingOrder.h"
#include "tools/content/RewardWordList.h"
#include "tools/content/SourceCompiler.h"
#include "tools/content/Spelling.h"
#include "tools/content/SpellingCheck.h"
#include "tools/content/StoryCompiler.h"
#include "tools/content/StoryPieces.h"
#include "tools/content/TextHelpers.h"
#include "tools/content/WavCheck.h"

namespace ink::content {

namespace lint {

namespace {

constexpr size_t kCatalogueLineChars = StoryCatalogue::kLineBuffer - 2;
constexpr size_t kErrorListLineChars = kErrorListLineBuffer - 2;
constexpr size_t kCaptionChars = 126;
constexpr size_t kChartButtons = 16;

const char* const kDataCues[] = {"128.wav", "129.wav", "130.wav", "131.wav",
                                 "132.wav", "133.wav", "134.wav"};
const char* const kRewardCues[] = {"launch.wav", "goodsnd.wav", "badsnd.wav",
                                   "no.wav",     "vibs.wav",    "goodbye.wav"};

struct Topic {
    const char* file;
    const char* what;
};

const Topic kTopics[] = {
    {"1.htf", "the capitalization rules (the Capitals button)"},
    {"2.htf", "the content rules (the Fix Content button and the hints for content errors)"},
    {"3.htf", "the grammar rules (the Grammar button)"},
    {"4.htf", "the usage rules (the Usage button)"},
    {"5.htf", "the punctuation rules (the Punctuation button)"},
    {"6.htf", "the vocabulary and spelling rules (the Vocab/Spell button)"},
    {"7.htf", "the definitions (the Definitions button)"},
    {"ind.htf", "the index of rule categories (the Index button)"},
    {"9.htf", "the hint page that the hints open first for errorless and content errors"},
};

const char* LevelTitle(int level) {
    return *LevelWord(level) ? LevelWord(level) : LevelWord(kAdvanced);
}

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

void Linter::CheckCatalogue() {
    const std::string name = "game.dat";
    auto bytes = Bytes(name);
    if (!bytes) {
        Add(name, 0, "the story catalogue is missing",
            "write it: the code prefix on line 1, the selection dialog's title on line 2, "
            "then each story's title and stem on two lines");
        return;
    }
    TextFileReader raw(*bytes);
    std::vector<std::string> lines;
    while (auto line = raw.ReadWholeLine()) {
        lines.push_back(DropTrailingBreak(*line));
    }
    TextFileReader reader(*bytes);
    const StoryCatalogue catalogue = StoryCatalogue::Read(reader);
    prefix_ = catalogue.codePrefix;
    if (prefix_.size() != 1) {
        Add(name, 1, "the code prefix " + Quote(prefix_) + " is not exactly one character",
            "write one letter on line 1; every rule page and field code begins with it");
        prefix_ = prefix_.substr(0, 1);
    }
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].size() > kCatalogueLineChars) {
            Add(name, int(i) + 1,
                "the line has " + std::to_string(lines[i].size()) +
                    " characters, but the game reads at most 78 and takes the rest as the "
                    "next line",
                "shorten it");
        }
    }
    const size_t storyLines = lines.size() > 2 ? lines.size() - 2 : 0;
    if (storyLines % 2 == 1) {
        Add(name, int(lines.size()), "the last title has no stem line",
            "add the story's stem (its file name up to the full stop) below it");
    }
    if (catalogue.stories.size() > StoryCatalogue::kMaxStories) {
        Add(name, 0,
            "the catalogue lists " + std::to_string(catalogue.stories.size()) +
                " stories, but the selection dialog holds at most 34",
            "take some out");
    }
    if (catalogue.stories.empty()) {
        Add(name, 0, "the catalogue lists no story", "add a title line and a stem line");
    }
    for (size_t i = 0; i < catalogue.stories.size() && i < StoryCatalogue::kMaxStories; ++i) {
        const StoryEntry& s = catalogue.stories[i];
        const int stemLine = int(4 + 2 * i);
        if (TrimRight(s.title).empty()) {
            Add(name, stemLine - 1, "the story's title is empty", "write its title");
        }
        if (s.stem.empty()) {
            Add(name, stemLine, "the stem is empty",
                "write the story's file name up to and with its full stop");
            stories_.push_back({});
            continue;
        }
        if (s.stem.back() != '.') {
            Add(name, stemLine,
                "the stem " + Quote(s.stem) +
                    " does not end with a full stop, so the game looks for files like " +
                    Quote(s.stem + "htf"),
                "write " + Quote(s.stem + ".") + " and name the files " + Quote(s.stem + ".htf") +
                    ", .dat and .dib");
        }
        if (!IsStoryStem(s.stem)) {
            Add(name, stemLine,
                "the stem " + Quote(s.stem) +
                    " cannot be a story's file name, so the game refuses its saved games",
                "leave out \\ / : and .., and keep it to " + std::to_string(kMaxStemLength) +
                    " characters");
            stories_.push_back({});
            continue;
        }
        stories_.push_back(s.stem);
    }
}

void Linter::CheckStory(const std::string& stem, int catalogueLine) {
    if (stem.empty()) {
        return;
    }
    bool present = true;
    for (const char* folder : {kStorySubfolder, kBeginningStorySubfolder}) {
        for (const char* ext : {"htf", "dat"}) {
            const std::string name = folder + stem + ext;
            if (!Find(name)) {
                Add("game.dat", catalogueLine,
                    "the story " + Quote(stem) + " has no " +
                        (std::string(ext) == "htf" ? "text " : "error list ") + Shown(name),
                    std::string("compile its source into the Items folder") +
                        (folder == std::string_view(kBeginningStorySubfolder)
                             ? " (the Beginning level reads its text and error list from "
                               "problem2)"
                             : ""));
                present = false;
            }
        }
    }
    const std::string picture = "problems\\" + stem + "dib";
    if (!Find(picture)) {
        Add("game.dat", catalogueLine,
            "the story " + Quote(stem) + " has no picture " + Shown(picture),
            "add its illustration there; every level shows it from problems");
    } else {
        const PictureInfo info = Picture(picture);
        if (!info.ok) {
            Add(picture, 0, "the story's picture cannot be shown: " + info.problem,
                "save it as an uncompressed palette picture (1, 4 or 8 bits per pixel)");
        } else if (auto size = StoryPictureSizeProblem(info.width, info.height)) {
            Add(picture, 0, size->what, size->mend);
        }
    }
    if (!present) {
        return;
    }
    CheckStoryVersion(stem, kStorySubfolder, {kIntermediate, kAdvanced});
    CheckStoryVersion(stem, kBeginningStorySubfolder, {kBeginning});
    CheckBeginningIsEasier(stem);
}

// A story compiled into a story folder that the catalogue does not list
// is never offered to the player.
void Linter::CheckUncataloguedStories() {
    std::set<std::string> listed;
    for (const std::string& stem : stories_) {
        listed.insert(Lower(stem));
    }
    std::set<std::string> reported;
    for (const char* folder : {kStorySubfolder, kBeginningStorySubfolder}) {
        for (const std::string& file :
             FilesIn(std::string(folder).substr(0, std::string(folder).size() - 1), ".htf")) {
            const std::string stem = file.substr(0, file.size() - 3);
            if (!listed.count(Lower(stem)) && reported.insert(Lower(stem)).second) {
                Add(folder + file, 0,
                    "the story " + Quote(stem) +
                        " is compiled but the catalogue does not list it, so no player can "
                        "choose it",
                    "add its title and the stem " + Quote(stem) +
                        " to game.dat, or delete its files");
            }
        }
    }
}

void Linter::CheckStoryVersion(const std::string& stem, const std::string& folder,
                               const std::vector<int>& levels) {
    const std::string textName = folder + stem + "htf";
    const std::string listName = folder + stem + "dat";
    const size_t problemsBefore = report_.problems.size();
    const std::string htf = Bytes(textName).value_or("");
    const HtfLines lines = MapHtfLines(htf);

    CheckErrorListFormat(listName);

    PlayRig rig(files_, prefix_);
    const int widest = levels.back();
    // The authored fields first, one for each field record of the file.
    const std::string start = rig.StartStory(stem, widest, false);
    if (!start.empty()) {
        Add(textName, 0, start, "compile the story again");
        return;
    }
    std::map<std::string, int> lineOfCode;
    for (size_t i = 0; i < rig.story.Fields().size(); ++i) {
        const StoryField& f = *rig.story.Fields()[i];
        const int line = i < lines.field.size() ? lines.field[i] : 0;
        CheckField(textName, line, f);
        CheckSpellingCode(textName, line, f);
        if (f.active) {
            lineOfCode.emplace(f.code, line);
        }
    }
    if (rig.story.Fields().empty()) {
        Add(textName, 0, "the story has no errors, so there is nothing to correct",
            "plant at least one error, like [sit -> sits | 3.2], in its source and compile "
            "it again; the compiler refuses a story without one");
    }
    CheckRowWidths(textName, rig.story, lines, FieldStates::Widest);
    CheckStorySpelling(textName, stem, rig.story, lines);
    for (const auto& f : rig.story.Fields()) {
        if (f->active && !AnswerCode(f->code).Errorless()) {
            usedCodes_.insert(f->code);
        }
    }

    // The error list at every level that reads this folder; the levels
    // that share a folder differ only in the errorless fields.
    for (int level : levels) {
        const std::string failed = rig.StartStory(stem, level);
        if (!failed.empty()) {
            Add(listName, 0, failed, "compile the story again");
            continue;
        }
        CheckErrorListAgrees(listName, rig, level, level == levels.front());
    }

    // Every code the player can meet leads, by the hints, to a button;
    // the Advanced level adds the errorless fields made of plain text.
    rig.StartStory(stem, widest);
    std::set<std::string> hinted;
    for (size_t i = 0; i < rig.story.Fields().size(); ++i) {
        StoryField& field = *rig.story.Fields()[i];
        if (!field.active || !hinted.insert(field.code).second) {
            continue;
        }
        rig.state.errorsRemaining = std::max(rig.state.errorsRemaining, 1);
        const HintResult hint = rig.FollowHint(field);
        if (!hint.ok) {
            const auto known = lineOfCode.find(field.code);
            const int line = known == lineOfCode.end() ? 0 : known->second;
            const GuideButton* elsewhere = ButtonElsewhere(field.code);
            if (elsewhere) {
                Add(textName, line,
                    "the button for " + Quote(field.code) + " sits on " + Shown(elsewhere->file) +
                        ", which the hint does not open: " + hint.failure,
                    "move the button to " + UpToFirstDot(field.code) +
                        (field.code.find('x') != std::string::npos ? ".btn" : ".htf") +
                        ", the page the code names up to its full stop, or change the "
                        "code to match the page");
            } else if (IsMistypedCode(field.code)) {
                Add(textName, line,
                    NoRuleInGuide(field.code, guide_, prefix_) + " (the hint for " +
                        Quote(field.code) + " goes wrong: " + hint.failure + ")",
                    "write the guide's code in the story's source and compile it again");
            } else {
                Add(textName, line,
                    "the hint for " + Quote(field.code) + " goes wrong: " + hint.failure,
                    MendForHint(field.code));
            }
        }
    }

    // A story that checks out must also play to its end.
    if (report_.problems.size() != problemsBefore) {
        return;
    }
    for (int level : levels) {
        rig.StartStory(stem, level);
        const PlayResult play = rig.PlayToEnd();
        if (!play.finished) {
            Add(listName, 1,
                std::string("at ") + LevelTitle(level) +
                    " level the story cannot be played to its end: " + play.failure,
                "compile the story again so that its error list is counted from its fields");
        }
    }
}

// The button for a code when there is none where the hints look (the
// page or chart named by the code) but there is one somewhere else.
const GuideButton* Linter::ButtonElsewhere(const std::string& code) const {
    const bool chart = AnswerCode(code).Chart();
    const std::string home =
        Lower("data\\" + UpToFirstDot(chart ? code.substr(0, code.find('x') + 1) : code) +
              (chart ? ".btn" : ".htf"));
    const GuideButton* other = nullptr;
    for (const GuideButton& b : guide_.buttons) {
        if (b.code != code) {
            continue;
        }
        if (Lower(b.file) == home) {
            return nullptr;
        }
        other = other ? other : &b;
    }
    return other;
}

// A code that no button of the guide has, in a guide that has buttons
// of its category: a slip of the author's, not a page to write.
bool Linter::IsMistypedCode(const std::string& code) const {
    const AnswerCode answer(code);
    if (answer.Errorless() || guide_.Find(code)) {
        return false;
    }
    return std::any_of(guide_.buttons.begin(), guide_.buttons.end(), [&](const GuideButton& b) {
        return AnswerCode(b.code).Digit() == answer.Digit();
    });
}

std::string Linter::MendForHint(const std::string& code) const {
    const AnswerCode answer(code);
    if (answer.Chart()) {
        return "put a button for " + code +
               " into the button file of the rule chart that the hint opens (the chart's "
               "name is the code up to its x, with .btn)";
    }
    if (answer.Errorless()) {
        return "write the hint page " + prefix_ + "9.htf";
    }
    return "put an answer button {button " + code + "} on the rule page " + UpToFirstDot(code) +
           ".htf and compile it";
}

void Linter::CheckField(const std::string& textName, int line, const StoryField& f) {
    const std::string& code = f.code;
    const AnswerCode answer(code);
    const char digit = answer.Digit();
    if (prefix_.empty() || code.rfind(prefix_, 0) != 0) {
        Add(textName, line,
            "the code " + Quote(code) + " does not begin with the prefix " + Quote(prefix_),
            "begin it with the prefix of game.dat's first line");
        return;
    }
    if (!answer.Errorless() && !answer.ErrorCategory()) {
        Add(textName, line, "the code " + Quote(code) + " names no category",
            "use the digits 1 to 6 after the prefix (0 for an errorless stretch)");
        return;
    }
    if (answer.Errorless()) {
        if (code.size() != 2) {
            Add(textName, line,
                "the errorless code " + Quote(code) +
                    " can never be answered: the Errorless button answers with the prefix "
                    "and 0 alone",
                "write " + Quote(prefix_ + "0"));
        }
    } else if (code.find('.') == std::string::npos) {
        Add(textName, line, "the code " + Quote(code) + " has no rule part",
            "write a full stop and the rule, like " + Quote(code + ".1"));
    } else if (const std::string shape = CodeShapeProblem(code); !shape.empty()) {
        Add(textName, line,
            "the code " + Quote(code) + " " + shape + ", so the hints find no page for it",
            "write a page and a rule with one full stop between them, like " +
                Quote(prefix_ + std::string(1, digit) + ".1") + ", or a chart's code like " +
                Quote(prefix_ + std::string(1, digit) + "x.1"));
    } else if (answer.Content() && !answer.ContentErrorOf(prefix_)) {
        Add(textName, line,
            "the content code " + Quote(code) +
                " is not left out at Beginning level, as content errors are",
            "put the full stop right after the 2");
    }
    const std::string shown = HtfPage::FullText(f, false, true);
    const std::string fixed = HtfPage::FullText(f, true, true);
    if (f.active && TrimRight(shown).find_first_not_of(' ') == std::string::npos) {
        Add(textName, line, "the field " + Quote(code) + " shows no text, so it cannot be clicked",
            "give it a word to click on");
    }
    if (!answer.Errorless() && shown == fixed) {
        Add(textName, line, "the field " + Quote(code) + " is corrected to the same text it shows",
            "write its correction");
    }
    if (f.inner) {
        for (bool corrected : {false, true}) {
            bool caret = false;
            for (const FieldSegment& s : f.segments) {
                caret = caret || (corrected ? s.correctedText : s.uncorrectedText).find('^') !=
                                     std::string::npos;
            }
            if (!caret) {
                Add(textName, line,
                    std::string("the field ") + Quote(code) + " holds an inner field but its " +
                        (corrected ? "correction" : "text") + " has no ^ to show it in",
                    "mark the inner field's place with ^");
            }
        }
    }
}

void Linter::CheckRowWidths(const std::string& name, const HtfPage& page, const HtfLines& lines,
                            FieldStates states) {
    for (const LineWidth& w : MeasureLines(page, states)) {
        if (w.right > kPageWidth) {
            const int line =
                w.firstElement < lines.element.size() ? lines.element[w.firstElement] : 0;
            Add(name, line,
                "a row is " + std::to_string(w.right) +
                    " pixels wide and the page only 300, so its end is cut off",
                "compile the source again, or end the row earlier");
        }
    }
}

void Linter::CheckErrorListFormat(const std::string& listName) {
    auto bytes = Bytes(listName);
    if (!bytes) {
        return;
    }
    TextFileReader reader(*bytes);
    int count = 0;
    while (auto line = reader.ReadWholeLine()) {
        ++count;
        const std::string text = DropTrailingBreak(*line);
        if (text.size() > kErrorListLineChars) {
            Add(listName, count,
                "the line has " + std::to_string(text.size()) +
                    " characters; the game reads 7 and takes the rest as the next count",
                "write the count alone");
        } else if (!HasDigits(text)) {
            Add(listName, count, "the line holds no count and reads as 0", "write a count");
        }
    }
    if (count != 8) {
        Add(listName, 0, "the error list has " + std::to_string(count) + " lines instead of 8",
            "compile the story again; the lines count all errors, usage, grammar, "
            "punctuation, vocabulary/spelling, errorless fields, content and "
            "capitalization errors");
    }
}

void Linter::CheckErrorListAgrees(const std::string& listName, PlayRig& rig, int level,
                                  bool errors) {
    const GameState& s = rig.state;
    const ErrorListCounts active = CountFields(rig.story, true);
    const std::string at = std::string(" at ") + LevelTitle(level) + " level";
    auto compare = [&](size_t line, int32_t read, int32_t want, const std::string& note) {
        if (read == want) {
            return;
        }
        Add(listName, int(line) + 1,
            "the list counts " + std::to_string(read) + " " + ErrorListLineName(line) + at +
                ", but the story has " + std::to_string(want) + note,
            "write " + std::to_string(want) + " on this line, or compile the story again");
    };
    if (errors && level == kBeginning) {
        // The game takes line 7's content errors off line 1's total.
        const ErrorListCounts all = CountFields(rig.story, false);
        if (s.totalErrors != active[kTotalLine]) {
            Add(listName, 1,
                "the list counts " + std::to_string(s.totalErrors) + " errors" + at +
                    " (line 1 less line 7's content errors), but the story has " +
                    std::to_string(active[kTotalLine]),
                "write " + std::to_string(active[kTotalLine] + all[kContentLine]) +
                    " on line 1 and " + std::to_string(all[kContentLine]) +
                    " on line 7, or compile the story again");
        }
    } else if (errors) {
        compare(kTotalLine, s.totalErrors, active[kTotalLine], "");
        compare(kContentLine, s.contentTotal, active[kContentLine], "");
    }
    if (errors) {
        compare(kUsageLine, s.usageTotal, active[kUsageLine], "");
        compare(kGrammarLine, s.grammarTotal, active[kGrammarLine], "");
        compare(kPunctuationLine, s.punctuationTotal, active[kPunctuationLine], "");
        compare(kVocabularyLine, s.vocabularyTotal, active[kVocabularyLine], "");
        compare(kCapitalizationLine, s.capitalizationTotal, active[kCapitalizationLine], "");
    }
    if (level == kAdvanced) {
        compare(kErrorlessLine, s.errorlessFieldCount, active[kErrorlessLine],
                ", with the errorless fields that the Advanced level makes of its plain text");
    }
}

void Linter::CheckTopics() {
    if (prefix_.empty()) {
        return;
    }
    for (const Topic& t : kTopics) {
        const std::string name = "data\\" + prefix_ + t.file;
        if (!Find(name)) {
            Add(name, 0, "the page is missing; it holds " + std::string(t.what),
                "write it and compile it into the Items folder");
        }
    }
}

void Linter::CheckPages() {
    for (const std::string& file : FilesIn("data", ".htf")) {
        const std::string name = "data\\" + file;
        const std::string stem = file.substr(0, file.size() - 4);
        if (stem.find('x') != std::string::npos) {
            Add(name, 0,
                "the guide opens a page whose name holds a lower-case x as a rule chart, so "
                "this page can never be shown",
                "rename it without an x");
        }
        MappedPage mapped(files_, prefix_, name, Bytes(name).value_or(""));
        CheckRowWidths(name, mapped.page, mapped.lines, FieldStates::Widest);
        CheckLinks(name, mapped.page, mapped.lines);
        CheckButtons(name, mapped.page, mapped.lines);
        CheckPageSpelling(name, mapped.page, mapped.lines);
    }
}

void Linter::CheckLinks(const std::string& name, const HtfPage& page, const HtfLines& lines) {
    for (size_t i = 0; i < page.Links().size(); ++i) {
        const HtfLink& link = page.Links()[i];
        const int line = i < lines.link.size() ? lines.link[i] : 0;
        const std::string& target = link.target;
        if (target.empty()) {
            Add(name, line, "the link has no target", "write the file it opens");
            continue;
        }
        const std::string targetName = "data\\" + target;
        const size_t dot = target.find('.');
        if (link.opensPicture) {
            CheckPictureFile(targetName, line, name, "the rule picture");
            CheckCaption("data\\" + UpToFirstDot(target) + ".dat", name, line);
        } else if (dot != std::string::npos && dot > 0 && target[dot - 1] == 'x') {
            CheckChartReference(target, name, line);
        } else {
            const size_t slash = target.rfind('\\');
            const std::string file = slash == std::string::npos ? target : target.substr(slash + 1);
            if (file.find('x') != std::string::npos) {
                CheckChartReference(UpToFirstDot(target) + ".dib", name, line);
            } else if (!Find(targetName)) {
                Add(name, line, "the link opens " + Shown(targetName) + ", which is missing",
                    "write that page or link to one that exists");
            }
        }
    }
}

// A chart is its picture and, beside it, its button file.
void Linter::CheckChartReference(const std::string& picture, const std::string& referrer,
                                 int line) {
    CheckPictureFile("data\\" + picture, line, referrer, "the rule chart");
    const std::string buttons = "data\\" + UpToFirstDot(picture) + ".btn";
    if (!Find(buttons)) {
        Add(referrer, line, "the rule chart has no button file " + Shown(buttons),
            "write it: per button its code, then x and y on lines of their own");
    }
}

void Linter::CheckCaption(const std::string& caption, const std::string& referrer, int line) {
    auto bytes = Bytes(caption);
    if (!bytes) {
        Add(referrer, line, "the rule picture has no caption file " + Shown(caption),
            "write the picture's caption on its first line");
        return;
    }
    TextFileReader reader(*bytes);
    auto first = reader.ReadWholeLine();
    const std::string text = first ? TrimRight(*first) : "";
    if (text.empty()) {
        Add(caption, 1, "the caption is empty", "write the picture's caption on line 1");
    } else if (text.size() > kCaptionChars) {
        Add(caption, 1, "the caption is longer than the 126 characters the game reads",
            "shorten it");
    }
}

void Linter::CheckButtons(const std::string& name, const HtfPage& page, const HtfLines& lines) {
    std::map<std::string, int> codes;
    for (size_t i = 0; i < page.AnswerButtons().size(); ++i) {
        const AnswerButtonRecord& b = page.AnswerButtons()[i];
        const int line = i < lines.button.size() ? lines.button[i] : 0;
        if (i == kChartButtons) {
            Add(name, line,
                "the page has more than 16 answer buttons; the game ignores presses of the "
                "17th and later",
                "move some rules to a page of their own");
        }
        if (i > 0 && page.AnswerButtons()[i - 1].scrollLine == b.scrollLine) {
            Add(name, line,
                "the button shares a row with the one before it, and the game shows only "
                "one button per row",
                "give each rule with a button a row of its own");
        }
        CheckButtonCode(name, line, b.answerCode);
        auto [it, fresh] = codes.emplace(b.answerCode, line);
        if (!fresh) {
            Add(name, line,
                "the page has a button for " + Quote(b.answerCode) + " already, on line " +
                    std::to_string(it->second) + "; hints only ever flash the first",
                "remove one of them");
        }
    }
    // Buttons are drawn at the left edge; text before one on its row
    // runs under it.
    size_t button = 0;
    size_t rowStart = 0;
    for (size_t e = 0; e < page.Elements().size(); ++e) {
        const HtfElement& el = page.Elements()[e];
        if (EffectiveType(el.type) == kAnswerButton) {
            bool clear = true;
            for (size_t k = rowStart; k < e; ++k) {
                const int32_t t = EffectiveType(page.Elements()[k].type);
                clear = clear && page.Elements()[k].text.empty() && t != kAnswerButton &&
                        t != kField && t != kInnerField;
            }
            if (!clear) {
                const int line = button < lines.button.size() ? lines.button[button] : 0;
                Add(name, line,
                    "the button does not begin its row, so the text before it lies under it",
                    "begin the row with the button");
            }
            ++button;
        }
        if (el.rowEnd == 1) {
            rowStart = e + 1;
        }
    }
}

void Linter::CheckButtonCode(const std::string& name, int line, const std::string& code) {
    if (prefix_.empty()) {
        return;
    }
    const AnswerCode answer(code);
    if (code.rfind(prefix_, 0) != 0 || !answer.ErrorCategory() ||
        answer.Dot() == std::string::npos) {
        Add(name, line,
            "the button's code " + Quote(code) +
                " can answer no field: field codes are the "
                "prefix " +
                Quote(prefix_) + ", a category digit 1 to 6, a full stop and the rule",
            "write the rule's code");
    } else if (const std::string shape = CodeShapeProblem(code); !shape.empty()) {
        Add(name, line,
            "the button's code " + Quote(code) + " " + shape + ", so the hints never lead to it",
            "write a page and a rule with one full stop between them, like " +
                Quote(prefix_ + std::string(1, answer.Digit()) + ".1"));
    }
}

void Linter::CheckCharts() {
    for (const std::string& file : FilesIn("data", ".btn")) {
        const std::string name = "data\\" + file;
        const std::string picture = "data\\" + UpToFirstDot(file) + ".dib";
        PictureInfo info;
        if (!Find(picture)) {
            Add(name, 0, "the chart's picture " + Shown(picture) + " is missing",
                "add the chart picture");
        } else {
            info = Picture(picture);
            if (!info.ok) {
                Add(picture, 0, "the rule chart cannot be shown: " + info.problem,
                    "save it as an uncompressed palette picture (1, 4 or 8 bits per pixel)");
            }
        }
        const std::string bytes = Bytes(name).value_or("");
        TextFileReader raw(bytes);
        std::vector<std::string> lines;
        while (auto line = raw.ReadLine(2048)) {
            lines.push_back(DropTrailingBreak(*line));
        }
        if (lines.size() % 3 != 0) {
            Add(name, int(lines.size()),
                "the last button lacks its " +
                    std::string(lines.size() % 3 == 1 ? "x and y" : "y") + " line",
                "give every button three lines: its code, x and y");
        }
        TextFileReader reader(bytes);
        const std::vector<AnswerButtonRecord> buttons = ReadChartButtons(reader);
        if (buttons.size() > kChartButtons) {
            Add(name, int(3 * kChartButtons + 1),
                "the chart has " + std::to_string(buttons.size()) +
                    " buttons; presses reach only the first 16",
                "keep at most 16 buttons on a chart");
        }
        std::map<std::string, int> codes;
        for (size_t i = 0; i < buttons.size(); ++i) {
            const int line = int(3 * i + 1);
            const AnswerButtonRecord& b = buttons[i];
            CheckButtonCode(name, line, b.answerCode);
            for (size_t k = 1; k <= 2; ++k) {
                const size_t at = 3 * i + k;
                if (at < lines.size() && !HasDigits(lines[at])) {
                    Add(name, int(at) + 1, "the coordinate holds no number and reads as 0",
                        "write the number of pixels");
                }
            }
            if (info.ok && (b.x < 0 || b.y < 0 || b.x + kChartButtonWidth > info.width ||
                            b.y + kChartButtonHeight > info.height)) {
                Add(name, line,
                    "the button at " + std::to_string(b.x) + ", " + std::to_string(b.y) +
                        " does not lie on the " + std::to_string(info.width) + " x " +
                        std::to_string(info.height) + " chart picture",
                    "move it onto the picture (buttons are 35 x 15 pixels)");
            }
            auto [it, fresh] = codes.emplace(b.answerCode, line);
            if (!fresh) {
                Add(name, line,
                    "the chart has a button for " + Quote(b.answerCode) + " already, on line " +
                        std::to_string(it->second) + "; hints only ever flash the first",
                    "remove one of them");
            }
        }
        CheckChartRows(name, "data\\" + UpToFirstDot(file) + kChartRowsExtension, codes);
    }
}

// The rows file names the chart's rules for the answer key: a row for
// each button, and none for a button the chart lacks.
void Linter::CheckChartRows(const std::string& chart, const std::string& name,
                            const std::map<std::string, int>& buttons) {
    const std::optional<std::string> bytes = Bytes(name);
    if (!bytes) {
        return;
    }
    std::set<std::string> named;
    const std::vector<ChartRow> rows = ReadChartRows(*bytes);
    for (size_t i = 0; i < rows.size(); ++i) {
        named.insert(rows[i].code);
        if (!buttons.count(rows[i].code)) {
            Add(name, int(3 * i + 1),
                "the row " + Quote(rows[i].code) + " names no button of the chart",
                "give each row the code of a button in " + Shown(chart) + ", in its order");
        } else if (rows[i].name.empty()) {
            Add(name, int(3 * i + 2), "the row of " + Quote(rows[i].code) + " has no name",
                "write the name that the chart shows beside its button");
        }
    }
    for (const auto& [code, line] : buttons) {
        if (!named.count(code)) {
            Add(name, 0,
                "the chart's button " + Quote(code) +
                    " has no row, so the answer key names it only by its chart",
                "add three lines for it: its code, its name and its sentence");
        }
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

void Linter::CheckReadingOrder() {
    for (const CatalogueFinding& f : ReadingOrderFindings(BuildContentReport(items_))) {
        report_.warnings.push_back({Shown("game.dat"), f.line, f.what, f.mend});
    }
}

void Linter::CheckRulesUsed() {
    if (stories_.empty()) {
        return;
    }
    for (const GuideButton& b : guide_.buttons) {
        if (!usedCodes_.count(b.code)) {
            Add(b.file, b.line, "no story uses the rule " + Quote(b.code),
                "plant an error with this code in a story, or take the rule out of the "
                "guide");
        }
    }
}

// The Beginning level leaves content errors out by itself; a Beginning
// version that leaves out nothing else is no easier.
void Linter::CheckBeginningIsEasier(const std::string& stem) {
    auto shownAtBeginning = [&](const std::string& folder) -> std::optional<std::string> {
        auto htf = Bytes(folder + stem + "htf");
        if (!htf) {
            return std::nullopt;
        }
        ScriptedMessages messages;
        HtfPage page(messages, files_);
        TextFileReader reader(*htf);
        page.LoadWithoutLayout(reader, "Items\\" + folder + stem + "htf",
                               {.leaveOut = StoryPage::LevelRule(kBeginning, prefix_)});
        std::string out;
        for (const StoryPieceParagraph& p : StoryPieces(page)) {
            for (const StoryPiece& piece : p) {
                if (!piece.field) {
                    out += piece.text;
                } else if (piece.field->active) {
                    out += "[" + piece.field->code + " " + FieldWords(*piece.field, false) + "]";
                } else {
                    out += " " + FieldWords(*piece.field, true) + " ";
                }
            }
            out += "\n";
        }
        return text::Collapse(out);
    };
    const auto full = shownAtBeginning(kStorySubfolder);
    const auto beginning = shownAtBeginning(kBeginningStorySubfolder);
    if (full && beginning && *full == *beginning) {
        Add(kBeginningStorySubfolder + stem + "htf", 0,
            "the Beginning version is the full story less its content errors, which the "
            "Beginning level leaves out anyway, so it is no easier",
            "leave the hardest errors out of it with \"not at Beginning\", or write it a "
            "version of its own under \"=== Beginning ===\"");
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
