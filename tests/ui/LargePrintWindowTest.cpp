#include <gtest/gtest.h>

#include <QMdiSubWindow>
#include <cmath>

#include "platform/Zoom.h"
#include "platform/ui/ChildWindow.h"
#include "platform/ui/FrameWindow.h"

namespace ink {
namespace {

class ZoomedChildTest : public ::testing::Test {
protected:
    ZoomedChildTest() {
        frame.resize(1200, 900);
        frame.show();
    }
    FrameWindow frame;
};

// The window's code sees logical rectangles whatever the zoom; only the
// drawing area on the screen grows, the caption and scroll bar do not.
TEST_F(ZoomedChildTest, RectanglesStayLogicalAndOnlyTheDrawingAreaGrows) {
    ChildStyle style;
    style.verticalScrollBar = true;
    ChildWindow window(frame, style);
    window.SetTrackingLimits(QSize(0, 0), QSize(340, 600));
    // Odd sizes, which 1.5 does not divide.
    window.Place(3, 1, 301, 397);
    window.ShowWindow();
    const QRect outer = window.OuterRect();
    const QSize client = window.ClientSize();
    const QMargins margins = window.NonClientMargins();

    window.SetZoom(kLargePrintZoom);
    EXPECT_EQ(window.OuterRect(), outer);
    EXPECT_EQ(window.ClientSize(), client);
    EXPECT_EQ(window.NonClientMargins(), margins);
    const QSize shown(static_cast<int>(std::ceil(client.width() * kLargePrintZoom)),
                      static_cast<int>(std::ceil(client.height() * kLargePrintZoom)));
    EXPECT_EQ(window.Client()->size(), shown);
    EXPECT_EQ(window.SubWindow()->size(), shown.grownBy(margins));
    EXPECT_EQ(window.SubWindow()->pos(), QPoint(5, 2));
    EXPECT_EQ(window.PixelScale(), 3);

    // The limits are logical too.
    window.ResizeOuter(500, 900);
    EXPECT_EQ(window.OuterRect().size(), QSize(340, 600));
    window.MoveTo(40, 7);
    EXPECT_EQ(window.OuterRect(), QRect(40, 7, 340, 600));

    window.SetZoom(1.0);
    EXPECT_EQ(window.OuterRect(), QRect(40, 7, 340, 600));
    EXPECT_EQ(window.SubWindow()->geometry(), QRect(40, 7, 340, 600));
    EXPECT_EQ(window.PixelScale(), 1);
}

TEST(Zoom, DeviceScalesAndLengthsRoundTrip) {
    const struct {
        double ratio, zoom;
        int scale;
    } scales[] = {{1, 1, 1}, {2, 1, 2}, {1, 1.5, 3}, {2, 1.5, 3}, {1.25, 1, 3}, {1, 4, 4}};
    for (const auto& c : scales) {
        EXPECT_EQ(DeviceScaleFor(c.ratio, c.zoom), c.scale) << c.ratio << " x " << c.zoom;
    }
    for (int logical : {-7, -1, 0, 1, 2, 3, 299, 300, 301, 398}) {
        EXPECT_EQ(LogicalLength(ZoomedLength(logical, kLargePrintZoom), kLargePrintZoom), logical)
            << logical;
    }
}

TEST(Zoom, HalvesAThreeTimesSurfaceBoxByBox) {
    auto surface = Surface::Create(2, 1, nullptr, 3);
    ASSERT_TRUE(surface);
    surface->Fill(Rect{0, 0, 1, 1}, Rgb{0, 0, 0});  // the left logical pixel black
    const QImage shown = ZoomedImage(*surface, kLargePrintZoom, 1.0);
    ASSERT_EQ(shown.size(), QSize(3, 2));
    // Device columns 0-2 are black, 3-5 white: the middle box holds one of each.
    EXPECT_EQ(shown.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(shown.pixel(1, 1), qRgb(128, 128, 128));
    EXPECT_EQ(shown.pixel(2, 0), qRgb(255, 255, 255));
}

}  // namespace
}  // namespace ink
