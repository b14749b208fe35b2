/*
 * Composes and places the text of story fields. Each segment of a field stands on a line of its
 * own, and the first caret in the text marks where an inner field is written in. FullText joins
 * everything into one string, DrawField draws or measures line by line while recording rectangles,
 * and PlaceInner moves recorded rectangles to a given position.
 */
#include "hypertext/HtfPage.h"

namespace ink {

// Segments "a^" and "b" with an inner text "x" give "a x b": the caret becomes a space plus the
// inner text, and segments are joined by a space.
std::string HtfPage::FullText(const StoryField& field, bool correctedText, bool expand) {
    std::string joined;
    bool replaced = false;
    for (size_t k = 0; k < field.segments.size(); ++k) {
        if (k > 0) {
            joined.push_back(' ');
        }
        const FieldSegment& s = field.segments[k];
        joined += correctedText ? s.correctedText : s.uncorrectedText;
        if (expand && field.inner && !replaced) {
            const size_t caret = joined.find('^');
            if (caret != std::string::npos) {
                const StoryField& inner = *field.inner;
                // The inner field's own corrected flag picks its wording, whatever was asked for
                // the outer one.
                joined.replace(caret, 1, " " + FullText(inner, inner.corrected != 0, true));
                replaced = true;
            }
        }
    }
    return joined;
}

// Moves x to the end of the last segment and y to the top of its line. The result holds the last
// line's width and the summed height of the lines before it: two lines of height 14 starting at y
// 100 leave y at 114 and return height 14. Rectangles are recorded even when draw is false.
TextExtent HtfPage::DrawField(StoryField& field, Surface& dc, int32_t& x, int32_t& y,
                              int32_t margin, int32_t tabs, bool draw, int32_t colors) const {
    if (field.corrected) {
        dc.SetTextColor(field.active ? Rgb{255, 0, 255} : Rgb{0, 0, 0});
    } else {
        dc.SetTextColor(colors ? Rgb{255, 0, 0} : Rgb{0, 0, 0});
    }
    bool innerWritten = false;
    int32_t previousHeight = 0;
    int64_t heightsBeforeLast = 0;
    TextExtent last;
    for (size_t k = 0; k < field.segments.size(); ++k) {
        FieldSegment& seg = field.segments[k];
        std::string text = field.TextInForce(seg);
        if (k > 0) {
            y = Wrap32(int64_t{y} + previousHeight);
            heightsBeforeLast += previousHeight;
            x = margin;
        }
        if (field.inner && !innerWritten) {
            const size_t caret = text.find('^');
            if (caret != std::string::npos) {
                StoryField& inner = *field.inner;
                const std::string innerText = FullText(inner, inner.corrected != 0, true);
                const TextExtent before = dc.MeasureTabbed(text.substr(0, caret), tabs);
                const TextExtent innerSize = dc.MeasureTabbed(innerText, tabs);
                // Measured before the caret is replaced, while its offset still holds. With x 20,
                // 30 pixels of text before the caret and an inner text 40 wide, the inner
                // rectangle runs from 49 to 90.
                const int64_t left = int64_t{x} + before.width;
                inner.RectInForce(inner.segments.front()) = {Wrap32(left - 1), y,
                                                             Wrap32(left + innerSize.width),
                                                             Wrap32(int64_t{y} + innerSize.height)};
                text.replace(caret, 1, innerText);
                innerWritten = true;
            }
        }
        if (textVisitor_) {
            (*textVisitor_)(dc, x, y, text, &field);
        }
        last = draw ? dc.DrawTabbed(x, y, text, tabs) : dc.MeasureTabbed(text, tabs);
        field.RectInForce(seg) = {Wrap32(int64_t{x} - 1), y, Wrap32(int64_t{x} + last.width),
                                  Wrap32(int64_t{y} + last.height)};
        x = Wrap32(int64_t{x} + last.width);
        previousHeight = last.height;
    }
    return {last.width, Wrap32(heightsBeforeLast)};
}

void HtfPage::PlaceInner(StoryField& field, int32_t x, int32_t y) {
    int64_t top = y;
    int32_t left = x;
    for (FieldSegment& s : field.segments) {
        // One shift, taken from the uncorrected rectangle, serves both, so their vertical offset
        // to each other survives. Moving a segment from top 30 to y 200 shifts both by 170. Only
        // left is set horizontally; right stays.
        const int64_t shift = top - s.uncorrectedRect.top;
        for (Rect* r : {&s.uncorrectedRect, &s.correctedRect}) {
            r->top = Wrap32(r->top + shift);
            r->bottom = Wrap32(r->bottom + shift);
            r->left = left;
        }
        top += s.uncorrectedRect.Height();
        // Segments after the first start at x 5, the value leftMargin begins with.
        left = 5;
    }
}

}  // namespace ink
