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

constexpr int kLevels[] = {kBeginning, kIntermediate, kAdvanced};
const char* const kLevelNames[] = {"Beginning", "Intermediate", "Advanced"};

std::optional<std::string> ReadAll(const FileLookup& files, const std::string& name) {
    return ReadFoundFile(files, name);
}

std::vector<std::string> DataFiles(const FileLookup& files, const std::string& extension) {
    return FoundFilesEnding(files, "Items\\data", extension);
}

std::string UpToFirstDot(const std::string& s) {
    return s.substr(0, s.find('.'));
}

// A rule's name as a heading: no blanks or closing marks at its ends.
std::string CleanName(std::string name) {
    name = text::Trim(text::Collapse(name));
    while (!name.empty() &&
           (name.back() == ':' || name.back() == '.' || name.back() == ',' || name.back() == ';')) {
        name.pop_back();
    }
    return text::Trim(name);
}

bool IsBoldType(int32_t type) {
    return type == kBold || type == kSmallBold || type == kBoldRed;
}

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
        const bool separated = e > buttonElement + 1 && page.Elements()[e - 1].rowEnd;
        if (name.empty() && blank) {
            continue;
        }
        if (name.empty()) {
            bold = IsBoldType(type);
        }
        if (bold) {
            if (!blank && !IsBoldType(type) && type != kItalic) {
                break;
            }
            name += (separated ? " " : "") + el.text;
            if (IsBoldType(type) && EndsAName(el.text)) {
                break;
            }
            continue;
        }
        name += (separated ? " " : "") + el.text;
        const size_t stop = name.find_first_of(".:!?");
        if (stop != std::string::npos || name.size() > 80) {
            return CleanName(name.substr(0, std::min<size_t>(stop, 80)));
        }
    }
    return CleanName(name);
}

std::string Fixed(double v, int digits) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", digits, v);
    return buf;
}

}  // namespace

const GuideButton* GuideIndex::Find(const std::string& code) const {
    for (const GuideButton& b : buttons) {
        if (b.code == code) {
            return &b;
        }
    }
    return nullptr;
}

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
            index.buttons.push_back({button.answerCode, name,
                                     b < lines.button.size() ? lines.button[b] : 0,
                                     RuleNameAfter(page, button.element), false});
        }
        for (const HtfLink& l : page.Links()) {
            const std::string stem = UpToFirstDot(l.target);
            if (l.opensPicture) {
                index.pictures.insert(text::Lower(l.target));
            } else if (!stem.empty() && stem.back() == 'x') {
                chartLinkWords.emplace(text::Lower(stem),
                                       CleanName(page.Elements()[l.element].text));
            }
        }
    }
    for (const std::string& file : DataFiles(files, ".btn")) {
        const std::string stem = UpToFirstDot(file);
        if (files.Find("Items\\data\\" + stem + ".dib")) {
            index.charts.push_back(stem);
        }
        const std::string bytes = ReadAll(files, "Items\\data\\" + file).value_or("");
        TextFileReader reader(bytes);
        const auto words = chartLinkWords.find(text::Lower(stem));
        const std::vector<AnswerButtonRecord> buttons = ReadChartButtons(reader);
        for (size_t i = 0; i < buttons.size(); ++i) {
            index.buttons.push_back({buttons[i].answerCode, "data\\" + file, int(3 * i + 1),
                                     words == chartLinkWords.end() ? "" : words->second, true});
        }
    }
    if (auto reward = ReadAll(files, "Items\\GLF\\reward.dat")) {
        for (const RewardEntry& e : ReadRewardWordList(*reward).entries) {
            if (e.hasComma && !text::Trim(e.correct).empty() && !e.misspelling.empty()) {
                ++index.rewardPairs;
            }
        }
    }
    return index;
}

int CountSyllables(const std::string& word) {
    std::string w;
    for (char c : text::Lower(word)) {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            w += c;
        }
    }
    if (w.empty()) {
        return 0;
    }
    if (w.size() <= 3) {
        return 1;
    }
    auto vowel = [&](size_t i) {
        const char c = w[i];
        return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || (c == 'y' && i > 0);
    };
    int groups = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        if (vowel(i) && (i == 0 || !vowel(i - 1))) {
            ++groups;
        }
    }
    const size_t n = w.size();
    // A silent e at the end ("make"), and -es, -ed that add no syllable
    // ("makes", "jumped"); but "table", "wanted", "boxes" keep theirs.
    if (w[n - 1] == 'e' && !(w[n - 2] == 'l' && !vowel(n - 3))) {
        --groups;
    } else if (n > 3 && w[n - 1] == 'd' && w[n - 2] == 'e' && w[n - 3] != 't' && w[n - 3] != 'd') {
        --groups;
    } else if (n > 3 && w[n - 1] == 's' && w[n - 2] == 'e' &&
               std::string("sxzhc").find(w[n - 3]) == std::string::npos) {
        --groups;
    }
    return std::max(groups, 1);
}

Readability MeasureReadability(const std::string& gameText) {
    Readability r;
    for (const TextWord& w : WordsOf(gameText)) {
        ++r.words;
        r.syllables += CountSyllables(w.word);
    }
    // A sentence ends at a run of . ! ? that a blank, a quotation mark or the
    // end of a paragraph follows.
    for (size_t i = 0; i < gameText.size(); ++i) {
        const char c = gameText[i];
        if (c != '.' && c != '!' && c != '?') {
            continue;
        }
        size_t j = i + 1;
        while (j < gameText.size() &&
               (gameText[j] == '.' || gameText[j] == '!' || gameText[j] == '?' ||
                gameText[j] == '"' || gameText[j] == '\x94' || gameText[j] == '\'' ||
                gameText[j] == '\x92' || gameText[j] == ')')) {
            ++j;
        }
        if (j >= gameText.size() || text::IsBlank(gameText[j])) {
            ++r.sentences;
        }
        i = j - 1;
    }
    if (r.words > 0) {
        const int sentences = std::max(r.sentences, 1);
        r.grade = 0.39 * double(r.words) / sentences + 11.8 * double(r.syllables) / r.words - 15.59;
    }
    return r;
}

ContentReport BuildContentReport(const fs::path& items) {
    ContentReport report;
    std::error_code ec;
    if (!fs::is_directory(items, ec)) {
        report.problem = "there is no folder " + items.string();
        return report;
    }
    ProgramFolder folder(items);
    const FileLookup files(folder.Root());
    auto catalogue = StoryCatalogue::Load(files, "Items\\game.dat");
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
        for (size_t l = 0; l < std::size(kLevels) && story.problem.empty(); ++l) {
            story.problem = rig.StartStory(entry.stem, kLevels[l]);
            story.levels[l] = CountFields(rig.story, true);
            if (kLevels[l] != kIntermediate) {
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
            rig.StartStory(entry.stem, kIntermediate, false);
            story.reading = MeasureReadability(CorrectedText(rig.story));
        }
        used.insert(story.codes.begin(), story.codes.end());
        report.stories.push_back(std::move(story));
    }
    std::set<std::string> listed;
    for (const GuideButton& b : report.guide.buttons) {
        if (!used.count(b.code) && listed.insert(b.code).second) {
            report.unusedRules.push_back(b.code);
        }
    }
    return report;
}

namespace {

// The error-list lines in the order the report shows them.
struct Column {
    size_t line;
    const char* name;
};
constexpr Column kColumns[] = {
    {kCapitalizationLine, "capitalization"},
    {kContentLine, "content"},
    {kGrammarLine, "grammar"},
    {kUsageLine, "usage"},
    {kPunctuationLine, "punctuation"},
    {kVocabularyLine, "vocabulary"},
    {kErrorlessLine, "errorless"},
    {kTotalLine, "errors"},
};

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
    char line[256];
    int n = 0;
    for (const StoryReport& s : report.stories) {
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
        out += "                 Cap Con Gra Use Pun Voc  EL  All\n";
        for (size_t l = 0; l < 3; ++l) {
            const ErrorListCounts& c = s.levels[l];
            std::snprintf(line, sizeof line, "   %-13s %4d%4d%4d%4d%4d%4d%4d%5d\n", kLevelNames[l],
                          c[kCapitalizationLine], c[kContentLine], c[kGrammarLine], c[kUsageLine],
                          c[kPunctuationLine], c[kVocabularyLine], c[kErrorlessLine],
                          c[kTotalLine]);
            out += line;
        }
    }
    const GuideIndex& g = report.guide;
    out += "\nGuide: " + std::to_string(DistinctRules(g)) + " rules, " +
           std::to_string(g.charts.size()) + " rule charts, " + std::to_string(g.pictures.size()) +
           " rule pictures, " + std::to_string(g.rewardPairs) + " reward pairs\n";
    std::set<std::string> listed;
    for (const GuideButton& b : g.buttons) {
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
        j.Field("problem", report.problem);
    }
    j.Key("stories").BeginArray();
    for (const StoryReport& s : report.stories) {
        j.BeginObject().Field("title", s.title).Field("stem", s.stem);
        if (!s.problem.empty()) {
            j.Field("problem", s.problem).EndObject();
            continue;
        }
        j.Key("readingGrade").Decimal(s.reading.grade, 2);
        j.Field("words", s.reading.words).Field("sentences", s.reading.sentences);
        j.Key("levels").BeginObject();
        for (size_t l = 0; l < 3; ++l) {
            std::string key = kLevelNames[l];
            key[0] = char(std::tolower(static_cast<unsigned char>(key[0])));
            j.Key(key).BeginObject();
            for (const Column& c : kColumns) {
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

namespace {

std::string Html(const std::string& gameText) {
    return EscapeHtml(Cp1252ToUtf8(gameText));
}

const char* CategoryName(const std::string& code) {
    const Category* category = AnswerCode(code).ErrorCategory();
    return category ? category->title : "";
}

struct KeyEntry {
    const StoryField* field;
    std::string levels;
};

const char* const kStyle = R"css(
body { font-family: Georgia, "Times New Roman", serif; margin: 2em; color: #111; }
h1 { font-size: 1.6em; }
h2 { margin-top: 2em; border-bottom: 1px solid #999; }
.about { color: #444; }
.story p { line-height: 1.7; }
.err { background: #fff3c4; border-bottom: 2px solid #c60; }
.err sup { color: #c60; font-weight: bold; }
table { border-collapse: collapse; width: 100%; margin-top: 1em; }
th, td { border: 1px solid #aaa; padding: 0.25em 0.5em; text-align: left; vertical-align: top; }
th { background: #eee; }
del { color: #a00; }
@media print { h2 { break-before: page; } h2.first { break-before: auto; } .err { background: none; } }
)css";

}  // namespace

std::string AnswerKeyHtml(const fs::path& items, std::string* problem) {
    std::error_code ec;
    if (!fs::is_directory(items, ec)) {
        *problem = "there is no folder " + items.string();
        return {};
    }
    ProgramFolder folder(items);
    const FileLookup files(folder.Root());
    auto catalogue = StoryCatalogue::Load(files, "Items\\game.dat");
    if (!catalogue) {
        *problem = "the story catalogue game.dat cannot be read";
        return {};
    }
    const std::string prefix = catalogue->codePrefix;
    const GuideIndex guide = ReadGuide(files, prefix);
    std::string out =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<title>Answer key</title>\n<style>" +
        std::string(kStyle) +
        "</style>\n</head>\n<body>\n<h1>Answer key</h1>\n"
        "<p class=\"about\">Every story with its errors marked and numbered; the table below "
        "each story gives the correction and the rule each error breaks. Reading grades are "
        "Flesch-Kincaid grades of the corrected story.</p>\n";
    bool first = true;
    for (const StoryEntry& entry : catalogue->stories) {
        PlayRig beginning(files, prefix);
        PlayRig rig(files, prefix);
        const std::string failed = rig.StartStory(entry.stem, kIntermediate, false);
        out += std::string("<h2") + (first ? " class=\"first\"" : "") + ">" + Html(entry.title) +
               "</h2>\n";
        first = false;
        if (!failed.empty()) {
            out += "<p class=\"about\">This story cannot be read: " + Html(failed) + "</p>\n";
            continue;
        }
        const Readability reading = MeasureReadability(CorrectedText(rig.story));
        // Errors of the Beginning version, to tell which levels show each.
        std::set<std::pair<std::string, std::string>> atBeginning;
        if (beginning.StartStory(entry.stem, kBeginning, false).empty()) {
            for (const auto& f : beginning.story.Fields()) {
                if (f->active) {
                    atBeginning.insert({f->code, FieldWords(*f, false)});
                }
            }
        }
        std::set<std::pair<std::string, std::string>> inFull;
        for (const auto& f : rig.story.Fields()) {
            inFull.insert({f->code, FieldWords(*f, false)});
        }
        std::vector<KeyEntry> entries;
        std::string body;
        for (const StoryPieceParagraph& p : StoryPieces(rig.story)) {
            std::string para;
            for (const StoryPiece& piece : p) {
                if (!piece.field) {
                    para += Html(piece.text);
                    continue;
                }
                const StoryField& f = *piece.field;
                if (AnswerCode(f.code).Errorless()) {
                    para += Html(FieldWords(f, false)) + " ";
                    continue;
                }
                if (f.segments.empty()) {
                    continue;
                }
                std::string marks;
                for (const StoryField* one : {static_cast<const StoryField*>(f.inner), &f}) {
                    if (!one) {
                        continue;
                    }
                    std::string levels = "all levels";
                    if (AnswerCode(one->code).Content()) {
                        levels = "Intermediate and Advanced";
                    } else if (!atBeginning.count({one->code, FieldWords(*one, false)})) {
                        levels = "not at Beginning";
                    }
                    entries.push_back({one, levels});
                    marks += (marks.empty() ? "" : ",") + std::to_string(entries.size());
                }
                const std::string& last = f.segments.back().uncorrectedText;
                para += "<span class=\"err\">" + Html(FieldWords(f, false)) + "<sup>" + marks +
                        "</sup></span>" + (!last.empty() && last.back() == ' ' ? " " : "");
            }
            body += "<p>" + para + "</p>\n";
        }
        // Errors that only the Beginning version has are listed after the
        // others; the text above does not show them.
        for (const auto& f : beginning.story.Fields()) {
            if (f->active && !AnswerCode(f->code).Errorless() &&
                !inFull.count({f->code, FieldWords(*f, false)})) {
                entries.push_back({f.get(), "only at Beginning"});
            }
        }
        out += "<p class=\"about\">Reading grade " + Fixed(reading.grade, 1) + " &middot; " +
               std::to_string(reading.words) + " words &middot; " + std::to_string(entries.size()) +
               " errors</p>\n";
        out += "<div class=\"story\">\n" + body + "</div>\n";
        out +=
            "<table>\n<tr><th>#</th><th>Error</th><th>Correction</th><th>Rule</th>"
            "<th>Levels</th></tr>\n";
        for (size_t i = 0; i < entries.size(); ++i) {
            const StoryField& f = *entries[i].field;
            const GuideButton* button = guide.Find(f.code);
            std::string rule = CategoryName(f.code);
            if (button && !button->ruleName.empty()) {
                rule += ": " + button->ruleName;
            }
            std::string code =
                f.code.size() > prefix.size() ? f.code.substr(prefix.size()) : f.code;
            out += "<tr><td>" + std::to_string(i + 1) + "</td><td><del>" +
                   Html(FieldWords(f, false)) + "</del></td><td>" + Html(FieldWords(f, true)) +
                   "</td><td>" + Html(rule) + " (" + Html(code) + ")</td><td>" + entries[i].levels +
                   "</td></tr>\n";
        }
        out += "</table>\n";
    }
    out += "</body>\n</html>\n";
    return out;
}

}  // namespace ink::content
