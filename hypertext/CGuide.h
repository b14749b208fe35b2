#pragma once

#include "hypertext/AnswerJudge.h"
#include "hypertext/CMuWnd.h"
#include "hypertext/GuidePage.h"

namespace ink {

// What the guide window asks of the windows beside it: the rule chart, the
// rule picture, the main window's focus and sound, and the frame that keeps
// the guide's placement.
class GuideCompanions {
public:
    virtual ~GuideCompanions() = default;
    virtual int LoadChart(const std::string& path) = 0;
    virtual int FlashChartButton(const std::string& code) = 0;
    virtual void ChartOpened() = 0;
    virtual void ShowChart() = 0;
    virtual void HideChart() = 0;
    virtual void CloseChart() = 0;
    virtual void ShowPicture(const std::string& path) = 0;
    virtual void HidePicture() = 0;
    virtual void ClosePicture() = 0;
    virtual void FocusMainWindow() = 0;
    virtual void PlaySound(const std::string& cue) = 0;
    // The frame records the guide's placement while it is not busy.
    virtual void PlacementChanged(const QRect& outer) = 0;
};

// The rule guide window. Its companions and the game's judging of answers
// are the interfaces the main frame sets; without them the guide does
// nothing beyond its own page.
class CGuide : public CMuWnd, public GuideHost {
    Q_OBJECT
public:
    static constexpr int kTimerId = 1;

    CGuide(FrameWindow& frame, const ChildStyle& style, Services& services,
           MessageService& messages, const FileLookup& files);

    GuidePage& Guide() const { return static_cast<GuidePage&>(Page()); }
    void SetCompanions(GuideCompanions* companions) { companions_ = companions; }
    void SetJudge(AnswerJudge* judge) { Guide().SetJudge(judge); }
    void RequestClose() override { Guide().RequestClose(); }

    // GuideHost: the guide window itself.
    bool IsVisible() const override { return IsShown(); }
    void ShowNormal() override;
    void Hide() override { ChildWindow::Hide(); }
    void BringToTop() override { ChildWindow::BringToTop(); }
    void FocusMainWindow() override;
    void PlaySound(const std::string& cue) override;
    void StopTimer() override;
    int LoadChart(const std::string& path) override;
    int FlashChartButton(const std::string& code) override;
    void ChartOpened() override;
    void ShowChart() override;
    void HideChart() override;
    void CloseChart() override;
    void ShowPicture(const std::string& path) override;
    void HidePicture() override;
    void ClosePicture() override;
    // A close request of the page (its out-of-memory rule) is the guide's
    // own close request, which only hides it while the program runs.
    void RequestCloseWindow() override { RequestClose(); }
    void DestroyWindow() override { Destroy(); }

    // PageHost and GuideHost share these.
    void SetCaption(const std::string& caption) override { CMuWnd::SetCaption(caption); }
    void SetScrollRange(int32_t f, int32_t l) override { CMuWnd::SetScrollRange(f, l); }
    void SetScrollPosition(int32_t p) override { CMuWnd::SetScrollPosition(p); }
    void Invalidate() override { CMuWnd::Invalidate(); }
    void UpdateNow() override { CMuWnd::UpdateNow(); }
    void TakeFocus() override { CMuWnd::TakeFocus(); }
    void AnswerButtonsChanged() override { CMuWnd::AnswerButtonsChanged(); }
    void RequestCloseMainWindow() override { CMuWnd::RequestCloseMainWindow(); }
    int32_t ClientHeight() const override { return CMuWnd::ClientHeight(); }
    int32_t WindowWidth() const override { return CMuWnd::WindowWidth(); }
    int32_t ScrollBarWidth() const override { return CMuWnd::ScrollBarWidth(); }
    int32_t BorderWidth() const override { return CMuWnd::BorderWidth(); }
    void ResizeWidth(int32_t w) override { CMuWnd::ResizeWidth(w); }

    void OnTimer(int id) override;

protected:
    void OnAnswerButton(int32_t id) override { Guide().OnAnswerButton(id); }
    bool ButtonPushed(size_t index) const override { return Guide().ButtonPushed(index); }
    void OnResized(const QSize& clientSize) override;
    // Backspace is Back and Home is Top, as on the guide bar.
    bool OnKeyPress(int key, Qt::KeyboardModifiers modifiers) override;
    void OnMoved() override;

private:
    GuideCompanions* companions_ = nullptr;
};

}  // namespace ink
