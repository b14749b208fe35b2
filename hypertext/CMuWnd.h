#pragma once

#include <QPointer>
#include <QPushButton>
#include <memory>
#include <vector>

#include "hypertext/AnswerButtonWidgets.h"
#include "hypertext/HtfPage.h"
#include "platform/ui/ChildWindow.h"
#include "platform/ui/Services.h"

namespace ink {

// The hypertext window: shows its page's picture at the scroll position,
// lays answer buttons over it, and turns clicks, scrolling, closing and the
// print command into calls on the page.
class CMuWnd : public ChildWindow, public PageHost {
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 340;
    static constexpr int kMaxHeight = 600;

    CMuWnd(FrameWindow& frame, const ChildStyle& style, Services& services,
           std::unique_ptr<HtfPage> page);
    ~CMuWnd() override;

    HtfPage& Page() const { return *page_; }
    virtual void RequestClose();
    void Print();
    // The answer button widget of record i, for tests and snapshots.
    QPushButton* AnswerButtonWidget(size_t i) const;
    // The word being read aloud, underlined over the page picture (its
    // rectangles in page coordinates); the page's layout does not change.
    void SetReadingMark(std::vector<Rect> pageRects);
    const std::vector<Rect>& ReadingMark() const { return readingMark_; }

    // PageHost.
    void SetCaption(const std::string& caption) override;
    void SetScrollRange(int32_t first, int32_t last) override;
    void SetScrollPosition(int32_t pos) override;
    void Invalidate() override;
    void UpdateNow() override { ChildWindow::UpdateNow(); }
    void TakeFocus() override { ChildWindow::TakeFocus(); }
    void AnswerButtonsChanged() override;
    void RequestCloseWindow() override { RequestClose(); }
    void RequestCloseMainWindow() override;
    int32_t ClientHeight() const override { return ClientSize().height(); }
    int32_t WindowWidth() const override { return OuterRect().width(); }
    int32_t ScrollBarWidth() const override { return kScrollBarWidth; }
    int32_t BorderWidth() const override;
    void ResizeWidth(int32_t width) override;
    int PixelScale() const override { return ChildWindow::PixelScale(); }

protected:
    void OnPaintSurface(Surface& surface) override;
    void OnMousePress(const QPoint& clientPoint, Qt::MouseButton button) override;
    void OnScroll(ScrollRequest request, int thumbPosition) override;
    // Tab, Shift+Tab, Enter and Space on the focus; Up, Down, Page Up and
    // Page Down scroll (CMuWndKeys.cpp).
    bool OnKeyPress(int key, Qt::KeyboardModifiers modifiers) override;
    // Enter or Space on the focused stop.
    virtual void ActivateFocus() { page_->ActivateFocus(); }
    void OnCloseRequest() override { RequestClose(); }
    void OnMoved() override;
    void OnZoomChanged() override;
    // An answer button was pressed; the guide answers with it.
    virtual void OnAnswerButton(int32_t id) {}
    virtual bool ButtonPushed(size_t index) const { return false; }

    Services& services_;

private:
    std::unique_ptr<HtfPage> page_;
    AnswerButtonWidgets buttons_;
    std::vector<Rect> readingMark_;
};

}  // namespace ink
