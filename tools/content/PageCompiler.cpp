/*
 * Sets a parsed page into rows of HTF records and checks that the result fits. CompilePage feeds
 * the blocks to one PageSetter, whose pen position, indent and clearance below a button carry over
 * from block to block, so the blocks must come in page order. Records() moves the rows out and is
 * called after the last block. If nothing was reported, the records are written as HTF, loaded
 * again and measured against the same right edge the setter wrapped at.
 */
#include "tools/content/PageCompiler.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "tools/content/HtfWriter.h"

namespace ink::content {
namespace {

constexpr int32_t kMargin = 5;
constexpr int32_t kButtonRoom = 40;  // the layout leaves this much for a button
constexpr size_t kMaxButtons = 16;   // presses reach the buttons 104 to 119

// A piece of a row: text in the style of one run.
struct Piece {
    std::string text;
    size_t run = 0;
};

// Text between two blanks; the blank before it belongs to run blankRun.
struct Group {
    std::vector<Piece> pieces;
    size_t blankRun = 0;
};

// Builds each row in the order BeginRow, Add, EndRow. The metrics, file name and diagnostics are
// held by reference and must outlive the setter.
class PageSetter {
public:
    PageSetter(const GameMetrics& metrics, int32_t rightEdge, const std::string& file,
               Diagnostics& d)
        : m_(metrics), right_(rightEdge), file_(file), d_(d) {}

    void Block(const PageBlock& b) {
        // No gap goes above the first row of the page. This gap also counts towards the clearance
        // tested below, so a blank line after a button rule is not made up for twice.
        if (b.afterBlankLine && !records_.empty()) {
            Gap(kHalfSpace);
        }
        // Each gap lowers clearance_ through EndRow, which ends the loop as long as half a body
        // row is at least one pixel. With a body height of 12, a one-row button rule leaves 18 -
        // 12 = 6, and one gap of 6 clears it.
        while (clearance_ > 0) {
            Gap(kHalfSpace);
        }
        switch (b.kind) {
            case PageBlockKind::Gap:
                Gap(b.type);
                break;
            case PageBlockKind::Heading:
            case PageBlockKind::Paragraph:
                Paragraph(b);
                break;
        }
    }

    std::vector<RecordOut> Records() { return std::move(records_); }

private:
    int32_t HeightOf(int32_t type) const {
        const HtfPage& p = m_.Page();
        switch (type) {
            case kHeading:
            case kHeadingLink:
                return p.Metrics().headingHeight;
            case kSmallBold:
            case kSmall:
            case kSmall2:
                return p.Metrics().smallHeight;
            case kLargeHeading:
                return p.Metrics().largeHeight;
            case kMediumHeading:
                return p.Metrics().mediumHeight;
            case kIndent:
                return 0;
            case kHalfSmallSpace:
                return p.Metrics().smallHeight / 2;
            case kHalfSpace:
                return p.Metrics().bodyHeight / 2;
            default:
                return p.Metrics().bodyHeight;
        }
    }

    const Font& FontOf(int32_t type) const {
        const HtfPage::Fonts& f = m_.Fonts();
        switch (type) {
            case kHeading:
            case kHeadingLink:
                return *f.heading;
            case kBold:
            case kBoldRed:
                return *f.bold;
            case kSmallBold:
                return *f.smallBold;
            case kItalic:
                return *f.italic;
            case kSmall:
            case kSmall2:
                return *f.small;
            case kLargeHeading:
                return *f.large;
            case kMediumHeading:
                return *f.medium;
            default:
                // Red beside small text is drawn smaller; the body font is
                // the wider of the two.
                return *f.body;
        }
    }

    void BeginRow() {
        // A rule's indent is closed at the start of the next row, whatever block that row belongs
        // to; a rule that ends the page gets no closing record. This runs before x_ is set, since
        // it moves leftMargin_ back.
        if (closeIndent_) {
            records_.push_back(Record("", kIndent, 0));
            closeIndent_ = false;
            leftMargin_ = kMargin;
        }
        rowHeight_ = 0;
        x_ = leftMargin_;
        textX_ = x_;
    }

    void EndRow() {
        // Needs at least one record in the row, or the mark would land on the row before.
        records_.back().rowEnd = 1;
        blockHeight_ += rowHeight_;
        clearance_ -= rowHeight_;
    }

    void Add(RecordOut r) {
        rowHeight_ = std::max(rowHeight_, HeightOf(r.type));
        records_.push_back(std::move(r));
    }

    void Gap(int32_t type) {
        BeginRow();
        Add(Record(" ", type, 0));
        EndRow();
    }

    std::vector<Group> Groups(const std::vector<PageRun>& runs) const {
        // A word may cross runs: "see " followed by bold "rule" and plain "." gives the groups
        // "see" and "rule" + ".", so the full stop cannot be parted from its word at a row's end.
        // Several blanks count as one, that of the last run to hold one.
        std::vector<Group> groups;
        Group current;
        bool started = false;
        for (size_t r = 0; r < runs.size(); ++r) {
            for (char c : runs[r].text) {
                if (c == ' ') {
                    if (started) {
                        groups.push_back(std::move(current));
                        current = {};
                        started = false;
                    }
                    current.blankRun = r;
                } else {
                    if (!current.pieces.empty() && current.pieces.back().run == r) {
                        current.pieces.back().text += c;
                    } else {
                        current.pieces.push_back({std::string(1, c), r});
                    }
                    started = true;
                }
            }
        }
        if (started) {
            groups.push_back(std::move(current));
        }
        return groups;
    }

    void Paragraph(const PageBlock& b) {
        runs_ = &b.runs;
        blockHeight_ = 0;
        BeginRow();
        const bool indents = !b.runs.empty() && (!b.button.empty() || !b.lead.empty());
        if (!b.button.empty()) {
            RecordOut button = Record("", kAnswerButton, 0);
            button.answerCode = b.button;
            Add(std::move(button));
            x_ += kButtonRoom;
            ++buttons_;
            if (buttons_ == kMaxButtons + 1) {
                d_.Add(file_, b.pos,
                       "a page holds at most 16 answer buttons: the game ignores presses of the "
                       "17th and later; put some rules on a page of their own");
            }
            // emplace keeps the first entry, so a third button with the same code is also reported
            // against the first line.
            auto [it, fresh] = buttonLines_.emplace(b.button, b.pos.line);
            if (!fresh) {
                d_.Add(file_, b.pos,
                       "the page has a button for " + Quote(b.button) + " already (line " +
                           std::to_string(it->second) + "); the game only flashes the first");
            }
        }
        if (!b.lead.empty()) {
            const std::string lead = b.lead + " ";
            Add(Record(lead, kText, 0));
            x_ += m_.Width(FontOf(kText), lead);
        }
        // Later rows start where the text of the first one does: after a button that is 5 + 40 =
        // 45, plus the lead's width if there is one. A button without text needs no indent.
        if (indents) {
            Add(Record("", kIndent, 0));
            leftMargin_ = x_;
        }
        textX_ = x_;
        const std::vector<Group> groups = Groups(b.runs);
        std::vector<Piece> row;
        bool rowHasText = false;
        for (const Group& g : groups) {
            int32_t width = 0;
            for (const Piece& p : g.pieces) {
                width += m_.Width(FontOf(Run(p.run).type), p.text);
            }
            const int32_t blank = m_.Width(FontOf(Run(g.blankRun).type), " ");
            // The blank counts only if the group stays on this row; a wrap drops it. With right_
            // 300, x_ 280 and a blank of 4, a group 16 wide ends at 300 and stays, while one of 17
            // wraps.
            if (rowHasText && x_ + blank + width > right_) {
                Flush(row);
                EndRow();
                BeginRow();
                rowHasText = false;
            }
            if (rowHasText) {
                row.push_back({" ", g.blankRun});
                x_ += blank;
            }
            // By now the row holds no other text, so wrapping cannot help. The group is set all
            // the same, and the rest of the page still gets its checks.
            if (x_ + width > right_) {
                std::string words;
                for (const Piece& p : g.pieces) {
                    words += p.text;
                }
                d_.Add(file_, Run(g.pieces.front().run).pos,
                       "the text " + Quote(words) + " is too wide for a row of the page");
            }
            for (const Piece& p : g.pieces) {
                row.push_back(p);
            }
            x_ += width;
            rowHasText = true;
        }
        if (!row.empty()) {
            Flush(row);
        }
        EndRow();
        if (indents) {
            closeIndent_ = true;
        }
        if (!b.button.empty()) {
            // Replaces what EndRow counted down. Two rows of 13 give 18 - 26 = -8, and the next
            // block needs no gap.
            clearance_ = kButtonClearance - blockHeight_;
        }
    }

    const PageRun& Run(size_t r) const { return (*runs_)[r]; }

    // Writes a row's pieces as records, one per stretch of the same run.
    void Flush(std::vector<Piece>& row) {
        int32_t x = textX_;
        size_t i = 0;
        while (i < row.size()) {
            const PageRun& run = Run(row[i].run);
            std::string text;
            size_t j = i;
            // Compares run indexes, not types, so two links side by side keep their own targets.
            while (j < row.size() && row[j].run == row[i].run) {
                text += row[j].text;
                ++j;
            }
            const int32_t width = m_.Width(FontOf(run.type), text);
            RecordOut r = Record(text, run.type, 0);
            // A link that wraps gets one record per row, each with the target and its own span.
            // With textX_ 45, 60 pixels of text before it and a width of 30, the span is 105 to
            // 135.
            if (run.type == kLink || run.type == kHeadingLink || run.type == kPictureLink) {
                r.linkLeft = x;
                r.linkRight = x + width;
                r.target = run.target;
            }
            Add(std::move(r));
            x += width;
            i = j;
        }
        row.clear();
    }

    const GameMetrics& m_;
    int32_t right_;
    const std::string& file_;
    Diagnostics& d_;
    std::vector<RecordOut> records_;
    // Points into the block being set; valid only while Paragraph runs.
    const std::vector<PageRun>* runs_ = nullptr;
    int32_t x_ = kMargin;
    int32_t leftMargin_ = kMargin;
    bool closeIndent_ = false;
    int32_t rowHeight_ = 0;
    int32_t textX_ = kMargin;  // where the row's text begins
    int32_t blockHeight_ = 0;
    int32_t clearance_ = 0;
    size_t buttons_ = 0;
    std::map<std::string, int> buttonLines_;
};

}  // namespace

std::optional<CompiledPage> CompilePage(const PageSource& page, const GameMetrics& metrics,
                                        int32_t rightEdge, Diagnostics& d) {
    const size_t before = d.Size();
    PageSetter setter(metrics, rightEdge, page.file, d);
    for (const PageBlock& b : page.blocks) {
        setter.Block(b);
    }
    std::vector<RecordOut> records = setter.Records();
    if (d.Size() != before) {
        return std::nullopt;
    }
    CompiledPage out;
    out.name = page.name;
    out.htf = WriteHtf(page.title, records);

    // Read it back as the guide will.
    ScriptedMessages messages;
    FileLookup files{std::filesystem::path()};
    HtfPage loaded(messages, files);
    TextFileReader reader(out.htf);
    loaded.LoadWithoutLayout(reader, page.name + ".htf");
    // A second measure, taken from the loaded page and not from the setter's own sums. As in
    // Paragraph, a row may end exactly at rightEdge.
    for (const LineWidth& line : MeasureLines(loaded, FieldStates::AsLoaded)) {
        if (line.right > rightEdge) {
            d.Add(page.file, {},
                  "internal error: row " + std::to_string(line.row + 1) + " ends at x " +
                      std::to_string(line.right) + "; please report this page");
            return std::nullopt;
        }
    }
    return out;
}

}  // namespace ink::content
