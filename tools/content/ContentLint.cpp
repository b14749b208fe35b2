#include "tools/content/ContentLint.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "game/AnswerCode.h"
#include "game/Levels.h"
#include "game/RuleChart.h"
#include "game/StoryCatalogue.h"
#include "platform/TextFile.h"
#include "tools/content/ChartRows.h"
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
