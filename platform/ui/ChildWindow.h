#pragma once

#include <QColor>
#include <QIcon>
#include <QMargins>
#include <QMdiSubWindow>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ScrollRequest.h"
#include "platform/Surface.h"
#include "platform/ui/CommandTarget.h"
#include "platform/ui/TimerService.h"

class QPainter;
class QScrollBar;
class QWheelEvent;
class QWidget;

namespace ink {

class FrameWindow;

struct ChildStyle {
    bool caption = true;
    bool closeBox = true;
    bool sizingBorder = true;
    bool minimizeBox = false;
    bool maximizeBox = false;
    bool verticalScrollBar = false;  // shown from the start
};

// A window in the frame's client area. The game's windows derive from it and
// override the On... hooks. All rectangles are in the frame's client-area
// coordinates and are OUTER rectangles, caption and borders included; client
// coordinates start at the top left of the drawing area.
//
// The object is not a widget itself, so that hiding, moving and sizing can
// only mean the whole window. Client() is the widget to put child controls on.
class ChildWindow : public QObject, public CommandTarget, public TimerClient {
    Q_OBJECT
public:
    static constexpr int kScrollBarWidth = 16;

    ChildWindow(FrameWindow& frame, const ChildStyle& style);
    ~ChildWindow() override;

    FrameWindow& Frame() const { return frame_; }
    QWidget* Client() const;
    QMdiSubWindow* SubWindow() const { return sub_; }

    // Placement. Sizes are clamped to the tracking limits.
    void Place(const QRect& outer);
    void Place(int x, int y, int width, int height) { Place(QRect(x, y, width, height)); }
    void MoveTo(int x, int y);
    void ResizeOuter(int width, int height);
    QRect OuterRect() const;
    QSize ClientSize() const;
    // Device pixels per logical pixel of the drawing area's surface, a whole
    // number (a high-density screen has 2, Large Print at 1.5 has 3).
    int PixelScale() const;
    // How many times its size the window shows its drawing area (Large
    // Print). Every rectangle and point the window's code sees stays
    // logical: only the pixels on the screen grow, and the caption, borders
    // and scroll bar keep their size. The window keeps its logical place.
    void SetZoom(double zoom);
    double Zoom() const { return zoom_; }
    // Top left of the client area in the frame's client-area coordinates.
    QPoint ClientOrigin() const;
    // Outer minus client: caption, borders and a shown scroll bar.
    QMargins NonClientMargins() const;
    // A component of 0 leaves that limit to the platform.
    void SetTrackingLimits(const QSize& minimum, const QSize& maximum);
    void ClearTrackingLimits();

    void SetCaption(std::string_view caption);
    std::string Caption() const;
    // The picture at the left of the caption; none by default.
    void SetIcon(const QIcon& icon);

    // Showing activates the window; a minimised window stays minimised.
    void ShowWindow();
    void Hide();
    void Minimize();
    void Restore();
    void Maximize();
    bool IsShown() const;
    bool IsMinimized() const;
    bool IsMaximized() const;
    void Activate();
    bool IsActive() const;
    void TakeFocus();
    bool HasFocus() const;
    // Raising a shown window also activates it.
    void BringToTop();
    void SendToBottom();
    // Hides the window and deletes it once control returns to the event loop;
    // only for windows made with new. Windows still alive when the frame goes
    // are deleted by the frame.
    void Destroy();

    // The vertical scroll bar moves only when the window's code says so;
    // the user's requests arrive at OnScroll. An empty range (last <= first)
    // hides the bar, a range with room shows it.
    void SetScrollRange(int first, int last);
    void SetScrollPosition(int pos);
    int ScrollPosition() const;
    int ScrollFirst() const;
    int ScrollLast() const;
    void ShowScrollBar(bool show);
    bool ScrollBarShown() const;
    QScrollBar* ScrollBar() const { return scrollBar_; }

    void Invalidate();
    void UpdateNow();
    void SetBackground(const QColor& color);
    QColor Background() const { return background_; }

protected:
    // Paints the client area. The default fills a client-sized surface with
    // the background, lets OnPaintSurface draw on it and shows it.
    virtual void OnPaint(QPainter& painter);
    virtual void OnPaintSurface(Surface& surface) {}
    virtual void OnMousePress(const QPoint& clientPoint, Qt::MouseButton button) {}
    virtual void OnScroll(ScrollRequest request, int thumbPosition) {}
    // A key pressed while the drawing area has the focus, Tab and Shift+Tab
    // included; true when the window used it.
    virtual bool OnKeyPress(int key, Qt::KeyboardModifiers modifiers) { return false; }
    // The close box and the platform's close command. The default hides.
    virtual void OnCloseRequest() { Hide(); }
    virtual void OnResized(const QSize& clientSize) {}
    virtual void OnMoved() {}
    virtual void OnActivated(bool active) {}
    // The zoom changed: widgets laid over the drawing area follow it.
    virtual void OnZoomChanged() {}

private:
    friend class FrameWindow;
    class ClientView;
    class Container;

    void LayOut();
    void NoteGeometry();
    // Outer rectangles between the window's logical ones and its
    // sub-window's; identities at zoom 1.
    QRect ToWidgetOuter(const QRect& outer) const;
    QRect FromWidgetOuter(const QRect& outer) const;
    QSize ToWidgetOuterSize(const QSize& outer) const;
    QPoint ToLogicalPoint(const QPoint& widgetPoint) const;
    void ApplyLimits();
    void Deliver(ScrollRequest request, int thumbPosition);
    void Wheel(QWheelEvent* event);
    void ConnectScrollBar();
    bool eventFilter(QObject* watched, QEvent* event) override;

    FrameWindow& frame_;
    ChildStyle style_;
    QPointer<QMdiSubWindow> sub_;
    Container* container_;
    ClientView* client_;
    QScrollBar* scrollBar_;
    bool scrollBarShown_;
    QColor background_{Qt::white};
    QSize minimum_;
    QSize maximum_;
    QSize lastClientSize_{-1, -1};
    int wheelRest_ = 0;
    double zoom_ = 1.0;
    std::unique_ptr<Surface> surface_;
};

}  // namespace ink
