/*
 * Turns an Items folder into a report on its stories and its rule guide, and writes that report as
 * plain text or JSON. BuildContentReport loads the catalogue first, because the code prefix found
 * there is needed to read the guide and to play the stories. ReadGuide then indexes the answer
 * buttons of pages and charts, and a PlayRig for each story gives the field counts, rule codes and
 * reading grade. Comparing the codes of both sides yields the rules that no story uses. ReportText
 * and ReportJson only read the finished report, and take the order of the error list from the same
 * Columns table.
 */
#include "tools/content/ContentReport.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "game/AnswerCode.h"
#include "game/Categories.h"
#include "game/GameState.h"
#include "game/RuleChart.h"
#include "game/StoryCatalogue.h"
#include "platform/Messages.h"
#include "platform/TextCodec.h"
#include "platform/TextFile.h"
#include "tools/Html.h"
#include "tools/Json.h"
#include "tools/content/ChartRows.h"
#include "tools/content/HtfLineMap.h"
#include "tools/content/PlayRig.h"
#include "tools/content/ProgramFolder.h"
#include "tools/content/RewardWordList.h"
#include "tools/content/Spelling.h"
#include "tools/content/StoryPieces.h"
#include "tools/content/TextHelpers.h"

namespace ink::content {
namespace {

namespace fs = std::filesystem;

// The name is relative to the program folder. Page and chart callers turn an empty result into
// empty bytes, so one unreadable file does not stop the report.
std::optional<std::string> ReadAll(const FileLookup& files, const std::string& name) {
    return ReadFoundFile(files, name);
}

// The names come back without their folder; callers put "data\" or "Items\data\" in front again.
std::vector<std::string> DataFiles(const FileLookup& files, const std::string& extension) {
    return FoundFilesEnding(files, "Items\\data", extension);
}

// Without a dot, find gives npos and substr returns the whole string.
std::string UpToFirstDot(const std::string& s) {
    return s.substr(0, s.find('.'));
}

// A rule's name as a heading: no blanks or closing marks at its ends.
std::string CleanName(std::string name) {
    // Question and exclamation marks stay on the name: RuleSentenceAfter tells by them that the
    // name is a sentence of its own.
    name = text::Trim(text::Collapse(name));
    while (!name.empty() &&
           (name.back() == ':' || name.back() == '.' || name.back() == ',' || name.back() == ';')) {
        name.pop_back();
    }
    // Taking off a mark can bare a blank, as in "Commas :", so the ends are trimmed once more.
    return text::Trim(name);
}

bool IsBoldType(int32_t type) {
    return type == kBold || type == kSmallBold || type == kBoldRed;
}

// A comma or semicolon does not end a name, since the words run on after it; nor does a blank
// piece.
bool EndsAName(const std::string& text) {
    const std::string t = text::Trim(text);
    return !t.empty() && (t.back() == '.' || t.back() == ':' || t.back() == '!' || t.back() == '?');
}

// The bold words right after the button, with the italic words that run on
// from them ("A comma before" "and, but" "or" "so"); without bold words, the
// rule's words up to the first full stop or colon.
std::string RuleNameAfter(const HtfPage& page, size_t buttonElement) {
    std::string name;
    bool bold = false;
    for (size_t e = buttonElement + 1; e < page.Elements().size(); ++e) {
        const HtfElement& el = page.Elements()[e];
        const int32_t type = EffectiveType(el.type);
        if (type == kAnswerButton || type == kHalfSpace || type == kHalfSmallSpace) {
            break;
        }
        const bool blank = text::Trim(el.text).empty();
        // Words on two rows have no blank between them in the page's text, so one is put in where
        // the element before ended its row. The button's own row end does not count.
        const bool separated = e > buttonElement + 1 && page.Elements()[e - 1].rowEnd;
        if (name.empty() && blank) {
            continue;
        }
        if (name.empty()) {
            // The first element with words settles which way the name is read; bold words that
            // come later in a plain name do not change it.
            bold = IsBoldType(type);
        }
        if (bold) {
            // Blank pieces of other types are let through, so that a plain blank between two bold
            // words does not cut the name short.
            if (!blank && !IsBoldType(type) && type != kItalic) {
                break;
            }
            name += (separated ? " " : "") + el.text;
            // Only a bold piece can close the name by its mark. An italic example that ends in a
            // full stop does not.
            if (IsBoldType(type) && EndsAName(el.text)) {
                break;
            }
            continue;
        }
        name += (separated ? " " : "") + el.text;
        const size_t stop = name.find_first_of(".:!?");
        if (stop != std::string::npos || name.size() > 80) {
            // With no mark found, stop is npos and the minimum is 80. A mark at position 12 leaves
            // the 12 characters before it, and one at position 90 still gives a cut at 80.
            return CleanName(name.substr(0, std::min<size_t>(stop, 80)));
        }
    }
    return CleanName(name);
}

// Where a sentence ends in a rule's words: a run of . ! ? before a blank and
// a capital or an opening mark, or at the end ("Dr. and Coach" goes on).
std::vector<std::string> Sentences(const std::string& words) {
    std::vector<std::string> out;
    size_t from = 0;
    for (size_t i = 0; i < words.size(); ++i) {
        const char c = words[i];
        if (c != '.' && c != '!' && c != '?') {
            continue;
        }
        size_t j = i + 1;
        // Takes a run of marks as one end: "What?! Yes." gives "What?!" and "Yes.", not an extra
        // sentence of "!".
        while (j < words.size() && (words[j] == '.' || words[j] == '!' || words[j] == '?')) {
            ++j;
        }
        const bool atEnd = j >= words.size();
        // The cast matters because game text has bytes above 127; where char is signed they would
        // reach isupper as negative numbers, which is undefined.
        const auto starts = [](char c) {
            return std::isupper(static_cast<unsigned char>(c)) || c == '(' || c == '"';
        };
        // The blank is required too, so the point inside a code such as 3.9 ends nothing.
        if (atEnd || (words[j] == ' ' && j + 1 < words.size() && starts(words[j + 1]))) {
            out.push_back(text::Trim(words.substr(from, j - from)));
            from = j;
        }
        // The loop's own step then lands on j, the first character after the run.
        i = j - 1;
    }
    // Words after the last end mark still count as a sentence, so a rule written without a full
    // stop is not lost.
    if (from < words.size() && !text::Trim(words.substr(from)).empty()) {
        out.push_back(text::Trim(words.substr(from)));
    }
    return out;
}

// The rule's words after the button, up to its first example (words in red)
// or the next button: the name's sentence when it
// says more than the name, else the sentence after it.
std::string RuleSentenceAfter(const HtfPage& page, size_t buttonElement, const std::string& name) {
    std::string words;
    for (size_t e = buttonElement + 1; e < page.Elements().size(); ++e) {
        const HtfElement& el = page.Elements()[e];
        const int32_t type = EffectiveType(el.type);
        if (type == kAnswerButton || type == kHalfSpace || type == kHalfSmallSpace ||
            type == kRed || type == kBoldRed) {
            break;
        }
        words += el.text;
        // Keeps the last word of a row apart from the first of the next; Collapse below folds any
        // doubled blanks.
        if (el.rowEnd) {
            words += ' ';
        }
    }
    words = text::Trim(text::Collapse(words));
    // A name that is a sentence of its own ("First words.", "I or me? He or
    // him?") is followed by the sentence that explains it; one that runs on
    // ("Days, months and holidays take capitals.") explains itself.
    if (!name.empty() && words.compare(0, name.size(), name) == 0) {
        const std::string tail = text::Trim(words.substr(name.size()));
        const char last = name.back();
        const bool closed = last == '.' || last == '?' || last == '!' || last == ':';
        // CleanName took a full stop or colon off the name, so it now stands at the front of the
        // tail. For the name "First words" and the words "First words. Use a capital." the tail is
        // ". Use a capital.", and the sentence returned is "Use a capital."
        if (closed || (!tail.empty() && std::string(".?!:").find(tail[0]) != std::string::npos)) {
            const size_t from = tail.find_first_not_of(".?!: ");
            const std::vector<std::string> after =
                Sentences(from == std::string::npos ? "" : tail.substr(from));
            // A closed name with nothing after it gives an empty sentence rather than the name
            // again.
            return after.empty() ? std::string() : after.front();
        }
    }
    for (const std::string& sentence : Sentences(words)) {
        // Both sides are cleaned before they are compared, so "Commas." counts as the name
        // "Commas" and is passed over.
        if (CleanName(sentence) != CleanName(name)) {
            return sentence;
        }
    }
    return {};
}

std::string Fixed(double v, int digits) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", digits, v);
    return buf;
}

}  // namespace

// Searches in index order, and ReadGuide puts pages before charts, so a page's button wins over a
// chart's with the same code. The pointer leads into buttons and is good only until that vector
// changes.
const GuideButton* GuideIndex::Find(const std::string& code) const {
    for (const GuideButton& b : buttons) {
        if (b.code == code) {
            return &b;
        }
    }
    return nullptr;
}

namespace {

// Counts the fewest single-character insertions, removals and replacements that turn a into b,
// keeping just one row of the usual table. From "3.99" to "3.9" it is 1, to "3.1" it is 2.
size_t EditDistance(const std::string& a, const std::string& b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) {
        row[j] = j;
    }
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            // The old value is saved before it is overwritten, as the next column needs it as its
            // diagonal.
            const size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// Searching backwards from position 0 can match only at the start of the code. An empty prefix
// matches there and leaves the code whole.
std::string WithoutPrefix(const std::string& code, const std::string& prefix) {
    return code.rfind(prefix, 0) == 0 ? code.substr(prefix.size()) : code;
}

}  // namespace

std::string NoRuleInGuide(const std::string& code, const GuideIndex& guide,
                          const std::string& prefix) {
    const std::string written = WithoutPrefix(code, prefix);
    // The first character after the prefix stands for the category. An empty code gets a null
    // character, which matches no ordinary code, so the message then ends without suggestions.
    const char digit = written.empty() ? '\0' : written[0];
    std::vector<std::pair<size_t, std::string>> near;
    std::set<std::string> seen;
    for (const GuideButton& b : guide.buttons) {
        const std::string other = WithoutPrefix(b.code, prefix);
        // A rule can have buttons on a page and on a chart; seen keeps its code from being
        // suggested twice.
        if (!other.empty() && other[0] == digit && seen.insert(other).second) {
            near.emplace_back(EditDistance(written, other), other);
        }
    }
    // A stable sort leaves codes of equal distance in the guide's order, so the same guide gives
    // the same message each time.
    std::stable_sort(near.begin(), near.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string message = "no rule " + written + " in the guide";
    if (near.empty()) {
        return message + "; its rules are listed by inkwarden-tool report";
    }
    std::vector<std::string> names;
    for (const auto& [distance, name] : near) {
        // Names only the codes that tie for the smallest distance, three at most. For 3.99 in a
        // guide with 3.9, 3.98 and 3.1 the distances are 1, 1 and 2, so the message asks "did you
        // mean 3.9 or 3.98?"
        if (names.size() == 3 || distance > near.front().first) {
            break;
        }
        names.push_back(name);
    }
    message += "; did you mean ";
    for (size_t i = 0; i < names.size(); ++i) {
        // Two names are joined by "or"; three read "a, b or c".
        message += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
    }
    return message + "?";
}

// Pages must be read before charts: a chart button without a row of its own takes its name from
// the link on a page that opens the chart.
GuideIndex ReadGuide(const FileLookup& files, const std::string& prefix) {
    GuideIndex index;
    std::map<std::string, std::string> chartLinkWords;  // chart stem -> link words
    for (const std::string& file : DataFiles(files, ".htf")) {
        const std::string name = "data\\" + file;
        const MappedPage mapped(files, prefix, name, ReadAll(files, "Items\\" + name).value_or(""));
        const HtfPage& page = mapped.page;
        const HtfLines& lines = mapped.lines;
        for (size_t b = 0; b < page.AnswerButtons().size(); ++b) {
            const AnswerButtonRecord& button = page.AnswerButtons()[b];
            GuideButton entry{button.answerCode,
                              name,
                              b < lines.button.size() ? lines.button[b] : 0,
                              RuleNameAfter(page, button.element),
                              false,
                              "",
                              ""};
            // Filled in only now because the search for the sentence needs the finished rule name.
            entry.sentence = RuleSentenceAfter(page, button.element, entry.ruleName);
            index.buttons.push_back(std::move(entry));
        }
        for (const HtfLink& l : page.Links()) {
            const std::string stem = UpToFirstDot(l.target);
            if (l.opensPicture) {
                // Kept in lower case, so a picture linked in two spellings of its name counts
                // once.
                index.pictures.insert(text::Lower(l.target));
            } else if (!stem.empty() && stem.back() == 'x') {
                // A link whose stem ends in x is taken to open a chart. Since emplace does not
                // overwrite, the first link to a chart gives its name.
                chartLinkWords.emplace(text::Lower(stem),
                                       CleanName(page.Elements()[l.element].text));
            }
        }
    }
    for (const std::string& file : DataFiles(files, ".btn")) {
        const std::string stem = UpToFirstDot(file);
        // Only a button file with its picture counts as a chart, but the buttons of one without a
        // picture are still indexed below.
        if (files.Find("Items\\data\\" + stem + ".dib")) {
            index.charts.push_back(stem);
        }
        const std::string bytes = ReadAll(files, "Items\\data\\" + file).value_or("");
        TextFileReader reader(bytes);
        const auto words = chartLinkWords.find(text::Lower(stem));
        const std::string chartName = words == chartLinkWords.end() ? "" : words->second;
        const std::vector<ChartRow> rows = ReadChartRows(
            ReadAll(files, "Items\\data\\" + stem + kChartRowsExtension).value_or(""));
        const std::vector<AnswerButtonRecord> buttons = ReadChartButtons(reader);
        for (size_t i = 0; i < buttons.size(); ++i) {
            GuideButton b{buttons[i].answerCode,
                          "data\\" + file,
                          int(3 * i + 1),
                          chartName,
                          true,
                          "",
                          chartName};
            for (const ChartRow& row : rows) {
                // The first row with this code and a name replaces the link's words. Without one,
                // the link's words stay as the name and the sentence stays empty.
                if (row.code == b.code && !row.name.empty()) {
                    b.ruleName = CleanName(row.name);
                    b.sentence = row.sentence;
                    break;
                }
            }
            index.buttons.push_back(std::move(b));
        }
    }
    if (auto reward = ReadAll(files, "Items\\GLF\\reward.dat")) {
        for (const RewardEntry& e : ReadRewardWordList(*reward).entries) {
            // Counts a pair only when both halves are there; a missing word list leaves the count
            // at 0.
            if (e.hasComma && !text::Trim(e.correct).empty() && !e.misspelling.empty()) {
                ++index.rewardPairs;
            }
        }
    }
    return index;
}

ContentReport BuildContentReport(const fs::path& items) {
    ContentReport report;
    // With an error code, is_directory reports failure as false instead of throwing, so a path
    // that cannot be looked at ends in the same problem text.
    std::error_code ec;
    if (!fs::is_directory(items, ec)) {
        report.problem = "there is no folder " + items.string();
        return report;
    }
    ProgramFolder folder(items);
    const FileLookup files(folder.Root());
    auto catalogue = StoryCatalogue::Load(files, StoryCatalogue::kPath);
    if (!catalogue) {
        report.problem = "the story catalogue game.dat cannot be read";
        return report;
    }
    const std::string prefix = catalogue->codePrefix;
    report.guide = ReadGuide(files, prefix);
    std::set<std::string> used;
    for (const StoryEntry& entry : catalogue->stories) {
        StoryReport story;
        story.title = entry.title;
        story.stem = entry.stem;
        PlayRig rig(files, prefix);
        // The first level that fails ends the loop and leaves its reason in problem. Both writers
        // then show that reason in place of the counts, which may be incomplete.
        for (size_t l = 0; l < std::size(kLevels) && story.problem.empty(); ++l) {
            story.problem = rig.StartStory(entry.stem, kLevels[l].number);
            story.levels[l] = CountFields(rig.story, true);
            if (kLevels[l].number != kIntermediate) {
                // The Beginning version, and every authored field of the
                // other; errorless fields answer no rule.
                for (const auto& f : rig.story.Fields()) {
                    if (f->active && !AnswerCode(f->code).Errorless()) {
                        story.codes.insert(f->code);
                    }
                }
            }
        }
        if (story.problem.empty()) {
            // The loop left the rig at another level, so the story is started again. The grade is
            // measured on the corrected text, so the planted errors do not sway it.
            rig.StartStory(entry.stem, kIntermediate, false);
            story.reading = MeasureReadability(CorrectedText(rig.story));
        }
        // Has to come before the move in the next line, after which the story's codes can no
        // longer be relied on.
        used.insert(story.codes.begin(), story.codes.end());
        report.stories.push_back(std::move(story));
    }
    std::set<std::string> listed;
    for (const GuideButton& b : report.guide.buttons) {
        // Each unused code is listed once, in the guide's order, even when several buttons carry
        // it.
        if (!used.count(b.code) && listed.insert(b.code).second) {
            report.unusedRules.push_back(b.code);
        }
    }
    return report;
}

namespace {

// The error-list lines in the order the report shows them: the categories
// by their digits, then the errorless fields and the total.
struct Column {
    // Index into a level's ErrorListCounts.
    size_t line;
    std::string name;     // its key: the category's name up to a slash
    std::string heading;  // in the text
};
// Built on first use and kept, so the text and the JSON show the same lines in the same order.
const std::vector<Column>& Columns() {
    static const std::vector<Column> columns = [] {
        std::vector<const Category*> byDigit;
        byDigit.reserve(kCategories.size());
        for (const Category& c : kCategories) {
            byDigit.push_back(&c);
        }
        // Sorts pointers, as the category table itself is constant and keeps its own order.
        std::sort(byDigit.begin(), byDigit.end(),
                  [](const Category* a, const Category* b) { return a->digit < b->digit; });
        std::vector<Column> v;
        for (const Category* c : byDigit) {
            const std::string name = c->name;
            // A name without a slash is kept whole, because find then gives npos.
            v.push_back({c->errorListLine, name.substr(0, name.find('/')), c->abbreviation});
        }
        v.push_back({kErrorlessLine, "errorless", "EL"});
        v.push_back({kTotalLine, "errors", "All"});
        return v;
    }();
    return columns;
}

// Counts codes, not buttons: a rule with a button on a page and another on a chart is one rule.
size_t DistinctRules(const GuideIndex& guide) {
    std::set<std::string> codes;
    for (const GuideButton& b : guide.buttons) {
        codes.insert(b.code);
    }
    return codes.size();
}

}  // namespace

std::string ReportText(const ContentReport& report) {
    if (!report.problem.empty()) {
        return report.problem + "\n";
    }
    std::string out;
    // Holds the pieces of set width. snprintf cuts what does not fit, so titles and rule names,
    // which can be long, are added to out directly.
    char line[256];
    int n = 0;
    for (const StoryReport& s : report.stories) {
        // Unreadable stories are numbered too, so the numbers follow the catalogue.
        ++n;
        out +=
            std::to_string(n) + ". " + Cp1252ToUtf8(s.title) + " (" + Cp1252ToUtf8(s.stem) + ")\n";
        if (!s.problem.empty()) {
            out += "   cannot be read: " + Cp1252ToUtf8(s.problem) + "\n";
            continue;
        }
        std::snprintf(line, sizeof line, "   reading grade %s, %d words, %d sentences\n",
                      Fixed(s.reading.grade, 1).c_str(), s.reading.words, s.reading.sentences);
        out += line;
        // Four characters a column (the total's five), numbers to the right;
        // a category's heading at the column's left, the others' a blank in.
        std::string heading(17, ' ');
        for (const Column& column : Columns()) {
            const size_t width = column.line == kTotalLine ? 5 : 4;
            const std::string cell = (CategoryOfListLine(column.line) ? "" : " ") + column.heading;
            // The subtraction is unsigned, so a cell must never be wider than its column: a
            // category's abbreviation may have four characters at most. The total's " All" has
            // four and gets one blank to fill its five.
            heading += cell + std::string(width - cell.size(), ' ');
        }
        out += heading.substr(0, heading.find_last_not_of(' ') + 1) + "\n";
        for (size_t l = 0; l < kLevels.size(); ++l) {
            // Three blanks, 13 characters for the level's word and one more blank make the 17 that
            // the heading line starts with; the two must change together.
            std::snprintf(line, sizeof line, "   %-13s ", kLevels[l].word);
            out += line;
            for (const Column& column : Columns()) {
                std::snprintf(line, sizeof line, column.line == kTotalLine ? "%5d" : "%4d",
                              s.levels[l][column.line]);
                out += line;
            }
            out += "\n";
        }
    }
    const GuideIndex& g = report.guide;
    out += "\nGuide: " + std::to_string(DistinctRules(g)) + " rules, " +
           std::to_string(g.charts.size()) + " rule charts, " + std::to_string(g.pictures.size()) +
           " rule pictures, " + std::to_string(g.rewardPairs) + " reward pairs\n";
    std::set<std::string> listed;
    for (const GuideButton& b : g.buttons) {
        // Shows a code at its first button only, the one Find would return, so the list has as
        // many lines as the count of rules above it.
        if (!listed.insert(b.code).second) {
            continue;
        }
        std::string file = b.file;
        std::replace(file.begin(), file.end(), '\\', '/');
        std::snprintf(line, sizeof line, "  %-8s %-14s ", Cp1252ToUtf8(b.code).c_str(),
                      Cp1252ToUtf8(file).c_str());
        out += line + Cp1252ToUtf8(b.ruleName) + "\n";
    }
    if (report.unusedRules.empty()) {
        out += "Every rule is used by a story.\n";
    } else {
        out += "Rules no story uses:";
        for (const std::string& code : report.unusedRules) {
            out += " " + Cp1252ToUtf8(code);
        }
        out += "\n";
    }
    return out;
}

std::string ReportJson(const ContentReport& report) {
    JsonWriter j;
    j.BeginObject();
    if (!report.problem.empty()) {
        // The rest is still written, with empty lists and zero counts, so a reader finds the same
        // keys whether or not the folder could be read.
        j.Field("problem", report.problem);
    }
    j.Key("stories").BeginArray();
    for (const StoryReport& s : report.stories) {
        j.BeginObject().Field("title", s.title).Field("stem", s.stem);
        if (!s.problem.empty()) {
            // Closes the story's object before moving on, or the next story would be nested inside
            // it. Such a story has only title, stem and problem.
            j.Field("problem", s.problem).EndObject();
            continue;
        }
        j.Key("readingGrade").Decimal(s.reading.grade, 2);
        j.Field("words", s.reading.words).Field("sentences", s.reading.sentences);
        j.Key("levels").BeginObject();
        for (size_t l = 0; l < kLevels.size(); ++l) {
            std::string key = kLevels[l].word;
            key[0] = char(std::tolower(static_cast<unsigned char>(key[0])));
            j.Key(key).BeginObject();
            for (const Column& c : Columns()) {
                j.Field(c.name, s.levels[l][c.line]);
            }
            j.EndObject();
        }
        j.EndObject();
        j.Key("codes").BeginArray();
        for (const std::string& code : s.codes) {
            j.Value(code);
        }
        j.EndArray().EndObject();
    }
    j.EndArray();
    const GuideIndex& g = report.guide;
    j.Key("guide").BeginObject();
    // This can be smaller than the length of ruleList, which has an entry for each button and so
    // may repeat a code.
    j.Field("rules", int64_t(DistinctRules(g)));
    j.Field("charts", int64_t(g.charts.size()));
    j.Field("rulePictures", int64_t(g.pictures.size()));
    j.Field("rewardPairs", int64_t(g.rewardPairs));
    j.Key("ruleList").BeginArray();
    for (const GuideButton& b : g.buttons) {
        j.BeginObject().Field("code", b.code).Field("file", b.file).Field("line", b.line);
        j.Field("name", b.ruleName).Key("onChart").Bool(b.onChart).EndObject();
    }
    j.EndArray();
    j.Key("unusedRules").BeginArray();
    for (const std::string& code : report.unusedRules) {
        j.Value(code);
    }
    j.EndArray().EndObject().EndObject();
    return j.Text() + "\n";
}

}  // namespace ink::content
