/*
 * Walks the page's records row by row to find where text, links, fields and buttons fall, and
 * fills the picture that the window is painted from. One walk, RunLayout, serves measuring,
 * placing and drawing, and its arguments decide what a pass does. A build first places the page
 * without pixels and keeps the walk's state at the start of the rows it reaches. Paint then has
 * PaintRowsAbove resume from those states as rows come into view. The kept states refer to records
 * by index, so a change of records needs a new build before the next painting.
 */
#include <algorithm>
#include <limits>

#include "hypertext/HtfPage.h"

namespace ink {
namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

}  // namespace

// Heights come from metrics_, so the fonts must exist first; the loader calls CreateFonts while
// the heading height is still 0. A code outside 0..19 counts as text and gets the body height. An
// indent gives 0, so it cannot make its row taller.
int32_t HtfPage::StyleHeight(int32_t type) const {
    switch (EffectiveType(type)) {
        case kHeading:
        case kHeadingLink:
            return metrics_.headingHeight;
        case kSmallBold:
        case kSmall:
        case kSmall2:
            return metrics_.smallHeight;
        case kLargeHeading:
            return metrics_.largeHeight;
        case kMediumHeading:
            return metrics_.mediumHeight;
        case kIndent:
            return 0;
        case kHalfSmallSpace:
            return metrics_.smallHeight / 2;
        case kHalfSpace:
            return metrics_.bodyHeight / 2;
        default:
            return metrics_.bodyHeight;
    }
}

// Sets the surface up for a type and returns the height that goes with it, so font and row height
// stay in step. What a style leaves unset stays as the record before left it, which makes the
// order of calls part of the result.
int32_t HtfPage::SelectStyle(Surface& dc, int32_t type) const {
    struct Style {
        bool setColor;
        Rgb color;
        std::shared_ptr<const Font> Fonts::*font;  // null keeps the current font
    };
    auto apply = [&](const Style& s) {
        if (s.setColor) {
            dc.SetTextColor(s.color);
        }
        if (s.font) {
            dc.SetFont(fonts_.*(s.font));
        }
    };
    switch (EffectiveType(type)) {
        case kHeading:
            apply({true, kBlack, &Fonts::heading});
            break;
        case kHeadingLink:
            apply({true, {0, 105, 0}, &Fonts::heading});
            break;
        case kBold:
            apply({true, kBlack, &Fonts::bold});
            break;
        case kSmallBold:
            apply({true, {0, 0, 100}, &Fonts::smallBold});
            break;
        case kBoldRed:
            apply({true, {155, 0, 0}, &Fonts::bold});
            break;
        case kItalic:
            apply({true, kBlack, &Fonts::italic});
            break;
        case kSmall:
        case kSmall2:
            apply({true, {0, 0, 100}, &Fonts::small});
            break;
        case kRed:
            apply({true, {155, 0, 0}, &Fonts::body});
            break;
        case kLargeHeading:
            apply({true, kBlack, &Fonts::large});
            break;
        case kMediumHeading:
            apply({true, kBlack, &Fonts::medium});
            break;
        case kLink:
            apply({true, {0, 155, 0}, &Fonts::body});
            break;
        case kField:
        case kInnerField:
            // The colour is left alone here: a field starts with the colour of whatever was
            // selected before it.
            apply({false, {}, &Fonts::body});
            break;
        case kIndent:
        case kHalfSmallSpace:
        case kHalfSpace:
            break;
        case kPictureLink:
            apply({true, {0, 205, 0}, &Fonts::body});
            break;
        default:  // AnswerButton, Text
            apply({true, kBlack, &Fonts::body});
            break;
    }
    return StyleHeight(type);
}

void HtfPage::MeasureDisplayLines(const LineMeasure& measure) const {
    // One pixel is enough, since this surface is used for measuring text and is not drawn on.
    auto dc = Surface::Create(1, 1);
    if (!dc || !measure.segmentWidths || !measure.lineEnd) {
        return;
    }
    // A measuring pass with lines given writes neither rows nor fields, and
    // the walk's own members are put back: the model stays as it was.
    HtfPage& self = const_cast<HtfPage&>(*this);
    const int32_t savedIndent = indentOn;
    const int32_t savedMargin = leftMargin;
    self.RunLayout(*dc, {}, false, PaintRange{}, &measure);
    self.indentOn = savedIndent;
    self.leftMargin = savedMargin;
}

void HtfPage::WalkText(const TextVisitor& visit) const {
    auto dc = Surface::Create(1, 1);
    if (!dc || !visit || elements.empty()) {
        return;
    }
    // A walk without drawing places fields where the last layout put them
    // and gives rows the heights they have; the walk's own members are put
    // back.
    HtfPage& self = const_cast<HtfPage&>(*this);
    const int32_t savedIndent = indentOn;
    const int32_t savedMargin = leftMargin;
    // While this pointer is set, the walk reports its text to the visitor. It points at the
    // caller's object, so it is cleared as soon as the walk ends; a later layout would otherwise
    // call through it.
    self.textVisitor_ = &visit;
    self.RunLayout(*dc, {}, false, PaintRange{});
    self.textVisitor_ = nullptr;
    self.indentOn = savedIndent;
    self.leftMargin = savedMargin;
}

// The outer loop takes one row a turn, the inner loop one record. With draw false nothing is
// painted and the clip is not consulted. With draw true, links and inner fields are placed in the
// rows walked, while pixels go only to rows from firstRow up to, not including, endRow. When lines
// is given, field widths come from its callback instead of DrawField. The result is the largest x
// at which a walked row ended, or 0 for a page without records.
int32_t HtfPage::RunLayout(Surface& dc, const Rect& clip, bool draw, const PaintRange& paint,
                           const LineMeasure* lines) {
    if (elements.empty()) {
        return 0;
    }
    int32_t x = 5;
    int32_t y = 5;
    size_t linkIndex = 0;
    size_t fieldIndex = 0;
    size_t rowIndex = 0;
    int32_t widest = 0;
    indentOn = 0;
    leftMargin = 5;
    const size_t count = elements.size();
    size_t i = 0;
    if (paint.resume && paint.firstRow < rowStarts_.size()) {
        // Painting goes on where the last painting stopped: the walk's state
        // at that row was kept by the layout pass.
        const RowStart& r = rowStarts_[paint.firstRow];
        x = r.x;
        y = r.y;
        linkIndex = r.linkIndex;
        fieldIndex = r.fieldIndex;
        indentOn = r.indentOn;
        leftMargin = r.leftMargin;
        // Font and colour are part of the state: a row that opens with a field or an indent takes
        // over what the row above left on the surface.
        dc.SetFont(r.font);
        dc.SetTextColor(r.color);
        rowIndex = paint.firstRow;
        i = r.element;
    }
    const bool record = draw && paint.recordRows;
    if (record) {
        rowStarts_.clear();
    }
    bool painting = false;
    // Drawing and measuring use the same tab width, so a row painted later lands where the layout
    // pass put it.
    auto text = [&](std::string_view s) {
        if (textVisitor_) {
            (*textVisitor_)(dc, x, y, s, nullptr);
        }
        return painting ? dc.DrawTabbed(x, y, s, metrics_.tabWidth)
                        : dc.MeasureTabbed(s, metrics_.tabWidth);
    };
    // The sum is formed in 64 bits because overflow of a signed 32-bit addition is undefined; a
    // damaged page file can hold extreme values.
    auto advance = [&](int32_t width) { x = Wrap32(int64_t{x} + width); };

    // Row tops are taken by a pass over the whole page, never by painting
    // that goes on from a kept row.
    const bool takeRowTops = draw && !paint.resume;
    if (takeRowTops) {
        // -1 marks a row the walk has not reached. TopAt takes it as no answer and falls back to
        // the scroll lines.
        rowTops_.assign(rows.size(), -1);
    }
    size_t rowFirst = 0;
    size_t lineInRow = 0;
    auto endLine = [&] {
        if (lines) {
            lines->lineEnd(rowIndex, rowFirst, lineInRow, x);
            ++lineInRow;
        }
    };
    while (i < count) {
        rowFirst = i;
        lineInRow = 0;
        if (takeRowTops && rowIndex < rowTops_.size()) {
            // The first row starts at y 5 but its top is kept as 0, so that a page scrolled to its
            // start still shows the margin above the text.
            rowTops_[rowIndex] = rowIndex == 0 ? 0 : y;
        }
        if (record) {
            rowStarts_.push_back({i, x, y, linkIndex, fieldIndex, indentOn, leftMargin,
                                  dc.CurrentFont(), dc.TextColor()});
        }
        painting = draw && rowIndex >= paint.firstRow && rowIndex < paint.endRow;
        int32_t rowMax = 0;
        while (true) {
            const HtfElement& e = elements[i];
            // An empty record that closes a row takes the style of the record before it. After
            // small text it therefore adds the small height, not the body height its own type
            // might ask for, and the row does not grow.
            int32_t height = (e.text.empty() && e.rowEnd == 1 && i > 0)
                                 ? SelectStyle(dc, elements[i - 1].type)
                                 : SelectStyle(dc, e.type);
            switch (EffectiveType(e.type)) {
                case kHeadingLink:
                case kLink:
                case kPictureLink: {
                    const TextExtent ext = text(e.text);
                    // The link list runs parallel to the link records, so the index moves once for
                    // each link drawn. The bound matters because the loader drops a link whose
                    // lines were cut off, while its record stays in the page.
                    if (draw && linkIndex < links.size()) {
                        links[linkIndex].hotSpot = {x, y, Wrap32(int64_t{x} + ext.width),
                                                    Wrap32(int64_t{y} + ext.height)};
                        ++linkIndex;
                    }
                    advance(ext.width);
                    break;
                }
                case kRed: {
                    // Red text next to small text on either side is set small as well, so the font
                    // and height that SelectStyle chose are replaced before the text is measured.
                    const bool besideSmall = (i > 0 && elements[i - 1].type == kSmall) ||
                                             (i + 1 < count && elements[i + 1].type == kSmall);
                    if (besideSmall) {
                        dc.SetFont(fonts_.small);
                        height = metrics_.smallHeight;
                    }
                    advance(text(e.text).width);
                    break;
                }
                case kAnswerButton:
                    // Room for the button, which is a control of the window and not part of the
                    // picture. In a row starting at x 5 the button covers 5 to 35 and the text
                    // goes on at 45.
                    advance(40);
                    break;
                case kInnerField:
                    // The loader stores a nested pair as inner field, then outer field. The inner
                    // one is placed at the spot where the outer begins, and the fall-through then
                    // handles the outer with the index already moved on.
                    if (fieldIndex < fields.size()) {
                        if (draw) {
                            PlaceInner(*fields[fieldIndex], x, y);
                        }
                        ++fieldIndex;
                    }
                    [[fallthrough]];
                case kField:
                    if (fieldIndex < fields.size() && lines) {
                        const std::vector<int32_t> widths =
                            lines->segmentWidths(*fields[fieldIndex], dc);
                        // One width for each segment, and a line ends between two segments. With x
                        // at 45, a left margin of 5 and widths 120 and 80, the first line is
                        // reported with its end at 165 and the next runs to 85, which is reported
                        // when the row ends.
                        for (size_t k = 0; k < widths.size(); ++k) {
                            if (k > 0) {
                                endLine();
                                x = leftMargin;
                            }
                            advance(widths[k]);
                        }
                        ++fieldIndex;
                    } else if (fieldIndex < fields.size()) {
                        DrawField(*fields[fieldIndex], dc, x, y, leftMargin, metrics_.tabWidth,
                                  painting, colorErrors);
                        ++fieldIndex;
                    }
                    break;
                case kIndent:
                    // Indent records work in pairs. The first makes the current x the left margin,
                    // so after a button at x 5 the following rows start at 45; the second puts
                    // margin and x back to 5.
                    indentOn = indentOn ? 0 : 1;
                    if (indentOn) {
                        leftMargin = x;
                    } else {
                        leftMargin = 5;
                        x = 5;
                    }
                    break;
                default:
                    if (!e.text.empty()) {
                        advance(text(e.text).width);
                    }
                    break;
            }
            rowMax = std::max(rowMax, height);
            if (e.rowEnd == 0) {
                ++i;
                // A page may end without a closing row flag; its last records then still form a
                // row, which can have no entry in rows. Hence the bounds checks on rowIndex.
                if (i >= count) {
                    break;
                }
                continue;
            }
            break;
        }
        // The line end must be reported before x returns to the margin, since x is the value
        // handed over.
        endLine();
        y = Wrap32(int64_t{y} + rowMax);
        widest = std::max(widest, x);
        x = leftMargin;
        ++i;
        // This replaces the height the loader estimated with the tallest record actually met. A
        // pass with lines must leave the model untouched, so it skips this.
        if (rowIndex < rows.size() && !lines) {
            rows[rowIndex].height = rowMax;
        }
        ++rowIndex;
        // Drawing stops once another body line would no longer fit above the clip's bottom. Rows
        // after that get no top and no kept start.
        if (draw && int64_t{y} + metrics_.bodyHeight > clip.bottom) {
            break;
        }
        // A recording pass must not stop here: its endRow is 0, yet it has to visit the rows below
        // to keep their starts.
        if (draw && !record && rowIndex >= paint.endRow) {
            break;
        }
    }
    return widest;
}

void HtfPage::LayOutForPainting() {
    // Every row, field, hot spot and button is placed now, as drawing would
    // place them; pixels are filled row by row as the rows come into view.
    PaintRange measureOnly;
    // An empty range of rows combined with draw set to true places everything and paints nothing.
    // pageImage must exist, because its fonts do the measuring.
    measureOnly.endRow = 0;
    measureOnly.recordRows = true;
    RunLayout(*pageImage, {0, 0, kPageWidth, Wrap32(int64_t{documentHeight} + 5)}, true,
              measureOnly);
    paintedRows_ = 0;
}

// bottom is in page coordinates. Rows not yet painted are taken as long as they start above it.
// With three rows painted, the next ones starting at 59 and 77 and bottom at 60, range becomes 3
// to 4 and just one row is painted.
void HtfPage::PaintRowsAbove(int64_t bottom) {
    // The layout pass kept a start for each row that a drawing of the whole
    // page reaches, and no more.
    if (!pageImage || paintedRows_ >= rowStarts_.size()) {
        return;
    }
    size_t end = paintedRows_;
    while (end < rowStarts_.size() && rowStarts_[end].y < bottom) {
        ++end;
    }
    if (end == paintedRows_) {
        return;
    }
    // Rows are painted in page order, each once, so the pixels are those of
    // one drawing of the whole page.
    const std::shared_ptr<const Font> font = pageImage->CurrentFont();
    const Rgb color = pageImage->TextColor();
    const int32_t savedIndent = indentOn;
    const int32_t savedMargin = leftMargin;
    PaintRange range;
    range.firstRow = paintedRows_;
    range.endRow = end;
    range.resume = true;
    RunLayout(*pageImage, {0, 0, kPageWidth, Wrap32(int64_t{documentHeight} + 5)}, true, range);
    paintedRows_ = end;
    // Painting on demand must leave no trace in the walk's state, so font, colour, indent and
    // margin go back to what they were.
    pageImage->SetFont(font);
    pageImage->SetTextColor(color);
    indentOn = savedIndent;
    leftMargin = savedMargin;
}

const Surface* HtfPage::PagePicture() {
    // No row start reaches this bound, so the rows still outstanding are painted before the
    // picture is handed out. The result is null when there is no picture.
    PaintRowsAbove(std::numeric_limits<int64_t>::max());
    return pageImage.get();
}

void HtfPage::LayoutAndDraw(Surface& dc, const Rect& clip) {
    PaintRange everything;
    RunLayout(dc, clip, true, everything);
}

// Returns 1 with a white picture ready, or 0 if none could be made. A picture of the right scale
// is kept at the size it has, since height counts only for creation and filling. FullBuild
// therefore drops the old one before asking.
int HtfPage::EnsurePageImage(int32_t height) {
    Host().TakeFocus();
    if (pageImage && pageImage->Scale() != Host().PixelScale()) {
        // The window moved to a screen of another density.
        pageImage.reset();
    }
    if (!pageImage) {
        pageImage =
            Surface::CreateCompact(kPageWidth, height, std::move(spareImage_), Host().PixelScale());
        if (!pageImage) {
            return 0;
        }
    }
    pageImage->Fill({0, 0, kPageWidth, height}, kWhite);
    return 1;
}

void HtfPage::FullBuild() {
    DropPageImage();
    if (!EnsurePageImage(documentHeight)) {
        MemoryFailure();
        return;
    }
    pageImage->Fill({0, 0, 345, documentHeight}, kWhite);
    LayOutForPainting();
    // The buttons are hidden while the window shows the new page, and placed once that update is
    // done.
    PlaceAnswerButtons(0);
    Host().Invalidate();
    Host().UpdateNow();
    PlaceAnswerButtons(1);
}

void HtfPage::Redraw() {
    if (!pageLoaded_) {
        Host().Invalidate();
        return;
    }
    if (!EnsurePageImage(documentHeight)) {
        MemoryFailure();
        return;
    }
    pageImage->Fill({0, 0, 345, documentHeight}, kWhite);
    LayOutForPainting();
    PlaceAnswerButtons(1);
    Host().Invalidate();
    Host().UpdateNow();
    PlaceAnswerButtons(1);

    const int32_t widest = WidestRow();
    // The loader resets this flag, so the window is widened at most once for a loaded page, at its
    // first redraw.
    if (widenedOnce == 0) {
        widenedOnce = 1;
        const int64_t extra = int64_t{Host().ScrollBarWidth()} + 2 * int64_t{Host().BorderWidth()};
        // With a window of 300, a scroll bar of 16 and borders of 1, extra is 18. A widest row of
        // 400 gives 282 <= 418, and the window is resized to 433.
        if (Host().WindowWidth() - extra <= widest + extra) {
            Host().ResizeWidth(Wrap32(widest + extra + 15));
        }
    }
}

int32_t HtfPage::WidestRow() {
    // With draw false the walk is not cut short by a clip, so rows below the picture count too.
    return pageImage ? RunLayout(*pageImage, {}, false, PaintRange{}) : 0;
}

// Gives page coordinates, unlike the client coordinates that PlaceAnswerButtons stores. A line top
// of 100 yields 5, 104, 35, 118. The rectangle is empty for an unknown button, or for one whose
// row was never finished, since its scrollLine then points past the list.
Rect HtfPage::AnswerButtonRect(size_t button) const {
    if (button >= answerButtons.size()) {
        return {};
    }
    const int32_t line = answerButtons[button].scrollLine;
    if (line < 0 || static_cast<size_t>(line) >= scrollLines.size()) {
        return {};
    }
    const int32_t top =
        Wrap32(int64_t{scrollLines[static_cast<size_t>(line)].top} + kAnswerButtonDrop);
    return {kAnswerButtonLeft, top, kAnswerButtonLeft + kAnswerButtonWidth,
            Wrap32(int64_t{top} + kAnswerButtonHeight)};
}

void HtfPage::PlaceAnswerButtons(int show) {
    if (answerButtons.empty()) {
        return;
    }
    for (AnswerButtonRecord& b : answerButtons) {
        b.visible = false;
    }
    size_t current = 0;
    // Buttons are stored in page order, so those above the first visible line can be skipped from
    // the front.
    while (current < answerButtons.size() && answerButtons[current].scrollLine < scrollPos) {
        ++current;
    }
    if (show == 1 && current < answerButtons.size() && scrollPos >= 0) {
        const int64_t clientHeight = Host().ClientHeight();
        int64_t top = 0;
        for (size_t k = static_cast<size_t>(scrollPos); k < scrollLines.size(); ++k) {
            if (answerButtons[current].scrollLine == static_cast<int64_t>(k)) {
                AnswerButtonRecord& b = answerButtons[current];
                b.x = kAnswerButtonLeft;
                b.y = Wrap32(top + kAnswerButtonDrop);
                b.visible = true;
                if (++current == answerButtons.size()) {
                    break;
                }
            }
            top += scrollLines[k].height;
            if (top > clientHeight) {
                break;
            }
        }
    }
    Host().AnswerButtonsChanged();
    if (show == 1) {
        Host().UpdateNow();
    }
}

void HtfPage::MemoryFailure() {
    if (memoryFailureShown) {
        return;
    }
    // Set before the message appears, so that another failure while it is up returns at once
    // instead of opening a second one.
    memoryFailureShown = 1;
    messages_.Show({"Unable to manipulate bitmap.\nThe program will now try and exit.",
                    "Out of Memory!", MessageIcon::Exclamation, MessageButtons::Ok});
    Host().RequestCloseWindow();
    Host().RequestCloseMainWindow();
}

int32_t HtfPage::VisibleTop() const {
    return TopAt(scrollPos);
}

// The scroll range counts rows. A row with a field can add several scroll lines, so on such pages
// the row tops taken by the layout pass are asked first. A position outside both lists gives 0.
int32_t HtfPage::TopAt(int32_t position) const {
    const auto at = static_cast<size_t>(position);
    if (!fields.empty() && position >= 0 && at < rowTops_.size() && rowTops_[at] >= 0) {
        return rowTops_[at];
    }
    if (position >= 0 && at < scrollLines.size()) {
        return scrollLines[at].top;
    }
    return 0;
}

void HtfPage::Paint(Surface& client) {
    if (!pageImage) {
        return;
    }
    client.Fill({0, 0, client.Width(), client.Height()}, kWhite);
    const int32_t top = VisibleTop();
    // The visible rows must be painted before the copy, or blank parts of the picture would reach
    // the window.
    PaintRowsAbove(int64_t{top} + client.Height());
    client.CopyFrom(*pageImage, {0, top, kPageWidth, Wrap32(int64_t{top} + client.Height())}, 0, 0);
    if (selectedField) {
        // The selection is inverted on the client surface after the copy, so the stored picture
        // stays unmarked and clearing a selection takes no new layout. The rectangles are in page
        // coordinates and are moved up by the scroll offset.
        for (const FieldSegment& s : selectedField->segments) {
            Rect r = s.uncorrectedRect;
            r.top = Wrap32(int64_t{r.top} - top);
            r.bottom = Wrap32(int64_t{r.bottom} - top);
            client.Invert(r);
        }
    }
    if (focusRingShown_) {
        DrawFocusRing(client, top);
    }
}

}  // namespace ink
