/*
 * Exercises child windows inside a frame: their geometry, scroll bar, closing, activation,
 * stacking, and mouse and paint coordinates. Most tests use a probe window whose overridden hooks
 * append their arguments to lists. A test places the window, usually shows it, drives it through
 * Qt or its own methods, and compares the lists with the expected sequence. The probe also stands
 * for a window that makes its own decisions, since it can follow a scroll request and answers a
 * close request by minimizing.
 */
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <vector>

#include "platform/ui/ChildWindow.h"
#include "platform/ui/FrameWindow.h"
#include "platform/ui/Snapshot.h"

namespace ink {
namespace {

// One recorded call of the scroll hook. The defaulted comparison lets a test compare a whole
// sequence of calls, order and positions included, in one expectation.
struct ScrollCall {
    ScrollRequest request;
    int position;
    bool operator==(const ScrollCall&) const = default;
};

// A child window that records what reaches its hooks.
class ProbeWindow : public ChildWindow {
public:
    using ChildWindow::ChildWindow;

    // Tests clear this list before each action they examine, as it otherwise keeps growing over
    // the window's life.
    std::vector<ScrollCall> scrolls;
    std::vector<QSize> resizes;
    std::vector<QPoint> presses;
    std::vector<bool> activations;
    int closeRequests = 0;
    // While false, the probe ignores requests, which shows that the bar does not move by itself.
    bool followRequests = false;  // set the bar to a line request's target

protected:
    // The call is recorded before the bar is moved, and only LineDown is followed; other requests
    // leave the position alone even when followRequests is set.
    void OnScroll(ScrollRequest request, int position) override {
        scrolls.push_back({request, position});
        if (followRequests && request == ScrollRequest::LineDown) {
            SetScrollPosition(ScrollPosition() + 1);
        }
    }
    void OnResized(const QSize& size) override { resizes.push_back(size); }
    void OnMousePress(const QPoint& p, Qt::MouseButton) override { presses.push_back(p); }
    void OnActivated(bool active) override { activations.push_back(active); }
    // Replaces the default answer, which hides the window, so that a test can tell the hook's
    // decision from the built-in one.
    void OnCloseRequest() override {
        ++closeRequests;
        Minimize();
    }
    // Covers pixels 0 to 9 in both directions, so (9, 9) is the last red pixel and (10, 10) shows
    // the background.
    void OnPaintSurface(Surface& surface) override {
        surface.Fill(Rect{0, 0, 10, 10}, Rgb{255, 0, 0});
    }
};

class ChildWindowTest : public ::testing::Test {
protected:
    ChildWindowTest() {
        frame.resize(740, 580);
        frame.show();
    }

    FrameWindow frame;
};

TEST_F(ChildWindowTest, PlacedByOuterRectangleInClientAreaCoordinates) {
    ChildStyle style;
    style.verticalScrollBar = true;
    ProbeWindow guide(frame, style);
    guide.Place(0, 1, 300, 398);

    // Placed while hidden: the outer rectangle and the client size are right
    // before the window is ever shown.
    EXPECT_EQ(guide.OuterRect(), QRect(0, 1, 300, 398));
    // The margins are what the frame and caption take from the outer rectangle. The client size is
    // the outer size less both margins on each axis, and the client origin is the outer corner
    // moved by the left and top margins, here (left, 1 + top).
    const QMargins m = guide.NonClientMargins();
    EXPECT_GT(m.top(), m.bottom()) << "the caption is part of the outer rectangle";
    EXPECT_EQ(guide.ClientSize(), QSize(300 - m.left() - m.right(), 398 - m.top() - m.bottom()));
    EXPECT_EQ(guide.ClientOrigin(), QPoint(m.left(), 1 + m.top()));
    // The resize hook has to run for a hidden window too, so that content can be laid out before
    // the first showing.
    ASSERT_FALSE(guide.resizes.empty());
    EXPECT_EQ(guide.resizes.back(), guide.ClientSize());

    // Once the window is shown, Qt's own geometry must agree with the values computed while it was
    // hidden.
    guide.ShowWindow();
    EXPECT_EQ(guide.SubWindow()->geometry(), QRect(0, 1, 300, 398));
    EXPECT_EQ(guide.SubWindow()->parentWidget(), frame.ClientArea()->viewport());
    EXPECT_EQ(guide.Client()->size(), guide.ClientSize());
    EXPECT_EQ(guide.Client()->mapTo(frame.ClientArea()->viewport(), QPoint(0, 0)),
              guide.ClientOrigin());
}

TEST_F(ChildWindowTest, ScrollBarTakesItsWidthFromTheClientArea) {
    ChildStyle style;
    style.verticalScrollBar = true;
    ProbeWindow window(frame, style);
    window.Place(10, 10, 300, 200);
    // The bar is present at this point, so this is the narrower of the two client widths.
    const int withBar = window.ClientSize().width();

    // An empty range hides the bar, as a range of one row does.
    window.SetScrollRange(0, 0);
    EXPECT_FALSE(window.ScrollBarShown());
    // The width of the hidden bar goes to the client area while the outer rectangle stays fixed,
    // and the window is told of its new size through the resize hook.
    EXPECT_EQ(window.ClientSize().width(), withBar + ChildWindow::kScrollBarWidth);
    EXPECT_EQ(window.resizes.back(), window.ClientSize());
    EXPECT_EQ(window.OuterRect(), QRect(10, 10, 300, 200));

    // A range with more than one position brings the bar back, and the client area returns to
    // exactly its earlier width.
    window.SetScrollRange(0, 9);
    EXPECT_TRUE(window.ScrollBarShown());
    EXPECT_EQ(window.ClientSize().width(), withBar);
}

TEST_F(ChildWindowTest, WithoutCaptionTheOuterRectangleIsTheClientArea) {
    ChildStyle style;
    style.caption = false;
    ProbeWindow window(frame, style);
    window.Place(5, 6, 120, 80);
    EXPECT_EQ(window.NonClientMargins(), QMargins());
    EXPECT_EQ(window.ClientSize(), QSize(120, 80));
    EXPECT_EQ(window.ClientOrigin(), QPoint(5, 6));
}

TEST_F(ChildWindowTest, ClientAreaBackgroundIsSettable) {
    frame.SetClientBackground(QColor(0, 128, 128));
    // No child window exists in this test, so the bottom right pixel of the viewport can only show
    // the background.
    const QImage area = GrabWidget(*frame.ClientArea()->viewport());
    EXPECT_EQ(area.pixelColor(area.width() - 1, area.height() - 1), QColor(0, 128, 128));
}

TEST_F(ChildWindowTest, TrackingLimitsClampTheOuterSize) {
    ProbeWindow window(frame, ChildStyle{});
    // The limits apply to the outer size on each axis. A placement of 200 by 400 becomes 306 by
    // 250: the width is raised to the minimum and the height is cut to the maximum. The minimum
    // height of 0 sets no lower bound.
    window.SetTrackingLimits(QSize(306, 0), QSize(326, 250));
    window.Place(0, 1, 200, 400);
    EXPECT_EQ(window.OuterRect(), QRect(0, 1, 306, 250));

    // The same placement is repeated after clearing, so only the missing limits can explain the
    // different result.
    window.ClearTrackingLimits();
    window.Place(0, 1, 200, 400);
    EXPECT_EQ(window.OuterRect(), QRect(0, 1, 200, 400));
}

TEST_F(ChildWindowTest, ScrollRequestsReachTheWindowAndTheBarWaitsForIt) {
    ChildStyle style;
    style.verticalScrollBar = true;
    ProbeWindow window(frame, style);
    window.Place(0, 0, 300, 300);
    window.ShowWindow();
    window.SetScrollRange(0, 20);
    // Starts away from both ends of the range, so every action in the table would move the bar if
    // the window did not hold it.
    window.SetScrollPosition(5);
    QScrollBar* bar = window.ScrollBar();

    const struct {
        QAbstractSlider::SliderAction action;
        ScrollRequest request;
    } cases[] = {
        {QAbstractSlider::SliderSingleStepSub, ScrollRequest::LineUp},
        {QAbstractSlider::SliderSingleStepAdd, ScrollRequest::LineDown},
        {QAbstractSlider::SliderPageStepSub, ScrollRequest::PageUp},
        {QAbstractSlider::SliderPageStepAdd, ScrollRequest::PageDown},
        {QAbstractSlider::SliderToMinimum, ScrollRequest::Top},
        {QAbstractSlider::SliderToMaximum, ScrollRequest::Bottom},
    };
    for (const auto& c : cases) {
        window.scrolls.clear();
        // triggerAction acts as a click on that part of the bar would, and one action must give
        // exactly one request.
        bar->triggerAction(c.action);
        ASSERT_EQ(window.scrolls.size(), 1u);
        EXPECT_EQ(window.scrolls[0].request, c.request);
        // The window did not move the bar, so it stays where it was.
        EXPECT_EQ(window.ScrollPosition(), 5);
    }

    // With the probe following, one LineDown takes the position from 5 to 6; the later checks
    // start from that 6.
    window.followRequests = true;
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(window.ScrollPosition(), 6);
    window.followRequests = false;

    window.scrolls.clear();
    // Pressing, moving and releasing the thumb gives three requests in this order. Each carries
    // the thumb's position 12, not the bar's own 6.
    bar->setSliderDown(true);
    bar->setSliderPosition(12);
    bar->setSliderDown(false);
    EXPECT_EQ(window.scrolls, (std::vector<ScrollCall>{{ScrollRequest::ThumbTrack, 12},
                                                       {ScrollRequest::ThumbPosition, 12},
                                                       {ScrollRequest::EndScroll, 12}}));
    EXPECT_EQ(window.ScrollPosition(), 6) << "the thumb goes back unless the window moves it";

    window.scrolls.clear();
    // One wheel notch downwards, which Qt expresses as -120, arrives as three line requests and a
    // closing EndScroll. All carry 6, because the probe no longer follows and the position never
    // advances.
    QWheelEvent wheel(QPointF(5, 5), window.Client()->mapToGlobal(QPointF(5, 5)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(window.Client(), &wheel);
    EXPECT_EQ(window.scrolls, (std::vector<ScrollCall>{{ScrollRequest::LineDown, 6},
                                                       {ScrollRequest::LineDown, 6},
                                                       {ScrollRequest::LineDown, 6},
                                                       {ScrollRequest::EndScroll, 6}}));
}

TEST_F(ChildWindowTest, CloseBoxAsksTheWindowWhichDecides) {
    ChildStyle style;
    style.minimizeBox = true;
    ProbeWindow window(frame, style);
    window.Place(0, 0, 300, 200);
    window.ShowWindow();

    // Closing the subwindow, as its close box does, must end in the hook. The probe minimizes
    // there, and a minimized window still counts as shown.
    window.SubWindow()->close();
    EXPECT_EQ(window.closeRequests, 1);
    EXPECT_TRUE(window.IsShown()) << "a close request destroys nothing by itself";
    EXPECT_TRUE(window.IsMinimized());

    // Restoring brings back the outer rectangle from before the window was minimized.
    window.Restore();
    EXPECT_FALSE(window.IsMinimized());
    EXPECT_EQ(window.OuterRect(), QRect(0, 0, 300, 200));
}

TEST_F(ChildWindowTest, DefaultCloseHidesAndDestroyDeletesLater) {
    // Allocated on the heap because Destroy deletes it. The QPointer becomes null at deletion, so
    // the test can see the moment without touching a dead object.
    QPointer<ChildWindow> window = new ChildWindow(frame, ChildStyle{});
    window->ShowWindow();
    window->SubWindow()->close();
    EXPECT_FALSE(window->IsShown());

    window->Destroy();
    ASSERT_FALSE(window.isNull()) << "deleted only when control returns to the event loop";
    // No event loop runs in this test, so the pending deletion is carried out by hand. The frame
    // must then have dropped the window from its list as well.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(frame.Children().empty());
}

TEST_F(ChildWindowTest, ActiveChildFollowsActivationShowingAndHiding) {
    // A local frame that records changes takes the place of the fixture's, whose name it hides.
    struct Frame : FrameWindow {
        std::vector<ChildWindow*> changes;
        void OnActiveChildChanged(ChildWindow* active) override { changes.push_back(active); }
    } frame;
    frame.show();
    ProbeWindow story(frame, ChildStyle{});
    ProbeWindow guide(frame, ChildStyle{});
    story.Place(303, 1, 300, 398);
    guide.Place(0, 1, 300, 398);

    EXPECT_EQ(frame.ActiveChild(), nullptr);
    story.ShowWindow();
    EXPECT_EQ(frame.ActiveChild(), &story);
    guide.ShowWindow();
    EXPECT_EQ(frame.ActiveChild(), &guide);
    EXPECT_TRUE(guide.IsActive());
    story.Activate();
    EXPECT_EQ(frame.ActiveChild(), &story);

    story.Hide();
    EXPECT_EQ(frame.ActiveChild(), &guide) << "hiding the active window activates another";
    guide.Hide();
    EXPECT_EQ(frame.ActiveChild(), nullptr);

    // The five changes are story shown, guide shown, story activated, story hidden with guide
    // taking over, and guide hidden with no window left, which is reported as null.
    EXPECT_EQ(frame.changes, (std::vector<ChildWindow*>{&story, &guide, &story, &guide, nullptr}));
    // The story loses activation twice: when the guide is shown, and when it is hidden itself.
    EXPECT_EQ(story.activations, (std::vector<bool>{true, false, true, false}));
}

TEST_F(ChildWindowTest, StackingOrderAndFocus) {
    ProbeWindow a(frame, ChildStyle{});
    ProbeWindow b(frame, ChildStyle{});
    // The windows cover 0 to 199 and 50 to 249 on both axes, so the point (100, 100) lies in both
    // and shows which one is on top.
    a.Place(0, 0, 200, 200);
    b.Place(50, 50, 200, 200);
    a.ShowWindow();
    b.ShowWindow();
    QWidget* viewport = frame.ClientArea()->viewport();
    const auto topAt = [&](QPoint p) {
        // childAt returns the innermost widget at the point. Climbing until the parent is the
        // viewport gives the subwindow that holds it, or null where there is none.
        QWidget* w = viewport->childAt(p);
        while (w && w->parentWidget() != viewport) {
            w = w->parentWidget();
        }
        return w;
    };
    EXPECT_EQ(topAt({100, 100}), b.SubWindow());
    a.BringToTop();
    EXPECT_EQ(topAt({100, 100}), a.SubWindow());
    EXPECT_TRUE(a.IsActive());
    a.SendToBottom();
    EXPECT_EQ(topAt({100, 100}), b.SubWindow());

    // QApplication has a focus widget only while one of its windows is active, so the frame is
    // activated before b takes the focus.
    QApplication::setActiveWindow(&frame);
    b.TakeFocus();
    EXPECT_TRUE(b.IsActive());
    EXPECT_EQ(QApplication::focusWidget(), b.Client());
}

TEST_F(ChildWindowTest, MousePressAndPaintUseClientCoordinates) {
    ProbeWindow window(frame, ChildStyle{});
    window.Place(20, 30, 200, 150);
    window.ShowWindow();

    // The click is sent in client coordinates and must arrive as (7, 9), without the window's
    // place at (20, 30) or its margins being added.
    QTest::mouseClick(window.Client(), Qt::LeftButton, Qt::NoModifier, QPoint(7, 9));
    EXPECT_EQ(window.presses, (std::vector<QPoint>{QPoint(7, 9)}));

    const QImage client = GrabWidget(*window.Client());
    EXPECT_EQ(client.pixelColor(0, 0), QColor(255, 0, 0));
    EXPECT_EQ(client.pixelColor(9, 9), QColor(255, 0, 0));
    EXPECT_EQ(client.pixelColor(10, 10), QColor(Qt::white)) << "the background is white";
}

}  // namespace
}  // namespace ink
