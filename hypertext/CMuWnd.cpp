/*
 * Ties a page to its window in both directions. Mouse, scroll, zoom and paint events go down to
 * the HtfPage, and the page calls back through PageHost for its caption, scroll range, repaints
 * and answer buttons. The window owns the page and also the button widgets, which are synced from
 * the page's records whenever those change. Zooming and printing both end with the same sequence:
 * get a page picture, lay the page out again, then place the buttons.
 */
#include "hypertext/CMuWnd.h"

#include "hypertext/PageAccessible.h"
#include "hypertext/PrintPlacement.h"
#include "platform/TextCodec.h"
#include "platform/ui/FrameWindow.h"
#include "resources/CommandIds.h"

namespace ink {

CMuWnd::CMuWnd(FrameWindow& frame, const ChildStyle& style, Services& services,
               std::unique_ptr<HtfPage> page)
    : ChildWindow(frame, style),
      services_(services),
      page_(std::move(page)),
      buttons_(Client(), QSize(kAnswerButtonWidth, kAnswerButtonHeight)) {
    // From here on the page's callbacks reach this window; the destructor takes the pointer back.
    page_->SetHost(this);
    SetBackground(Qt::white);
    SetTrackingLimits(QSize(0, 0), QSize(kMaxWidth, kMaxHeight));
    Commands().On(cmd::kPrint, [this] { Print(); });
    MakePageAccessible(*this);
}

// Screen readers see the page through an accessible object, so a changed picture has to refresh
// that as well as the pixels.
void CMuWnd::Invalidate() {
    ChildWindow::Invalidate();
    RefreshAccessible(Client());
}

CMuWnd::~CMuWnd() {
    // Runs before the members are destroyed. The button widgets go before the page, so a late
    // callback from the page would otherwise reach a window already partly gone; with null the
    // page falls back to its own silent host.
    page_->SetHost(nullptr);
}

QPushButton* CMuWnd::AnswerButtonWidget(size_t i) const {
    return buttons_.At(i);
}

void CMuWnd::SetCaption(const std::string& caption) {
    ChildWindow::SetCaption(caption);
}

void CMuWnd::SetScrollRange(int32_t first, int32_t last) {
    // A page always shows its scroll bar; an empty range only has no room.
    ChildWindow::SetScrollRange(first, last);
    ShowScrollBar(true);
}

void CMuWnd::SetScrollPosition(int32_t pos) {
    ChildWindow::SetScrollPosition(pos);
}

int32_t CMuWnd::BorderWidth() const {
    // The system's thin window border, as the widening rule counts it.
    return 1;
}

void CMuWnd::ResizeWidth(int32_t width) {
    ResizeOuter(width, OuterRect().height());
}

void CMuWnd::RequestCloseMainWindow() {
    Frame().RequestClose();
}

void CMuWnd::AnswerButtonsChanged() {
    buttons_.Sync(
        page_->AnswerButtons(), [this](size_t i) { return ButtonPushed(i); },
        [this](size_t i) {
            // The index was fixed when the widgets were synced, while the records are read at the
            // moment of the press, so an index past the current list is ignored.
            if (i < page_->AnswerButtons().size()) {
                OnAnswerButton(page_->AnswerButtons()[i].id);
            }
        });
    NameAnswerButtons(*this);
}

void CMuWnd::SetReadingMark(std::vector<Rect> pageRects) {
    readingMark_ = std::move(pageRects);
    Invalidate();
}

void CMuWnd::OnPaintSurface(Surface& surface) {
    page_->Paint(surface);
    // The marks are kept in page coordinates, so scrolling needs no update of them; the top of the
    // view is subtracted at each paint.
    const int64_t top = page_->VisibleTop();
    for (const Rect& r : readingMark_) {
        // Two pixels at the foot of the text cell, in the space between rows.
        const int64_t y = int64_t{r.bottom} - 1 - top;
        // With a cell bottom of 120 and the view starting at 100, y is 19 and the line fills rows
        // 19 and 20.
        surface.Fill({r.left, Wrap32(y), r.right, Wrap32(y + 2)}, Rgb{0, 0, 200});
    }
}

void CMuWnd::OnMousePress(const QPoint& clientPoint, Qt::MouseButton button) {
    if (button == Qt::LeftButton) {
        page_->HitTest(clientPoint.x(), clientPoint.y());
    }
}

void CMuWnd::OnScroll(ScrollRequest request, int thumbPosition) {
    page_->Scroll(request, thumbPosition);
}

void CMuWnd::OnMoved() {
    const QRect r = OuterRect();
    // Keeps the top edge, and with it the caption, on the screen. If the correction is itself
    // reported as a move, the top is then 0 and nothing more happens.
    if (r.top() < 0) {
        MoveTo(r.left(), 0);
    }
}

void CMuWnd::OnZoomChanged() {
    // Done even without a page, so that buttons of a later page get the right zoom.
    buttons_.SetZoom(Zoom());
    if (!page_->PageLoaded()) {
        return;
    }
    // The page picture is rebuilt at the new density; rows, fields and
    // buttons are placed as before, as after printing.
    if (!page_->EnsurePageImage(page_->DocumentHeight())) {
        page_->MemoryFailure();
        return;
    }
    page_->LayOutForPainting();
    page_->PlaceAnswerButtons(1);
    ChildWindow::Invalidate();
}

void CMuWnd::RequestClose() {
    // Until the closing flag is set, a close request only minimizes, and the page stays loaded.
    if (page_->Closing()) {
        Destroy();
    } else {
        Minimize();
    }
}

void CMuWnd::Print() {
    if (!page_->PageLoaded()) {
        return;
    }
    auto show = [this](const char* text) {
        services_.messages.Show({text, "", MessageIcon::None, MessageButtons::Ok});
    };
    std::unique_ptr<PrintJob> job = services_.printing.ChoosePrinter(Client());
    // No printer job means nothing was started, so there is nothing to report or undo.
    if (!job) {
        return;
    }
    if (!job->StartDocument("HTF Print")) {
        show("StartDoc error");
        return;
    }
    if (!job->StartPage()) {
        show("StartPage error");
        return;
    }
    HtfPage& page = *page_;
    const QSize screen = services_.printing.ScreenDotsPerInch();
    const QSize printer = job->DotsPerInch();
    const QSize sheet = job->PageSizePixels();
    const PrintPlacement place =
        ComputePrintPlacement(screen.width(), screen.height(), printer.width(), printer.height(),
                              sheet.width(), sheet.height(), kPageWidth, page.DocumentHeight());
    // The clip reaches 5 pixels below the document: a page 1000 high is laid out with a clip
    // bottom of 1005.
    const Rect clip{0, 0, kPageWidth, Wrap32(int64_t{page.DocumentHeight()} + 5)};
    // The print is drawn into a surface of its own at page size and then stretched onto the sheet,
    // so the window's picture and its zoom don't affect it.
    if (auto image = Surface::Create(kPageWidth, page.DocumentHeight())) {
        page.LayoutAndDraw(*image, clip);
        const Rect dest{place.left, place.top, Wrap32(int64_t{place.left} + place.width),
                        Wrap32(int64_t{place.top} + place.height)};
        if (!job->StretchSurface(*image, {0, 0, kPageWidth, page.DocumentHeight()}, dest)) {
            show("StretchBlt Failed");
        }
    } else {
        // Control still goes on to EndPage, so a started page is closed even when nothing could be
        // drawn on it.
        show("SelectObject Failed");
    }
    if (!job->EndPage()) {
        show("EndPage");
    } else if (!job->EndDocument()) {
        show("EndDoc");
    }
    // Drawing for the printer ran the layout on another surface, so the window's picture and
    // placements are made anew.
    if (!page.EnsurePageImage(page.DocumentHeight())) {
        services_.messages.Show({"Unable to create bitmap.\nOut Of Memory!", "Error",
                                 MessageIcon::Exclamation, MessageButtons::Ok});
        return;
    }
    page.LayOutForPainting();
    page.PlaceAnswerButtons(0);
    ChildWindow::Invalidate();
    // The buttons were taken down for the rebuild; they stand where they did.
    page.PlaceAnswerButtons(1);
}

}  // namespace ink
