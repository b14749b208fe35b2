/*
 * Zooms the child windows and fits the frame around them, both when Large Print starts and when it
 * ends. ToggleLargePrint turns the setting over and saves it, then ApplyLargePrint does the work
 * with GrownFramePlacement giving the new rectangle. The frame's old rectangle is kept as a
 * property on the frame, and its presence also marks the frame as already grown.
 */
#include "shell/LargePrint.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "game/CProblem.h"
#include "game/CRuleChart.h"
#include "hypertext/CGuide.h"
#include "pictures/CContent.h"
#include "platform/Zoom.h"
#include "shell/CMainFrame.h"

namespace ink {
namespace {

// Where the frame stood before it grew, to go back to when Large Print ends.
constexpr const char* kNormalOuterProperty = "inkwardenNormalOuter";

}  // namespace

// For example, 800 by 600 at (100, 100) with zoom 1.5 on an area of 1920 by 1040 at (0, 0) grows
// to 1200 by 900. The centre (500, 400) would put the corner at (-100, -50), which is moved to (0,
// 0).
QRect GrownFramePlacement(const QRect& outer, const QRect& available, double zoom) {
    // An empty area, as the caller passes when the frame has no screen, leaves the frame as it is.
    if (available.isEmpty()) {
        return outer;
    }
    const int width =
        std::min(static_cast<int>(std::lround(outer.width() * zoom)), available.width());
    const int height =
        std::min(static_cast<int>(std::lround(outer.height() * zoom)), available.height());
    const int centreX = outer.left() + outer.width() / 2;
    const int centreY = outer.top() + outer.height() / 2;
    // The size was cut to the area above, so the upper limit cannot fall below the lower one,
    // which std::clamp requires.
    const int left = std::clamp(centreX - width / 2, available.left(),
                                available.left() + available.width() - width);
    const int top = std::clamp(centreY - height / 2, available.top(),
                               available.top() + available.height() - height);
    return QRect(left, top, width, height);
}

void ApplyLargePrint(CMainFrame& frame, bool on) {
    const double zoom = on ? kLargePrintZoom : 1.0;
    // A page rebuilt at another density takes the focus, as a load does;
    // the player's focus is given back afterwards.
    const QPointer<QWidget> focus = QApplication::focusWidget();
    ChildWindow* const windows[] = {frame.storyWindow, frame.guideWindow, frame.ruleChart,
                                    frame.rulePicture, frame.illustrationWindow};
    for (ChildWindow* window : windows) {
        if (window) {
            window->SetZoom(zoom);
        }
    }
    // The QPointer turns null if the zoom destroyed the widget that had the focus.
    if (focus) {
        focus->setFocus(Qt::OtherFocusReason);
    }

    // The windows are zoomed by now, but a frame that fills the screen keeps its size, and the
    // stored rectangle is neither set nor removed.
    if (frame.isMaximized() || frame.isFullScreen()) {
        return;
    }
    const QVariant normal = frame.property(kNormalOuterProperty);
    // With a rectangle already stored, a second call with `on` must not grow the frame again or
    // store the grown size as the normal one.
    if (on && !normal.isValid()) {
        const QRect outer = frame.frameGeometry();
        frame.setProperty(kNormalOuterProperty, outer);
        const QScreen* screen = frame.screen();
        frame.PlaceOuter(
            GrownFramePlacement(outer, screen ? screen->availableGeometry() : QRect(), zoom));
    } else if (!on && normal.isValid()) {
        // Setting an invalid QVariant removes the property; `normal` is a copy, so the rectangle
        // can still be used on the next line.
        frame.setProperty(kNormalOuterProperty, QVariant());
        frame.PlaceOuter(normal.toRect());
    }
}

void ToggleLargePrint(CMainFrame& frame) {
    frame.state.largePrint = frame.state.largePrint ? 0 : 1;
    frame.SaveSettings();
    ApplyLargePrint(frame, frame.state.largePrint != 0);
}

}  // namespace ink
