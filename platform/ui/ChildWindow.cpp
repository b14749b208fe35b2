/*
 * Runs one window inside the frame's QMdiArea and keeps its code in logical coordinates while the
 * widgets may be zoomed. Placement goes from a logical outer rectangle through ToWidgetOuter to
 * the sub-window, then LayOut divides the inside and NoteGeometry reports a changed client size.
 * Input comes back through the drawing area, the scroll bar and the event filter to the On...
 * hooks, and the bar waits for the window to move it. Painting draws on a kept surface that is
 * then brought to the screen. The window is registered with the frame from constructor to
 * destructor.
 */
#include "platform/ui/ChildWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "platform/TextCodec.h"
#include "platform/Zoom.h"
#include "platform/ui/FrameWindow.h"

namespace ink {

// The drawing area: forwards its events to the window's hooks.
class ChildWindow::ClientView : public QWidget {
public:
    ClientView(ChildWindow& owner, QWidget* parent) : QWidget(parent), owner_(owner) {
        setFocusPolicy(Qt::StrongFocus);
        // Tells Qt not to erase the area before a paint, so an override of OnPaint has to cover
        // all of it.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        owner_.OnPaint(painter);
    }
    void mousePressEvent(QMouseEvent* event) override {
        owner_.OnMousePress(owner_.ToLogicalPoint(event->position().toPoint()), event->button());
    }
    void resizeEvent(QResizeEvent*) override { owner_.NoteGeometry(); }
    bool event(QEvent* event) override {
        // Tab would otherwise move the focus to the next widget before the
        // window sees it.
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            // The keypad flag is dropped so that keypad keys match the same tests as the main
            // ones. A key the hook does not use falls through to QWidget, where Tab still moves
            // the focus.
            if (owner_.OnKeyPress(key->key(), key->modifiers() & ~Qt::KeypadModifier)) {
                event->accept();
                return true;
            }
        }
        return QWidget::event(event);
    }
    void wheelEvent(QWheelEvent* event) override { owner_.Wheel(event); }

private:
    ChildWindow& owner_;
};

// The sub-window's widget: the drawing area and the scroll bar beside it.
class ChildWindow::Container : public QWidget {
public:
    Container(ChildWindow& owner) : owner_(owner) {}

protected:
    void closeEvent(QCloseEvent* event) override {
        // The window's own code decides: hide, minimise or destroy.
        event->ignore();
        owner_.OnCloseRequest();
    }
    void resizeEvent(QResizeEvent*) override { owner_.LayOut(); }

private:
    ChildWindow& owner_;
};

// Members are initialised in the order they are declared, so container_ has to stay ahead of
// client_ and scrollBar_, which take it as their parent.
ChildWindow::ChildWindow(FrameWindow& frame, const ChildStyle& style)
    : frame_(frame),
      style_(style),
      sub_(new QMdiSubWindow),
      container_(new Container(*this)),
      client_(new ClientView(*this, container_)),
      scrollBar_(new QScrollBar(Qt::Vertical, container_)),
      scrollBarShown_(style.verticalScrollBar) {
    Qt::WindowFlags flags = Qt::SubWindow;
    if (!style.caption) {
        flags |= Qt::FramelessWindowHint;
    } else {
        // CustomizeWindowHint turns off the default title bar buttons, so only those asked for
        // below appear.
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (style.closeBox) {
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        }
        if (style.minimizeBox) {
            flags |= Qt::WindowMinimizeButtonHint;
        }
        if (style.maximizeBox) {
            flags |= Qt::WindowMaximizeButtonHint;
        }
    }
    sub_->setWidget(container_);
    sub_->setWindowFlags(flags);
    // Closing must not delete the sub-window, because the destructor does. It is set again after
    // Register, so that it holds whatever registering does to the attribute.
    sub_->setAttribute(Qt::WA_DeleteOnClose, false);
    container_->setFocusProxy(client_);
    SetBackground(background_);
    SetIcon(QIcon());

    scrollBar_->setFocusPolicy(Qt::NoFocus);
    // Without tracking, value() stays where the window put it during a drag and only
    // sliderPosition() follows the mouse. The handlers in ConnectScrollBar rely on that
    // difference.
    scrollBar_->setTracking(false);
    scrollBar_->setRange(0, 100);  // the range a new scroll bar has
    scrollBar_->setSingleStep(1);
    scrollBar_->setPageStep(1);
    scrollBar_->installEventFilter(this);
    ConnectScrollBar();

    frame_.Register(this, sub_);
    sub_->setAttribute(Qt::WA_DeleteOnClose, false);
    sub_->installEventFilter(this);
    sub_->hide();
    LayOut();
}

// sub_ is a QPointer and turns null if Qt has already destroyed the sub-window. The scroll bar
// goes with it, so scrollBar_ may be touched only inside the check. Filters and connections are
// removed before the delete, so that events sent during it do not reach a half-destroyed object.
ChildWindow::~ChildWindow() {
    frame_.Unregister(this);
    if (sub_) {
        sub_->removeEventFilter(this);
        scrollBar_->removeEventFilter(this);
        disconnect(scrollBar_, nullptr, this, nullptr);
        delete sub_.data();
    }
}

QWidget* ChildWindow::Client() const {
    return client_;
}

// Turns the bar's signals into ScrollRequests without letting the bar move itself. With the value
// at 10, a click on the down arrow makes Qt propose 11; the handler puts the slider back to 10 and
// sends LineDown with 10, and the bar then moves only if OnScroll calls SetScrollPosition.
void ChildWindow::ConnectScrollBar() {
    connect(scrollBar_, &QAbstractSlider::actionTriggered, this, [this](int action) {
        ScrollRequest request;
        switch (action) {
            case QAbstractSlider::SliderSingleStepAdd:
                request = ScrollRequest::LineDown;
                break;
            case QAbstractSlider::SliderSingleStepSub:
                request = ScrollRequest::LineUp;
                break;
            case QAbstractSlider::SliderPageStepAdd:
                request = ScrollRequest::PageDown;
                break;
            case QAbstractSlider::SliderPageStepSub:
                request = ScrollRequest::PageUp;
                break;
            case QAbstractSlider::SliderToMinimum:
                request = ScrollRequest::Top;
                break;
            case QAbstractSlider::SliderToMaximum:
                request = ScrollRequest::Bottom;
                break;
            default:
                // A drag reports through sliderMoved; after it the bar goes
                // back to where the window put it.
                if (!scrollBar_->isSliderDown()) {
                    scrollBar_->setSliderPosition(scrollBar_->value());
                }
                return;
        }
        // Undo the bar's own step: it moves only when the window sets it.
        scrollBar_->setSliderPosition(scrollBar_->value());
        Deliver(request, scrollBar_->value());
    });
    connect(scrollBar_, &QAbstractSlider::sliderMoved, this,
            [this](int pos) { Deliver(ScrollRequest::ThumbTrack, pos); });
    connect(scrollBar_, &QAbstractSlider::sliderReleased, this, [this] {
        // Read once before delivering, because the window may move the bar while it handles
        // ThumbPosition.
        const int pos = scrollBar_->sliderPosition();
        Deliver(ScrollRequest::ThumbPosition, pos);
        Deliver(ScrollRequest::EndScroll, pos);
    });
}

void ChildWindow::Deliver(ScrollRequest request, int thumbPosition) {
    OnScroll(request, thumbPosition);
}

// Adds up wheel turns, of which 120 units make a notch, and keeps the remainder for the next
// event. Three events of 50 reach 150 on the third: one notch up is sent as three LineUp requests
// and an EndScroll, and 30 remains. The position is read again for each request, as OnScroll may
// have changed it.
void ChildWindow::Wheel(QWheelEvent* event) {
    if (!scrollBarShown_) {
        return;
    }
    wheelRest_ += event->angleDelta().y();
    // One notch is three lines, as desktops scroll.
    while (wheelRest_ >= 120 || wheelRest_ <= -120) {
        const bool up = wheelRest_ > 0;
        wheelRest_ += up ? -120 : 120;
        for (int i = 0; i < 3; ++i) {
            Deliver(up ? ScrollRequest::LineUp : ScrollRequest::LineDown, scrollBar_->value());
        }
        Deliver(ScrollRequest::EndScroll, scrollBar_->value());
    }
    event->accept();
}

bool ChildWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == scrollBar_) {
        if (event->type() == QEvent::Wheel) {
            Wheel(static_cast<QWheelEvent*>(event));
            // Stops the bar from also handling the wheel and stepping by itself.
            return true;
        }
        // The filter runs before the bar handles the release, so at the end of a drag the slider
        // still counts as down and sliderReleased sends the EndScroll. This one ends a press on an
        // arrow or the trough.
        if (event->type() == QEvent::MouseButtonRelease && !scrollBar_->isSliderDown()) {
            Deliver(ScrollRequest::EndScroll, scrollBar_->value());
        }
        return false;
    }
    if (watched == sub_) {
        if (event->type() == QEvent::Move) {
            OnMoved();
        } else if (event->type() == QEvent::Resize) {
            LayOut();
            NoteGeometry();
        }
    }
    return false;
}

void ChildWindow::LayOut() {
    // Computed from the outer size, because a hidden sub-window does not lay
    // out its widget until it is shown.
    const QSize inner = sub_->size().shrunkBy(sub_->contentsMargins()).expandedTo(QSize(0, 0));
    // The bar's width is taken from the drawing area and is not zoomed: an inside 300 wide leaves
    // 284 for the drawing area.
    const int bar = scrollBarShown_ ? kScrollBarWidth : 0;
    client_->setGeometry(0, 0, std::max(0, inner.width() - bar), inner.height());
    scrollBar_->setGeometry(inner.width() - bar, 0, bar, inner.height());
    scrollBar_->setVisible(scrollBarShown_);
}

// Calls OnResized only for a change in logical client size, since several paths can report the
// same resize. The first call gets through because lastClientSize_ starts at -1 by -1, which
// ClientSize never returns. The new size is stored before the hook runs, so a hook that leads back
// here with the same size does not loop.
void ChildWindow::NoteGeometry() {
    const QSize size = ClientSize();
    if (size == lastClientSize_) {
        return;
    }
    lastClientSize_ = size;
    OnResized(size);
}

// A window without a sizing border is pinned to its present size. Otherwise the logical limits are
// converted for the zoom and the margins of the moment, and a component of 0 or less, as in an
// empty QSize, sets no limit.
void ChildWindow::ApplyLimits() {
    if (!style_.sizingBorder) {
        sub_->setFixedSize(sub_->size());
        return;
    }
    const QSize minimum = ToWidgetOuterSize(minimum_);
    const QSize maximum = ToWidgetOuterSize(maximum_);
    sub_->setMinimumSize(std::max(0, minimum_.width() > 0 ? minimum.width() : 0),
                         std::max(0, minimum_.height() > 0 ? minimum.height() : 0));
    sub_->setMaximumSize(maximum_.width() > 0 ? maximum.width() : QWIDGETSIZE_MAX,
                         maximum_.height() > 0 ? maximum.height() : QWIDGETSIZE_MAX);
}

void ChildWindow::Place(const QRect& outer) {
    // The fixed size from the last ApplyLimits would hold the window at its old size, so it is
    // lifted here and set again after the move.
    if (!style_.sizingBorder) {
        sub_->setMinimumSize(0, 0);
        sub_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    const QRect wanted = ToWidgetOuter(outer);
    QSize size = wanted.size();
    if (style_.sizingBorder) {
        size = size.expandedTo(sub_->minimumSize()).boundedTo(sub_->maximumSize());
    }
    sub_->setGeometry(QRect(wanted.topLeft(), size));
    ApplyLimits();
    // Qt holds back resize events while a widget is hidden, so the layout and the report are made
    // here rather than left to the event filter.
    LayOut();
    NoteGeometry();
}

void ChildWindow::MoveTo(int x, int y) {
    Place(QRect(QPoint(x, y), OuterRect().size()));
}

void ChildWindow::ResizeOuter(int width, int height) {
    Place(QRect(OuterRect().topLeft(), QSize(width, height)));
}

QRect ChildWindow::OuterRect() const {
    return FromWidgetOuter(sub_->geometry());
}

QSize ChildWindow::ClientSize() const {
    const QMargins m = NonClientMargins();
    const QSize client = sub_->size().shrunkBy(m).expandedTo(QSize(0, 0));
    return QSize(LogicalLength(client.width(), zoom_), LogicalLength(client.height(), zoom_));
}

QPoint ChildWindow::ClientOrigin() const {
    const QMargins m = sub_->contentsMargins();
    return OuterRect().topLeft() + QPoint(m.left(), m.top());
}

// With side margins of 16 in all and zoom 1.5, an outer width of 216 has 200 of client, which
// grows to 300 and gives 316. FromWidgetOuter reverses this.
QSize ChildWindow::ToWidgetOuterSize(const QSize& outer) const {
    if (zoom_ == 1.0) {
        return outer;
    }
    // The frame around the drawing area keeps its size; only the area grows.
    const QMargins m = NonClientMargins();
    const QSize client = outer.shrunkBy(m).expandedTo(QSize(0, 0));
    return QSize(ZoomedLength(client.width(), zoom_), ZoomedLength(client.height(), zoom_))
        .grownBy(m);
}

QRect ChildWindow::ToWidgetOuter(const QRect& outer) const {
    if (zoom_ == 1.0) {
        return outer;
    }
    // Places grow with the windows, so that windows side by side stay so.
    return QRect(QPoint(ZoomedLength(outer.x(), zoom_), ZoomedLength(outer.y(), zoom_)),
                 ToWidgetOuterSize(outer.size()));
}

QRect ChildWindow::FromWidgetOuter(const QRect& outer) const {
    if (zoom_ == 1.0) {
        return outer;
    }
    const QMargins m = NonClientMargins();
    const QSize client = outer.size().shrunkBy(m).expandedTo(QSize(0, 0));
    return QRect(QPoint(LogicalLength(outer.x(), zoom_), LogicalLength(outer.y(), zoom_)),
                 QSize(LogicalLength(client.width(), zoom_), LogicalLength(client.height(), zoom_))
                     .grownBy(m));
}

QPoint ChildWindow::ToLogicalPoint(const QPoint& widgetPoint) const {
    if (zoom_ == 1.0) {
        return widgetPoint;
    }
    // Floors, so that the widget pixels drawn for a logical pixel lead back to it: at zoom 1.5, x
    // of 0 and 1 give 0, and 2 gives 1.
    return QPoint(static_cast<int>(std::floor(widgetPoint.x() / zoom_)),
                  static_cast<int>(std::floor(widgetPoint.y() / zoom_)));
}

void ChildWindow::SetZoom(double zoom) {
    zoom = std::clamp(zoom, 1.0, 4.0);
    if (zoom == zoom_) {
        return;
    }
    // Read before zoom_ changes, since the conversion back to logical coordinates uses it. The
    // limits are then converted before Place, which clamps to them.
    const QRect outer = OuterRect();
    zoom_ = zoom;
    surface_.reset();
    ApplyLimits();
    Place(outer);
    // The logical client size normally survives a zoom, so OnResized cannot be counted on to
    // announce it.
    OnZoomChanged();
    Invalidate();
}

QMargins ChildWindow::NonClientMargins() const {
    QMargins m = sub_->contentsMargins();
    if (scrollBarShown_) {
        m.setRight(m.right() + kScrollBarWidth);
    }
    return m;
}

void ChildWindow::SetTrackingLimits(const QSize& minimum, const QSize& maximum) {
    // Kept as logical outer sizes, so that a later zoom can convert them afresh.
    minimum_ = minimum;
    maximum_ = maximum;
    ApplyLimits();
}

void ChildWindow::ClearTrackingLimits() {
    SetTrackingLimits(QSize(), QSize());
}

void ChildWindow::SetCaption(std::string_view caption) {
    sub_->setWindowTitle(FromCp1252(caption));
}

std::string ChildWindow::Caption() const {
    return ToCp1252(sub_->windowTitle());
}

void ChildWindow::SetIcon(const QIcon& icon) {
    if (!icon.isNull()) {
        sub_->setWindowIcon(icon);
        return;
    }
    // An empty icon would show the toolkit's logo instead.
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    sub_->setWindowIcon(QIcon(blank));
}

void ChildWindow::ShowWindow() {
    // Has to come first, because Activate does nothing for a hidden window.
    sub_->show();
    Activate();
}

void ChildWindow::Hide() {
    sub_->hide();
    frame_.ChildHidden();
}

void ChildWindow::Minimize() {
    sub_->showMinimized();
    frame_.NoteActivation();
}

void ChildWindow::Restore() {
    sub_->showNormal();
    Activate();
}

void ChildWindow::Maximize() {
    sub_->showMaximized();
    Activate();
}

bool ChildWindow::IsShown() const {
    // Asks for the window's own state: a minimised window counts as shown, and so does one whose
    // frame is not visible.
    return !sub_->isHidden();
}

bool ChildWindow::IsMinimized() const {
    return sub_->isMinimized();
}

bool ChildWindow::IsMaximized() const {
    return sub_->isMaximized();
}

void ChildWindow::Activate() {
    if (IsShown()) {
        frame_.ClientArea()->setActiveSubWindow(sub_);
        frame_.NoteActivation();
    }
}

bool ChildWindow::IsActive() const {
    return frame_.ActiveChild() == this;
}

void ChildWindow::TakeFocus() {
    // Activating a sub-window can move the focus itself, so the drawing area takes it afterwards.
    Activate();
    client_->setFocus(Qt::OtherFocusReason);
}

bool ChildWindow::HasFocus() const {
    return client_->hasFocus();
}

void ChildWindow::BringToTop() {
    sub_->raise();
    Activate();
}

void ChildWindow::SendToBottom() {
    sub_->lower();
}

void ChildWindow::Destroy() {
    Hide();
    // Deferred, so that one of this window's own hooks can call Destroy and still return through
    // its callers.
    deleteLater();
}

// A range such as 0 to -1 becomes 0 to 0 and hides the bar. Showing or hiding it changes the
// client width, so OnResized can run before this returns; if that hook sets the range again,
// ShowScrollBar stops at once when the state is unchanged.
void ChildWindow::SetScrollRange(int first, int last) {
    scrollBar_->setRange(first, std::max(first, last));
    ShowScrollBar(last > first);
}

void ChildWindow::SetScrollPosition(int pos) {
    // Sends nothing to OnScroll, as no handler is connected to the value, and Qt keeps the value
    // within the range.
    scrollBar_->setValue(pos);
}

int ChildWindow::ScrollPosition() const {
    return scrollBar_->value();
}

int ChildWindow::ScrollFirst() const {
    return scrollBar_->minimum();
}

int ChildWindow::ScrollLast() const {
    return scrollBar_->maximum();
}

void ChildWindow::ShowScrollBar(bool show) {
    if (show == scrollBarShown_) {
        return;
    }
    // Set before the two calls below, which both work from it. The outer size stays, so the
    // drawing area gives up or regains the bar's width.
    scrollBarShown_ = show;
    LayOut();
    NoteGeometry();
}

bool ChildWindow::ScrollBarShown() const {
    return scrollBarShown_;
}

void ChildWindow::Invalidate() {
    client_->update();
}

void ChildWindow::UpdateNow() {
    client_->repaint();
}

void ChildWindow::SetBackground(const QColor& color) {
    background_ = color;
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, color);
    client_->setPalette(palette);
    client_->setAutoFillBackground(true);
    client_->update();
}

int ChildWindow::PixelScale() const {
    if (zoom_ != 1.0) {
        return DeviceScaleFor(client_->devicePixelRatioF(), zoom_);
    }
    // Rounds a fractional density up, so 1.25 draws at 2, while the 0.01 keeps a density a hair
    // over 1 at 1.
    return std::max(1, static_cast<int>(std::ceil(client_->devicePixelRatioF() - 0.01)));
}

void ChildWindow::OnPaint(QPainter& painter) {
    // An area 100 wide at zoom 1.5 gives 66 logical pixels, which cover 99 on the screen.
    const QSize size(LogicalLength(client_->width(), zoom_),
                     LogicalLength(client_->height(), zoom_));
    if (size.isEmpty()) {
        return;
    }
    const int scale = PixelScale();
    // The surface is kept between paints and made anew only when its size or density no longer
    // fits, for example after a move to another screen.
    if (!surface_ || surface_->Width() != size.width() || surface_->Height() != size.height() ||
        surface_->Scale() != scale) {
        surface_ = Surface::Create(size.width(), size.height(), nullptr, scale);
    }
    // With no surface to draw on, the area shows plain background and OnPaintSurface is not
    // called.
    if (!surface_) {
        painter.fillRect(QRect(QPoint(0, 0), size), background_);
        return;
    }
    // Clears what the last paint left on the kept surface.
    surface_->Image().fill(background_);
    OnPaintSurface(*surface_);
    if (zoom_ == 1.0) {
        painter.drawImage(0, 0, surface_->Image());
        return;
    }
    // The logical size rounds down: a sliver at the edge takes the background.
    painter.fillRect(client_->rect(), background_);
    painter.drawImage(0, 0, ZoomedImage(*surface_, zoom_, client_->devicePixelRatioF()));
}

}  // namespace ink
