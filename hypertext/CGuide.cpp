#include "hypertext/CGuide.h"

#include "platform/ui/FrameWindow.h"
#include "resources/CommandIds.h"

namespace ink {
namespace {

template <typename F, typename... A>
auto Call(const F& f, A&&... args) {
    using R = decltype(f(std::forward<A>(args)...));
    if (!f) {
        return R();
    }
    return f(std::forward<A>(args)...);
}

}  // namespace

CGuide::CGuide(FrameWindow& frame, const ChildStyle& style, Services& services,
               MessageService& messages, const FileLookup& files)
    : CMuWnd(frame, style, services, std::make_unique<GuidePage>(messages, files)) {
    Guide().SetGuideHost(this);
    Commands().On(cmd::kBack, [this] { Guide().GoBack(); });
    Commands().OnUpdate(cmd::kBack,
                        [this](CommandState& s) { s.Enable(!Guide().PagePath().empty()); });
    Commands().On(cmd::kTop, [this] { Guide().GoTop(); });
    Commands().OnUpdate(cmd::kTop, [this](CommandState& s) { s.Enable(IsShown()); });
    Commands().On(cmd::kGeneralRule, [this] { Guide().ShowGeneralRule(); });
    Commands().OnUpdate(cmd::kGeneralRule, [this](CommandState& s) { s.Enable(IsShown()); });
}

void CGuide::ShowNormal() {
    if (IsMinimized()) {
        Restore();
    }
    ShowWindow();
}

void CGuide::FocusMainWindow() {
    Call(companions_.focusMainWindow);
}
void CGuide::PlaySound(const std::string& cue) {
    Call(companions_.playSound, cue);
}
void CGuide::StopTimer() {
    services_.timers.Stop(*this, kTimerId);
}
int CGuide::LoadChart(const std::string& path) {
    return Call(companions_.loadChart, path);
}
int CGuide::FlashChartButton(const std::string& code) {
    return Call(companions_.flashChartButton, code);
}
void CGuide::ChartOpened() {
    Call(companions_.chartOpened);
}
void CGuide::ShowChart() {
    Call(companions_.showChart);
}
void CGuide::HideChart() {
    Call(companions_.hideChart);
}
void CGuide::CloseChart() {
    Call(companions_.closeChart);
}
void CGuide::ShowPicture(const std::string& path) {
    Call(companions_.showPicture, path);
}
void CGuide::HidePicture() {
    Call(companions_.hidePicture);
}
void CGuide::ClosePicture() {
    Call(companions_.closePicture);
}
int CGuide::CheckAnswer(const std::string& code) {
    return Call(companions_.checkAnswer, code);
}
void CGuide::CountCorrection() {
    Call(companions_.countCorrection);
}
void CGuide::ScoreAnswer(const std::string& code) {
    Call(companions_.scoreAnswer, code);
}

void CGuide::OnTimer(int id) {
    if (id == kTimerId) {
        Guide().OnTimer();
    }
}

bool CGuide::OnKeyPress(int key, Qt::KeyboardModifiers modifiers) {
    if (modifiers == Qt::NoModifier && key == Qt::Key_Backspace) {
        Guide().GoBack();
        return true;
    }
    if (modifiers == Qt::NoModifier && key == Qt::Key_Home) {
        Guide().GoTop();
        return true;
    }
    return CMuWnd::OnKeyPress(key, modifiers);
}

void CGuide::OnResized(const QSize&) {
    Guide().PlaceAnswerButtons(1);
    Call(companions_.placementChanged, OuterRect());
}

void CGuide::OnMoved() {
    CMuWnd::OnMoved();
    Call(companions_.placementChanged, OuterRect());
}

}  // namespace ink
