/*
 * Checks how dialog units become pixels: first the rounding in MulDiv, then rectangles with a
 * fixed 6 by 13 base, then a whole Dialog measured with the font its template names. Horizontal
 * values are scaled by average width / 4, vertical ones by cell height / 8.
 */
#include <gtest/gtest.h>

#include "platform/ui/Dialog.h"
#include "platform/ui/DialogUnits.h"

namespace ink {
namespace {

TEST(DialogUnits, MulDivRoundsHalvesAwayFromZero) {
    const struct {
        int a, b, c, result;
    } cases[] = {
        {14, 13, 8, 23},    // 22.75
        {4, 13, 8, 7},      // 6.5
        {3, 6, 4, 5},       // 4.5
        {1, 6, 4, 2},       // 1.5
        {-1, 6, 4, -2},     // -1.5
        {214, 13, 8, 348},  // 347.75
        {8, 96, 72, 11},    // 10.67: 8 points at 96 pixels per inch
        {10, 96, 72, 13},   // 13.33
        {5, 0, 4, 0},
    };
    // The negative row tells rounding away from zero from rounding up: -1.5 must give -2, not -1.
    for (const auto& c : cases) {
        EXPECT_EQ(DialogUnits::MulDiv(c.a, c.b, c.c), c.result) << c.a << "*" << c.b << "/" << c.c;
    }
}

TEST(DialogUnits, PositionAndSizeAreConvertedSeparately) {
    // The classic dialog font: 6 pixels average width, 13 pixels cell.
    const DialogUnits units(6, 13);
    // 12 * 6 / 4 = 18 and 50 * 6 / 4 = 75 across; 214 * 13 / 8 = 347.75 and 14 * 13 / 8 = 22.75
    // down, rounded to 348 and 23.
    EXPECT_EQ(units.ToPixels(12, 214, 50, 14), QRect(18, 348, 75, 23));
    // Converting the right edge instead would give 53 + 15 = 68 pixels, not 69.
    EXPECT_EQ(units.ToPixels(35, 0, 11, 8), QRect(53, 0, 17, 13));
    EXPECT_EQ(units.ToPixelsX(181), 272);
    EXPECT_EQ(units.ToPixelsY(233), 379);
}

TEST(DialogUnits, TemplatesAreMeasuredWithTheirOwnFont) {
    const auto small = DialogFont("MS Sans Serif", 8);
    const auto large = DialogFont("MS Sans Serif", 10);
    EXPECT_EQ(DialogFont("HELV", 8), small) << "both names stand for the one sans-serif face";
    EXPECT_GT(large->Metrics().cellHeight, small->Metrics().cellHeight);
    // The em of 8 points is 11 pixels; the cell adds the descent and leading.
    EXPECT_GE(small->Metrics().cellHeight, 11);
    EXPECT_LE(small->Metrics().cellHeight, 15);

    DialogTemplate t;
    t.caption = "About...";
    // Only the size is set; the face stays the template's default, which the checks below expect
    // to match the 10 point font above.
    t.pointSize = 10;
    t.width = 295;
    t.height = 186;
    t.controls = {{ControlKind::DefaultPushButton, 1, "OK", 131, 170, 32, 14},
                  {ControlKind::Custom, 1036, "", 2, 3, 290, 161}};
    Dialog about(t, nullptr);
    // Built from the font alone, so the dialog's layout is checked against an independent
    // conversion.
    const DialogUnits units = DialogUnits::ForFont(*large);
    EXPECT_EQ(about.Units().BaseX(), large->Metrics().averageCharWidth);
    EXPECT_EQ(about.Units().BaseY(), large->Metrics().cellHeight);
    EXPECT_EQ(about.size(), QSize(units.ToPixelsX(295), units.ToPixelsY(186)))
        << "the template's size is the client area";
    EXPECT_EQ(about.Item(1)->geometry(), units.ToPixels(131, 170, 32, 14));
    EXPECT_EQ(about.Item(1036)->geometry(), units.ToPixels(2, 3, 290, 161));
    EXPECT_EQ(about.font().pixelSize(), large->QtFont().pixelSize());
}

}  // namespace
}  // namespace ink
