/*
 * Checks the guide: its required pages, each page's row widths, links and answer buttons, the rule
 * charts with their pictures and rows files, and the rules no story uses. CheckPages maps a page
 * once and hands the same layout and line lists to its checks, which match them by index to name a
 * source line. Pages and charts both send button codes through CheckButtonCode, and links lead on
 * to the picture, chart and caption checks. CheckRulesUsed depends on usedCodes_, stories_ and
 * guide_ being filled before it runs.
 */
#include "tools/content/LintContext.h"

#include <algorithm>

#include "game/AnswerCode.h"
#include "game/RuleChart.h"
#include "platform/TextFile.h"
#include "tools/content/ChartRows.h"
#include "tools/content/ContentReport.h"
#include "tools/content/HtfLineMap.h"
#include "tools/content/LineWidths.h"
#include "tools/content/ProgramFolder.h"
#include "tools/content/Spelling.h"
#include "tools/content/TextHelpers.h"

namespace ink::content::lint {

namespace {

// Counted after the trailing blanks are trimmed: 126 characters pass and 127 are reported.
constexpr size_t kCaptionChars = 126;
// Shared by pages and charts. As an index from 0 it names the first button too many, the 17th.
constexpr size_t kChartButtons = 16;

// The file name lacks the guide's prefix, and the second text completes the phrase "it holds".
// Both are bare pointers that own nothing, so the text must outlive the static list.
struct Topic {
    const char* file;
    const char* what;
};

// Each category's rules by digit, then the guide's other pages.
const std::vector<Topic>& Topics() {
    static const std::vector<Topic> topics = [] {
        std::vector<Topic> v;
        v.reserve(kCategories.size() + 3);
        for (const Category& c : kCategories) {
            v.push_back({c.rulePage, c.rulesWhat});
        }
        // Only the category pages are in the list at this point, so the three pages added next
        // keep their place at the end. The comparison goes through string_view, because comparing
        // the pointers would order addresses instead of names.
        std::sort(v.begin(), v.end(), [](const Topic& a, const Topic& b) {
            return std::string_view(a.file) < std::string_view(b.file);
        });
        v.insert(v.end(),
                 {{"7.htf", "the definitions (the Definitions button)"},
                  {"ind.htf", "the index of rule categories (the Index button)"},
                  {"9.htf",
                   "the hint page that the hints open first for errorless and content errors"}});
        return v;
    }();
    return topics;
}

}  // namespace

void Linter::CheckRowWidths(const std::string& name, const HtfPage& page, const HtfLines& lines,
                            FieldStates states) {
    for (const LineWidth& w : MeasureLines(page, states)) {
        // A line that ends exactly at the page width fits. A row whose field runs over several
        // lines is tested line by line, and each line that is too wide points to the element that
        // begins the row.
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
    // The names below are formed from the prefix, so without one there is nothing to look for.
    if (prefix_.empty()) {
        return;
    }
    for (const Topic& t : Topics()) {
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
        // FilesIn returns only names with the four-character ending, so the subtraction cannot
        // wrap.
        const std::string stem = file.substr(0, file.size() - 4);
        // Only the lower-case letter counts; a name with a capital X passes.
        if (stem.find('x') != std::string::npos) {
            Add(name, 0,
                "the guide opens a page whose name holds a lower-case x as a rule chart, so "
                "this page can never be shown",
                "rename it without an x");
        }
        // Bytes that cannot be read are treated as an empty page, so the loop goes on to the next
        // file.
        MappedPage mapped(files_, prefix_, name, Bytes(name).value_or(""));
        // The widest state is used because a row must fit whether its fields are shown corrected
        // or not.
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
        // This is the first full stop of the whole target, folder included.
        const size_t dot = target.find('.');
        if (link.opensPicture) {
            CheckPictureFile(targetName, line, name, "the rule picture");
            // The caption shares the picture's stem: "comma.dib" needs "comma.dat" beside it.
            CheckCaption("data\\" + UpToFirstDot(target) + ".dat", name, line);
        } else if (dot != std::string::npos && dot > 0 && target[dot - 1] == 'x') {
            // An x right before the full stop marks a chart, and the target is then used unchanged
            // as the picture's name. The test for dot > 0 keeps the index from wrapping on a
            // target that begins with a full stop.
            CheckChartReference(target, name, line);
        } else {
            const size_t slash = target.rfind('\\');
            const std::string file = slash == std::string::npos ? target : target.substr(slash + 1);
            // An x elsewhere in the file name also means a chart, but the picture's name is made
            // from the stem: "1x2.htf" leads to "1x2.dib". Only the part after the last backslash
            // is searched, so an x in a folder's name does not count.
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
    // The button file is looked for whatever becomes of the picture, so a chart lacking both gives
    // two findings.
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
        // A missing caption is reported at the link that needs it, while a bad one is reported in
        // the caption file itself.
        Add(referrer, line, "the rule picture has no caption file " + Shown(caption),
            "write the picture's caption on its first line");
        return;
    }
    TextFileReader reader(*bytes);
    auto first = reader.ReadWholeLine();
    // An empty file gives no line at all and ends up as the same empty text as a blank first line.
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
        // Equality, not "at least", gives one finding at the 17th button instead of one for each
        // button from there on.
        if (i == kChartButtons) {
            Add(name, line,
                "the page has more than 16 answer buttons; the game ignores presses of the "
                "17th and later",
                "move some rules to a page of their own");
        }
        // Each button is compared only with its neighbour, so three on one row are reported at the
        // second and the third.
        if (i > 0 && page.AnswerButtons()[i - 1].scrollLine == b.scrollLine) {
            Add(name, line,
                "the button shares a row with the one before it, and the game shows only "
                "one button per row",
                "give each rule with a button a row of its own");
        }
        CheckButtonCode(name, line, b.answerCode);
        // emplace keeps the entry already there, so each later copy is reported with the line of
        // the first.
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
    // The second pass walks elements, not button records: rowStart is the first element of the
    // current row, and button counts the buttons passed so far, to index the line list, which is
    // in the same order.
    size_t rowStart = 0;
    for (size_t e = 0; e < page.Elements().size(); ++e) {
        const HtfElement& el = page.Elements()[e];
        if (EffectiveType(el.type) == kAnswerButton) {
            bool clear = true;
            for (size_t k = rowStart; k < e; ++k) {
                const int32_t t = EffectiveType(page.Elements()[k].type);
                // Elements with empty text may stand before the button. Fields and other buttons
                // may not, even when their own element text is empty.
                clear = clear && page.Elements()[k].text.empty() && t != kAnswerButton &&
                        t != kField && t != kInnerField;
            }
            if (!clear) {
                const int line = button < lines.button.size() ? lines.button[button] : 0;
                Add(name, line,
                    "the button does not begin its row, so the text before it lies under it",
                    "begin the row with the button");
            }
            // Counted whether or not the button was reported; skipping one would shift the line
            // numbers of those after it.
            ++button;
        }
        // Done after the button test, because the element that carries the row end still belongs
        // to the row it closes.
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
    // rfind with position 0 matches at the start only, so a prefix found further on does not
    // count.
    if (code.rfind(prefix_, 0) != 0 || !answer.ErrorCategory() ||
        answer.Dot() == std::string::npos) {
        Add(name, line,
            "the button's code " + Quote(code) +
                " can answer no field: field codes are the "
                "prefix " +
                Quote(prefix_) + ", a category digit 1 to 6, a full stop and the rule",
            "write the rule's code");
    } else if (const std::string shape = CodeShapeProblem(code); !shape.empty()) {
        // The shape is judged only once the category is known to be valid, since the suggested
        // code is built from its digit: digit 3 gives the prefix followed by "3.1".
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
        // Stays not ok when the picture is missing, which turns off the placement test below:
        // there is no size to compare with.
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
        // The file is read twice: as plain lines, to see which are absent or hold no number, and
        // then through ReadChartButtons, for the buttons themselves.
        TextFileReader raw(bytes);
        std::vector<std::string> lines;
        while (auto line = raw.ReadLine(2048)) {
            lines.push_back(DropTrailingBreak(*line));
        }
        // Seven lines leave a remainder of 1, a code without x and y; eight leave 2, a code and x
        // without y.
        if (lines.size() % 3 != 0) {
            Add(name, int(lines.size()),
                "the last button lacks its " +
                    std::string(lines.size() % 3 == 1 ? "x and y" : "y") + " line",
                "give every button three lines: its code, x and y");
        }
        TextFileReader reader(bytes);
        const std::vector<AnswerButtonRecord> buttons = ReadChartButtons(reader);
        if (buttons.size() > kChartButtons) {
            // The code line of the 17th button: 3 * 16 + 1 = 49.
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
                // Index "at" counts from 0, hence the + 1 in the report. Lines past the end are
                // passed over here, as the count above has reported them.
                if (at < lines.size() && !HasDigits(lines[at])) {
                    Add(name, int(at) + 1, "the coordinate holds no number and reads as 0",
                        "write the number of pixels");
                }
            }
            // A button may touch the edge: at 35 pixels wide on a picture of 200, x = 165 fits and
            // x = 166 does not.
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
        // The map holds each code once, so a code with two buttons needs only one row.
        CheckChartRows(name, "data\\" + UpToFirstDot(file) + kChartRowsExtension, codes);
    }
}

// The rows file names the chart's rules for the answer key: a row for
// each button, and none for a button the chart lacks.
void Linter::CheckChartRows(const std::string& chart, const std::string& name,
                            const std::map<std::string, int>& buttons) {
    const std::optional<std::string> bytes = Bytes(name);
    // A chart may do without a rows file, so its absence is no finding.
    if (!bytes) {
        return;
    }
    std::set<std::string> named;
    const std::vector<ChartRow> rows = ReadChartRows(*bytes);
    for (size_t i = 0; i < rows.size(); ++i) {
        // Noted before the row is judged, so a row with an empty name still counts as the button's
        // row and does not bring a second finding below.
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
            // The row is what is absent, so the finding has no line of its own to point to.
            Add(name, 0,
                "the chart's button " + Quote(code) +
                    " has no row, so the answer key names it only by its chart",
                "add three lines for it: its code, its name and its sentence");
        }
    }
}

void Linter::CheckRulesUsed() {
    // With no stories every rule would count as unused, and the report would fill with findings
    // that say nothing about the guide.
    if (stories_.empty()) {
        return;
    }
    for (const GuideButton& b : guide_.buttons) {
        // Codes are compared as exact text, so a story's code must match the button's character
        // for character to count as a use.
        if (!usedCodes_.count(b.code)) {
            Add(b.file, b.line, "no story uses the rule " + Quote(b.code),
                "plant an error with this code in a story, or take the rule out of the "
                "guide");
        }
    }
}

}  // namespace ink::content::lint
