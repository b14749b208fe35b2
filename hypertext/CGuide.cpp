/*
 * Puts a guide page in a frame's child window and stands between the page and the rest of the
 * program. Commands, keys and timer ticks go inward to the page; what the page asks of its host
 * goes outward to companions_, which looks after the chart, the picture, the sounds and the main
 * window. The companions may be absent, so each call to them goes through Call. Stopping the timer
 * is the exception and uses the window's own services.
 */
#include "hypertext/CGuide.h"

#include "platform/ui/FrameWindow.h"
#include "resources/CommandIds.h"

namespace ink {
namespace {

// Calls the interface's member when there is one; a value-initialised result
// otherwise.
template <typename I, typename M, typename... A>
auto Call(I* to, M member, A&&... args) {
    using R = decltype((to->*member)(std::forward<A>(args)...));
    if (!to) {
        // R() is 0 for the int calls and also valid for void, so one template serves both: without
        // companions LoadChart returns 0 and ShowChart does nothing.
        return R();
    }
    return (to->*member)(std::forward<A>(args)...);
}

}  // namespace

CGuide::CGuide(FrameWindow& frame, const ChildStyle& style, Services& services,
               MessageService& messages, const FileLookup& files)
    : CMuWnd(frame, style, services, std::make_unique<GuidePage>(messages, files)) {
    // Done in the body because the base class must first have taken the page. The page and the
    // command handlers keep this pointer, so the window must stay at one address.
    Guide().SetGuideHost(this);
    Commands().On(cmd::kBack, [this] { Guide().GoBack(); });
    // Going back depends on the page having a path; the two commands below depend on the window
    // being shown.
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
    Call(companions_, &GuideCompanions::FocusMainWindow);
}
void CGuide::PlaySound(const std::string& cue) {
    Call(companions_, &GuideCompanions::PlaySound, cue);
}
void CGuide::StopTimer() {
    // Uses the id that OnTimer tests for, so the two must change together.
    services_.timers.Stop(*this, kTimerId);
}
int CGuide::LoadChart(const std::string& path) {
    return Call(companions_, &GuideCompanions::LoadChart, path);
}
int CGuide::FlashChartButton(const std::string& code) {
    return Call(companions_, &GuideCompanions::FlashChartButton, code);
}
void CGuide::ChartOpened() {
    Call(companions_, &GuideCompanions::ChartOpened);
}
void CGuide::ShowChart() {
    Call(companions_, &GuideCompanions::ShowChart);
}
void CGuide::HideChart() {
    Call(companions_, &GuideCompanions::HideChart);
}
void CGuide::CloseChart() {
    Call(companions_, &GuideCompanions::CloseChart);
}
void CGuide::ShowPicture(const std::string& path) {
    Call(companions_, &GuideCompanions::ShowPicture, path);
}
void CGuide::HidePicture() {
    Call(companions_, &GuideCompanions::HidePicture);
}
void CGuide::ClosePicture() {
    Call(companions_, &GuideCompanions::ClosePicture);
}

void CGuide::OnTimer(int id) {
    if (id == kTimerId) {
        Guide().OnTimer();
    }
}

// True means the key is used up. The modifiers must be exactly none: Ctrl+Home goes on to the base
// class, as does Home on the numeric keypad, which Qt marks with a modifier of its own.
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
    // The buttons' places are worked out again for the new size before the companions hear of the
    // new outer rectangle.
    Guide().PlaceAnswerButtons(1);
    Call(companions_, &GuideCompanions::PlacementChanged, OuterRect());
}

void CGuide::OnMoved() {
    // The base class deals with the move first; the companions are then told the resulting
    // rectangle.
    CMuWnd::OnMoved();
    Call(companions_, &GuideCompanions::PlacementChanged, OuterRect());
}

}  // namespace ink
