#include <gtest/gtest.h>
#include <QApplication>
#include <QElapsedTimer>

#include "platform/ui/FrameWindow.h"

namespace ink {
namespace {

// A frame whose window manager puts its borders on only after the window
// is shown, as real ones do.
class LateBorders : public FrameWindow {
public:
    bool framed = false;

protected:
    QMargins Decoration() const override { return framed ? QMargins(1, 20, 1, 5) : QMargins(); }
};

// The outer size, title bar included, is what was asked for once the
// borders are known, and the player's own changes stay his afterwards. (The
// offscreen platform adds a position offset of its own, so only sizes are
// compared; the positions were checked under a real window manager.)
TEST(FramePlacement, OuterSizeHoldsOnceTheBordersArrive) {
    LateBorders frame;
    frame.PlaceOuter(QRect(0, 0, 640, 480));
    EXPECT_EQ(frame.geometry(), QRect(0, 0, 640, 480));
    frame.show();
    frame.framed = true;
    QElapsedTimer clock;
    clock.start();
    while (frame.geometry().size() != QSize(638, 455) && clock.elapsed() < 2000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_EQ(frame.geometry().size(), QSize(638, 455));
    frame.resize(600, 400);
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_EQ(frame.geometry().size(), QSize(600, 400));
}

}  // namespace
}  // namespace ink
