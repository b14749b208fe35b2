/*
 * Finds where the display lines of a page end by lending two callbacks to the page's own layout
 * pass: one returns the widths of a field's segments, the other collects each finished line.
 * MeasureLines fills its result during the one call to MeasureDisplayLines. SegmentWidth measures
 * the text for both field states, and GameMetrics loads a tiny page so that there are fonts and a
 * tab width to measure with.
 */
#include "tools/content/LineWidths.h"

#include <algorithm>
#include <filesystem>

#include "platform/Surface.h"

namespace ink::content {
namespace {

// A segment's text as DrawField writes it: the inner field's text takes the
// place of the first caret, once per field.
int32_t SegmentWidth(const Surface& dc, const HtfPage& page, const StoryField& field,
                     const std::string& text, bool& caretUsed, int32_t innerWidth) {
    // The flag belongs to the caller and lives as long as the field, so a second caret, in this
    // segment or a later one, is measured as an ordinary character.
    if (field.inner && !caretUsed) {
        const size_t caret = text.find('^');
        if (caret != std::string::npos) {
            caretUsed = true;
            std::string rest = text;
            rest.erase(caret, 1);
            return dc.MeasureTabbed(rest, page.Metrics().tabWidth).width + innerWidth;
        }
    }
    return dc.MeasureTabbed(text, page.Metrics().tabWidth).width;
}

}  // namespace

// The page is built from the messages and the lookup, so both must stay declared before it in the
// class.
GameMetrics::GameMetrics() : files_(std::filesystem::path()), page_(messages_, files_) {
    TextFileReader reader(std::string("metrics\n"));
    page_.LoadWithoutLayout(reader, "");
}

std::vector<LineWidth> MeasureLines(const HtfPage& page, FieldStates states) {
    std::vector<LineWidth> lines;
    // The page's own layout pass walks the rows; only a field's widths are
    // measured here, as it stands or at its widest in any play.
    HtfPage::LineMeasure measure;
    measure.segmentWidths = [&](const StoryField& field, Surface& dc) {
        auto text = [&](const std::string& s) {
            return dc.MeasureTabbed(s, page.Metrics().tabWidth).width;
        };
        // Slot 0 goes with the uncorrected texts and slot 1 with the corrected ones; AsLoaded uses
        // slot 0 alone.
        int32_t innerWidth[2] = {0, 0};
        if (field.inner) {
            const StoryField& inner = *field.inner;
            const std::string asIs = HtfPage::FullText(inner, inner.corrected != 0, true);
            const int32_t shown = text(HtfPage::FullText(inner, false, true));
            const int32_t fixed = text(HtfPage::FullText(inner, true, true));
            if (states == FieldStates::AsLoaded) {
                innerWidth[0] = innerWidth[1] = text(asIs);
            } else {
                const int32_t wider = inner.active ? std::max(shown, fixed) : fixed;
                innerWidth[0] = innerWidth[1] = wider;
            }
        }
        // Widest measures both texts of a segment, and each text has a caret of its own. With one
        // shared flag, the corrected text would use up the caret and the uncorrected one would
        // lose the inner width.
        bool caretUsed[2] = {false, false};
        std::vector<int32_t> widths;
        for (const FieldSegment& seg : field.segments) {
            if (states == FieldStates::AsLoaded) {
                widths.push_back(SegmentWidth(dc, page, field, field.TextInForce(seg), caretUsed[0],
                                              innerWidth[0]));
            } else {
                const int32_t fixed =
                    SegmentWidth(dc, page, field, seg.correctedText, caretUsed[1], innerWidth[1]);
                const int32_t shown =
                    SegmentWidth(dc, page, field, seg.uncorrectedText, caretUsed[0], innerWidth[0]);
                // The choice is made per segment: 120 uncorrected and 135 corrected give 135, and
                // the next line of the same field may take its uncorrected width.
                widths.push_back(field.active ? std::max(shown, fixed) : fixed);
            }
        }
        return widths;
    };
    measure.lineEnd = [&](size_t row, size_t firstElement, size_t lineInRow, int32_t right) {
        lines.push_back({row, firstElement, lineInRow, right});
    };
    page.MeasureDisplayLines(measure);
    return lines;
}

}  // namespace ink::content
