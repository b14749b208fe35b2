/*
 * Checks how ComputePrintPlacement sizes and centres a page on a printed sheet, with one table row
 * per pair of display and printer resolutions, both directions sharing the same resolution.
 */
#include <gtest/gtest.h>

#include "hypertext/PrintPlacement.h"

namespace ink {
namespace {

TEST(PrintPlacement, EnlargesByResolutionRatioAndCentres) {
    struct Case {
        int display, printer, sheetW, sheetH, docH;
        double scale;
        int width, height, left, top;
    };
    const Case cases[] = {
        // 600 dpi from 96: 6.25, the 300-pixel page becomes 1875 pixels wide.
        {96, 600, 5100, 6600, 400, 6.25, 1875, 2500, 2550 - 937, 3300 - 1250},
        // A device coarser than the display still enlarges.
        {96, 48, 400, 500, 100, 2.0, 600, 200, 200 - 300, 250 - 100},
        {96, 96, 301, 301, 11, 1.0, 300, 11, 150 - 150, 150 - 5},
    };
    for (const Case& c : cases) {
        const PrintPlacement p = ComputePrintPlacement(c.display, c.display, c.printer, c.printer,
                                                       c.sheetW, c.sheetH, 300, c.docH);
        EXPECT_DOUBLE_EQ(p.scaleX, c.scale);
        EXPECT_DOUBLE_EQ(p.scaleY, c.scale);
        EXPECT_EQ(p.width, c.width);
        EXPECT_EQ(p.height, c.height);
        // Sheet and page are halved separately, each rounding down: 2550 - 937 gives 1613, where
        // half of 5100 - 1875 would give 1612. The offset goes negative when the page is wider
        // than the sheet, as in 200 - 300.
        EXPECT_EQ(p.left, c.left);
        EXPECT_EQ(p.top, c.top);
    }
}

}  // namespace
}  // namespace ink
