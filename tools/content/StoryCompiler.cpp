/*
 * Sets a story in rows for the game's page, once for the main version and once for Beginning. For
 * each version a setter measures words and fields with the game's font metrics, breaks them into
 * rows and turns the rows into records. These are written as the page's text, which is then read
 * back for verification and has its errors counted. A field can show its wrong or its corrected
 * text, so rows are broken by the widest mix of states, while the stored positions come from two
 * plain layouts: all fields uncorrected and all corrected. Layout problems are reported without
 * stopping the work, and the version is dropped afterwards.
 */
#include "tools/content/StoryCompiler.h"

#include <algorithm>
#include <filesystem>

#include "game/AnswerCode.h"
#include "game/GameState.h"
#include "game/StoryPage.h"
#include "tools/content/HtfLineMap.h"
#include "tools/content/HtfWriter.h"
#include "tools/content/StoryReadBack.h"

namespace ink::content {

// Splits at blanks alone; several in a row, or blanks at the ends, give no empty words.
std::vector<std::string> SplitWords(const std::string& text) {
    std::vector<std::string> words;
    std::string current;
    for (char c : text) {
        if (c == ' ') {
            if (!current.empty()) {
                words.push_back(current);
            }
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) {
        words.push_back(current);
    }
    return words;
}

namespace {

constexpr int32_t kMargin = 5;

// A glued part of a paragraph: a word, or a field with whatever text
// touches it without a blank.
struct Piece {
    std::string word;
    std::shared_ptr<FieldText> field;
};
using Group = std::vector<Piece>;

// One word of a field's text: its width as the field shows it when every
// field of the story stands in the same state as this text, and its widest.
struct FieldWord {
    std::string text;
    // Differs from widest only in a word that holds the caret of an inner field.
    int32_t uniform = 0;
    int32_t widest = 0;
};

// A field set in the current paragraph, with a segment for each row it runs over. Its record is
// remembered by index because the list of records still grows while rows are emitted.
struct Placed {
    std::shared_ptr<FieldText> field;
    FieldOut out;    // the field, or the outer one of a pair
    FieldOut inner;  // the inner one of a pair
    size_t record = 0;
};

// A stretch of one row: plain text, or segment seg of the field at index placed in placed_. A
// field broken over three rows thus has three items but one entry there.
struct Item {
    std::string text;  // plain text when placed is negative
    int placed = -1;
    size_t seg = 0;
};

struct Line {
    std::vector<Item> items;
};

// Makes one version's records. Call Title first, then Gap and Paragraph for each paragraph, and
// Finish once at the end, since it moves the records out.
class StorySetter {
public:
    StorySetter(const GameMetrics& metrics, int32_t rightEdge, const std::string& file,
                Diagnostics& diagnostics)
        : m_(metrics), right_(rightEdge), file_(file), d_(diagnostics) {
        space_ = m_.BodyWidth(" ");
    }

    void Title(const std::string& title, int sourceLine) {
        line_of_ = sourceLine;
        // A long title runs over several heading rows.
        const Font& font = *m_.Fonts().heading;
        std::string row;
        for (const std::string& w : SplitWords(title)) {
            const std::string wider = row.empty() ? w : std::string(row).append(" ").append(w);
            // The test for an empty row lets a first word in whatever its width, so no empty
            // heading row is pushed.
            if (!row.empty() && kMargin + m_.Width(font, wider) > right_) {
                Push(Record(row, kHeading, 1), line_of_);
                row = w;
            } else {
                row = wider;
            }
        }
        if (!row.empty()) {
            if (kMargin + m_.Width(font, row) > right_) {
                Report({}, "the title's word " + Quote(row) + " is wider than the page");
            }
            Push(Record(row, kHeading, 1), line_of_);
        }
    }

    // A half line between paragraphs; its blank makes it a row of half the
    // body height in the drawing as well as for the scroll bar.
    void Gap(int sourceLine) { Push(Record(" ", kHalfSpace, 1), sourceLine); }

    // The rows and placed fields belong to one paragraph and are turned into records before the
    // next call clears them; records_ and order_ go on growing. pos stands in for the position of
    // reports and records that have none of their own.
    void Paragraph(const ResolvedParagraph& paragraph, SourcePos pos) {
        pos_ = pos;
        lines_.clear();
        line_ = {};
        placed_.clear();
        xWidest_ = xShown_ = xFixed_ = kMargin;
        for (const Group& g : Groups(paragraph)) {
            PlaceGroup(g);
        }
        if (!line_.items.empty()) {
            lines_.push_back(std::move(line_));
        }
        EmitRecords();
    }

    // The records, and in `sourceLines` the source line of each.
    std::vector<RecordOut> Finish(std::vector<int>& sourceLines) {
        // A field that ends its row takes its font from the record before;
        // a plain text record before it makes that the body font.
        std::vector<RecordOut> out;
        sourceLines.clear();
        for (size_t k = 0; k < records_.size(); ++k) {
            RecordOut& r = records_[k];
            const bool field = r.type == kField || r.type == kInnerField;
            if (field && r.rowEnd == 1) {
                const int32_t before = out.empty() ? -1 : out.back().type;
                // A paragraph that is a single field on one row follows the half-space record of
                // the gap, so it gets an empty text record in front. That record takes the field's
                // source line, which keeps the two lists equally long.
                if (before != kText && before != kField && before != kInnerField) {
                    out.push_back(Record("", kText, 0));
                    sourceLines.push_back(recordLines_[k]);
                }
            }
            out.push_back(std::move(r));
            sourceLines.push_back(recordLines_[k]);
        }
        return out;
    }

    // The fields in the order the loader lists them: an inner field before
    // its outer one.
    const std::vector<std::shared_ptr<FieldText>>& FieldOrder() const { return order_; }

private:
    void Push(RecordOut r, int sourceLine) {
        records_.push_back(std::move(r));
        recordLines_.push_back(sourceLine);
    }

    void Report(SourcePos pos, std::string message) {
        d_.Add(file_, pos.line ? pos : pos_, std::move(message));
    }

    // Cuts the paragraph at the blanks of its plain text; blanks inside a field do not cut. An
    // opening bracket, a field and "), and" give two groups: bracket, field and ")," together,
    // then "and".
    std::vector<Group> Groups(const ResolvedParagraph& paragraph) {
        std::vector<Group> groups;
        Group current;
        for (const ResolvedRun& run : paragraph) {
            if (run.field) {
                current.push_back({"", run.field});
                continue;
            }
            for (char c : run.text) {
                if (c == ' ') {
                    if (!current.empty()) {
                        groups.push_back(std::move(current));
                    }
                    current.clear();
                } else if (!current.empty() && !current.back().field) {
                    current.back().word += c;
                } else {
                    current.push_back({std::string(1, c), nullptr});
                }
            }
        }
        if (!current.empty()) {
            groups.push_back(std::move(current));
        }
        return groups;
    }

    int32_t InnerWidth(const FieldText& f, bool corrected) const {
        return f.inner ? m_.BodyWidth(corrected ? f.inner->correction : f.inner->shown) : 0;
    }
    int32_t InnerWidest(const FieldText& f) const {
        return std::max(InnerWidth(f, false), InnerWidth(f, true));
    }
    // A text of the field (with its caret where it has an inner field).
    FieldWord Measure(const FieldText& f, const std::string& text, bool corrected) const {
        // The caret is a placeholder and has no width of its own, but the returned text keeps it,
        // because InnerOf looks for it later. With 40 for the rest, 20 for the inner text shown
        // and 30 for its correction, the shown text is 60 uniform and 70 widest. Without an inner
        // field a caret is measured as text.
        std::string rest = text;
        const size_t caret = f.inner ? rest.find('^') : std::string::npos;
        int32_t inner = 0, innerWidest = 0;
        if (caret != std::string::npos) {
            rest.erase(caret, 1);
            inner = InnerWidth(f, corrected);
            innerWidest = InnerWidest(f);
        }
        const int32_t base = m_.BodyWidth(rest);
        return {text, base + inner, base + innerWidest};
    }
    std::vector<FieldWord> Words(const FieldText& f, bool corrected) const {
        std::vector<FieldWord> out;
        for (const std::string& w : SplitWords(corrected ? f.correction : f.shown)) {
            out.push_back(Measure(f, w, corrected));
        }
        return out;
    }
    int32_t FieldWidest(const FieldText& f) const {
        return std::max(Measure(f, f.shown, false).widest, Measure(f, f.correction, true).widest);
    }
    int32_t PieceWidest(const Piece& p) const {
        return p.field ? FieldWidest(*p.field) : m_.BodyWidth(p.word);
    }
    int32_t GroupWidest(const Group& g) const {
        int32_t w = 0;
        for (const Piece& p : g) {
            w += PieceWidest(p);
        }
        return w;
    }
    // A blank in either text is enough: "alot" with the correction "a lot" can break, and its
    // shown text then has an empty segment on the second row.
    static bool Splittable(const FieldText& f) {
        return f.shown.find(' ') != std::string::npos ||
               f.correction.find(' ') != std::string::npos;
    }

    // The row must hold something, since EmitRecords reads its last item.
    void NewLine() {
        lines_.push_back(std::move(line_));
        line_ = {};
        xWidest_ = xShown_ = xFixed_ = kMargin;
    }

    void AddText(const std::string& text) {
        const int32_t w = m_.BodyWidth(text);
        // Plain text that follows plain text joins it, so a run of words on a row becomes one
        // record.
        if (!line_.items.empty() && line_.items.back().placed < 0) {
            line_.items.back().text += text;
        } else {
            line_.items.push_back({text, -1, 0});
        }
        xWidest_ += w;
        xShown_ += w;
        xFixed_ += w;
    }

    // The blank between two groups; between two fields it joins the first.
    void AddSpace() {
        // After a field the blank goes into both texts of its last segment, whatever comes next.
        // Callers add it once they know that something follows on the row, so it does not end up
        // at a row's end.
        if (!line_.items.empty() && line_.items.back().placed >= 0) {
            Item& last = line_.items.back();
            SegmentOut& s = placed_[size_t(last.placed)].out.segments[last.seg];
            s.uncorrectedText += ' ';
            s.correctedText += ' ';
            s.uncorrectedRight += space_;
            s.correctedRight += space_;
            xWidest_ += space_;
            xShown_ += space_;
            xFixed_ += space_;
            return;
        }
        AddText(" ");
    }

    int NewPlaced(const std::shared_ptr<FieldText>& f) {
        Placed p;
        p.field = f;
        p.out.code = f->code;
        if (f->inner) {
            p.inner.code = f->inner->code;
        }
        placed_.push_back(std::move(p));
        return int(placed_.size()) - 1;
    }

    // Adds segment k of a placed field at the current positions.
    void AddSegment(int index, const std::vector<FieldWord>& shown, size_t shownFrom,
                    size_t shownCount, const std::vector<FieldWord>& fixed, size_t fixedFrom,
                    size_t fixedCount) {
        auto join = [&](const std::vector<FieldWord>& words, size_t from, size_t n,
                        int32_t& uniform, int32_t& widest) {
            std::string text;
            uniform = widest = 0;
            for (size_t k = from; k < from + n; ++k) {
                if (k > from) {
                    text += ' ';
                    uniform += space_;
                    widest += space_;
                }
                text += words[k].text;
                uniform += words[k].uniform;
                widest += words[k].widest;
            }
            return text;
        };
        // Both layouts are stored: the uncorrected edges start from xShown_ and the corrected ones
        // from xFixed_. A count of 0 gives an empty text with equal edges, for a text that has run
        // out of words before the other.
        Placed& p = placed_[size_t(index)];
        SegmentOut s;
        int32_t shownUniform = 0, shownWidest = 0, fixedUniform = 0, fixedWidest = 0;
        s.uncorrectedText = join(shown, shownFrom, shownCount, shownUniform, shownWidest);
        s.correctedText = join(fixed, fixedFrom, fixedCount, fixedUniform, fixedWidest);
        s.uncorrectedLeft = xShown_;
        s.uncorrectedRight = xShown_ + shownUniform;
        s.correctedLeft = xFixed_;
        s.correctedRight = xFixed_ + fixedUniform;
        line_.items.push_back({"", index, p.out.segments.size()});
        p.out.segments.push_back(std::move(s));
        xShown_ += shownUniform;
        xFixed_ += fixedUniform;
        xWidest_ += std::max(shownWidest, fixedWidest);
    }

    // Measures each whole text as if it were one word, blanks included, which gives a single
    // segment.
    void AddWholeField(const std::shared_ptr<FieldText>& f) {
        const int index = NewPlaced(f);
        const std::vector<FieldWord> shown{Measure(*f, f->shown, false)};
        const std::vector<FieldWord> fixed{Measure(*f, f->correction, true)};
        AddSegment(index, shown, 0, shown.size(), fixed, 0, fixed.size());
    }

    void AddPiece(const Piece& p) {
        if (p.field) {
            AddWholeField(p.field);
        } else {
            AddText(p.word);
        }
    }

    void PlaceWhole(const Group& g, bool withSpace) {
        if (withSpace) {
            AddSpace();
        }
        for (const Piece& p : g) {
            AddPiece(p);
        }
    }

    // How many of the words from `from` fit into `room`; the last word
    // carries what is glued after the field.
    size_t Fit(const std::vector<FieldWord>& words, size_t from, int32_t room,
               int32_t gluedAfter) const {
        // With words 30, 40 and 20 wide, a blank of 5 and a room of 80, the sums are 30, 75 and
        // 100, so two words fit. Text glued behind the field counts with the last word, as it has
        // to share that word's row. A negative room gives 0.
        int64_t width = 0;
        size_t n = 0;
        for (size_t k = from; k < words.size(); ++k) {
            int64_t w = words[k].widest + (k + 1 == words.size() ? gluedAfter : 0);
            if (n > 0) {
                w += space_;
            }
            if (width + w > room) {
                break;
            }
            width += w;
            ++n;
        }
        return n;
    }

    // Breaks a field of several words over rows, each row holding a segment
    // of both of its texts. Returns false, having placed nothing, when not
    // even one word of each text fits on the current row.
    bool PlaceSplit(const Group& g, size_t fieldAt) {
        const FieldText& f = *g[fieldAt].field;
        const bool withSpace = !line_.items.empty();
        int32_t before = withSpace ? space_ : 0;
        for (size_t k = 0; k < fieldAt; ++k) {
            before += PieceWidest(g[k]);
        }
        int32_t after = 0;
        for (size_t k = fieldAt + 1; k < g.size(); ++k) {
            after += PieceWidest(g[k]);
        }
        const std::vector<FieldWord> shown = Words(f, false);
        const std::vector<FieldWord> fixed = Words(f, true);
        const int32_t room = right_ - (xWidest_ + before);
        // The two texts are fitted separately, so a row may hold two words of one and three of the
        // other. Nothing is placed before both counts are known, which lets the caller try another
        // way after false.
        size_t nShown = Fit(shown, 0, room, after);
        size_t nFixed = Fit(fixed, 0, room, after);
        if (nShown == 0 || nFixed == 0) {
            return false;
        }
        if (withSpace) {
            AddSpace();
        }
        for (size_t k = 0; k < fieldAt; ++k) {
            AddPiece(g[k]);
        }
        const int index = NewPlaced(g[fieldAt].field);
        AddSegment(index, shown, 0, nShown, fixed, 0, nFixed);
        size_t iShown = nShown, iFixed = nFixed;
        // Runs until both texts are used up; every new row starts with the field's next segment.
        while (iShown < shown.size() || iFixed < fixed.size()) {
            NewLine();
            const int32_t full = right_ - kMargin;
            nShown = Fit(shown, iShown, full, after);
            nFixed = Fit(fixed, iFixed, full, after);
            if ((iShown < shown.size() && nShown == 0) || (iFixed < fixed.size() && nFixed == 0)) {
                const std::string& word = (iShown < shown.size() && nShown == 0)
                                              ? shown[iShown].text
                                              : fixed[iFixed].text;
                Report(f.pos, "the word " + Quote(word) + " is too wide for a row of the page");
                // Takes at least one word of a text that has some left, or the loop would not end.
                // The report already keeps this version from being written.
                nShown = std::max<size_t>(nShown, iShown < shown.size() ? 1 : 0);
                nFixed = std::max<size_t>(nFixed, iFixed < fixed.size() ? 1 : 0);
            }
            AddSegment(index, shown, iShown, nShown, fixed, iFixed, nFixed);
            iShown += nShown;
            iFixed += nFixed;
        }
        for (size_t k = fieldAt + 1; k < g.size(); ++k) {
            AddPiece(g[k]);
        }
        return true;
    }

    // Tries in this order: whole on the current row, split from the current row, whole on a new
    // row, split from a new row. Filling the current row thus goes before keeping a field
    // together. A group may reach exactly to the right edge.
    void PlaceGroup(const Group& g) {
        const int32_t width = GroupWidest(g);
        const bool lineEmpty = line_.items.empty();
        const int32_t space = lineEmpty ? 0 : space_;
        if (xWidest_ + space + width <= right_) {
            PlaceWhole(g, !lineEmpty);
            return;
        }
        // Breaks the first field that has a blank; other fields of the group stay whole.
        std::optional<size_t> split;
        for (size_t k = 0; k < g.size(); ++k) {
            if (g[k].field && Splittable(*g[k].field)) {
                split = k;
                break;
            }
        }
        if (split && !lineEmpty && PlaceSplit(g, *split)) {
            return;
        }
        if (!lineEmpty) {
            NewLine();
        }
        if (kMargin + width <= right_) {
            PlaceWhole(g, false);
            return;
        }
        if (split && PlaceSplit(g, *split)) {
            return;
        }
        std::string words;
        SourcePos at;
        for (const Piece& p : g) {
            words += p.field ? p.field->shown : p.word;
            if (p.field && at.line == 0) {
                at = p.field->pos;
            }
        }
        Report(at, "the text " + Quote(words) +
                       " is too wide for a row of the page; put a blank into it where it may "
                       "break");
        // Placed in spite of the report, so that the rest of the story is still set and checked.
        PlaceWhole(g, false);
    }

    void EmitRecords() {
        for (Line& line : lines_) {
            for (const Item& item : line.items) {
                if (item.placed < 0) {
                    Push(Record(item.text, kText, 0), pos_.line);
                } else if (item.seg == 0) {
                    // The first segment makes the field's record; later ones add none, since the
                    // record takes in all segments below.
                    Placed& p = placed_[size_t(item.placed)];
                    RecordOut r;
                    r.type = p.field->inner ? kInnerField : kField;
                    p.record = records_.size();
                    Push(std::move(r), p.field->pos.line ? p.field->pos.line : pos_.line);
                }
            }
            // A row that ends inside a broken field does not end the record. On the field's last
            // row, records_.back() is either the field's own record or the text set after it,
            // because no other record comes in between.
            const Item& last = line.items.back();
            const bool insideField =
                last.placed >= 0 && last.seg + 1 < placed_[size_t(last.placed)].out.segments.size();
            if (!insideField) {
                records_.back().rowEnd = 1;
            }
        }
        for (Placed& p : placed_) {
            RecordOut& r = records_[p.record];
            if (p.field->inner) {
                // In a pair, the record's main field is the inner one and the outer one goes
                // beside it. order_ follows the same order, inner first, and VerifyVersion is
                // given that list.
                r.field = InnerOf(p);
                r.outer = p.out;
                order_.push_back(p.field->inner);
            } else {
                r.field = p.out;
            }
            order_.push_back(p.field);
        }
    }

    // The inner field stands where the outer one's caret is.
    FieldOut InnerOf(const Placed& p) const {
        const FieldText& f = *p.field;
        FieldOut inner = p.inner;
        SegmentOut s;
        s.uncorrectedText = f.inner->shown;
        s.correctedText = f.inner->correction;
        // The two texts break separately, so their carets can lie in different segments and are
        // looked for one by one. If a segment starts at 25 and the text before its caret is 60
        // wide, the inner field starts at 85; with a width of 30 it ends at 115.
        for (const SegmentOut& outer : p.out.segments) {
            const size_t u = outer.uncorrectedText.find('^');
            if (u != std::string::npos) {
                s.uncorrectedLeft =
                    outer.uncorrectedLeft + m_.BodyWidth(outer.uncorrectedText.substr(0, u));
                s.uncorrectedRight = s.uncorrectedLeft + InnerWidth(f, false);
            }
            const size_t c = outer.correctedText.find('^');
            if (c != std::string::npos) {
                s.correctedLeft =
                    outer.correctedLeft + m_.BodyWidth(outer.correctedText.substr(0, c));
                s.correctedRight = s.correctedLeft + InnerWidth(f, true);
            }
        }
        inner.segments.push_back(std::move(s));
        return inner;
    }

    const GameMetrics& m_;
    int32_t right_;
    const std::string& file_;
    Diagnostics& d_;
    int32_t space_ = 0;
    SourcePos pos_;

    // Push fills this and recordLines_ together, so an index means the same record in both.
    std::vector<RecordOut> records_;
    std::vector<int> recordLines_;  // the source line of each record
    int line_of_ = 0;               // the title's
    std::vector<std::shared_ptr<FieldText>> order_;
    std::vector<Placed> placed_;
    std::vector<Line> lines_;
    Line line_;
    // The right end of the row so far in three cases. From 5, a field 30 wide when shown and 50
    // when corrected, then one of 40 and 20, bring xShown_ to 75 and xFixed_ to 75, but xWidest_
    // to 95: the first corrected and the second not. Breaking rows by this one keeps each mix
    // within the edge.
    int32_t xWidest_ = kMargin;
    int32_t xShown_ = kMargin;
    int32_t xFixed_ = kMargin;
};

std::optional<StoryVersionOut> CompileVersion(const StorySource& story, const StoryText& text,
                                              bool beginning, const StoryOptions& options,
                                              const GameMetrics& metrics, Diagnostics& d) {
    // Comparing counts catches layout reports from any paragraph, and leaves aside what was in the
    // diagnostics before.
    const size_t before = d.Size();
    StorySetter setter(metrics, options.rightEdge, story.file, d);
    setter.Title(story.title, story.titlePos.line);
    const std::vector<ResolvedParagraph> paragraphs = ResolveVersion(text, beginning);
    for (size_t i = 0; i < paragraphs.size(); ++i) {
        // The resolved paragraphs are matched with the source by index, so ResolveVersion has to
        // keep their number and order.
        setter.Gap(text.paragraphs[i].pos.line);
        setter.Paragraph(paragraphs[i], text.paragraphs[i].pos);
    }
    StoryVersionOut out;
    const std::vector<RecordOut> records = setter.Finish(out.recordLines);
    if (d.Size() != before) {
        return std::nullopt;
    }
    out.htf = WriteHtf(story.title, records);
    const char* name = beginning ? "Beginning" : "main";
    if (!VerifyVersion(out.htf, setter.FieldOrder(), options, story.file, name, d)) {
        return std::nullopt;
    }
    out.errorList = CountErrorList(out.htf, options.prefix);
    // Content errors are left out at Beginning level.
    const int32_t playable = beginning ? out.errorList[kTotalLine] - out.errorList[kContentLine]
                                       : out.errorList[kTotalLine];
    // With 6 errors, 2 of them content errors, Beginning has 4 to play. If all are content errors
    // it has 0 and the version is refused.
    if (playable <= 0) {
        d.Add(story.file, text.pos,
              std::string("the ") + name + " version has no error for the player to correct" +
                  (beginning ? " (content errors are left out at Beginning level)" : "") +
                  "; a story without errors can never be finished");
        return std::nullopt;
    }
    return out;
}

}  // namespace

int SourceLineOf(const StoryVersionOut& version, int htfLine) {
    if (htfLine <= 0) {
        return 0;
    }
    const HtfLines lines = MapHtfLines(version.htf);
    int line = 0;
    // The page's title line comes before the records.
    if (!version.recordLines.empty()) {
        line = version.recordLines.front();
    }
    for (size_t k = 0; k < lines.element.size() && k < version.recordLines.size(); ++k) {
        if (lines.element[k] > htfLine) {
            break;
        }
        line = version.recordLines[k];
    }
    return line;
}

std::optional<CompiledStory> CompileStory(const StorySource& story, const StoryOptions& options,
                                          const GameMetrics& metrics, Diagnostics& d) {
    auto main = CompileVersion(story, story.main, false, options, metrics, d);
    // Compiled even if the main version failed, so that one run reports the problems of both. A
    // story with no Beginning text of its own uses the main text, resolved for Beginning.
    auto beginning = CompileVersion(story, story.beginning ? *story.beginning : story.main, true,
                                    options, metrics, d);
    if (!main || !beginning) {
        return std::nullopt;
    }
    CompiledStory out;
    out.stem = story.stem;
    out.title = story.title;
    out.main = std::move(*main);
    out.beginning = std::move(*beginning);
    return out;
}

}  // namespace ink::content
