/*
 * Passes what the child windows, a saved game's restore and a story's start ask for on to the main
 * frame and its windows. Connect hands this object to the windows, so it has to run once all five
 * of them and the session exist. Nothing is kept here but the reference to the frame, so each call
 * acts on the windows the frame has at that moment. The frame's window pointers can become null,
 * as CloseChart and ClosePicture show: some methods test for that, while the others need their
 * window to be there.
 */
#include "shell/FrameWiring.h"

#include "game/CRuleChart.h"
#include "platform/ui/ToolBar.h"
#include "shell/CMainFrame.h"

namespace ink {

void FrameWiring::Connect() {
    CMainFrame& f = frame_;
    f.rulePicture->SetOwner(this);
    f.ruleChart->SetOwner(this);
    f.illustrationWindow->SetOwner(this);
    f.guideWindow->SetCompanions(this);
    f.guideWindow->SetJudge(&f.Session());
    f.ruleChart->SetJudge(&f.Session());
    f.storyWindow->SetOwner(this);
}

int FrameWiring::LoadChart(const std::string& path) {
    return frame_.ruleChart->Chart().LoadChart(path);
}

int FrameWiring::FlashChartButton(const std::string& code) {
    return frame_.ruleChart->Chart().FlashButton(code);
}

void FrameWiring::ChartOpened() {
    CRuleChart* chart = frame_.ruleChart;
    chart->SetCaption("Rules");
    // Ends any flashing that FlashChartButton started, now that the chart is open.
    chart->Chart().StopFlashing();
    chart->ShowNormal();
    chart->TakeFocus();
}

// Unlike ChartOpened, this leaves the caption and any flashing alone and does not ask for the
// focus.
void FrameWiring::ShowChart() {
    frame_.ruleChart->BringToTop();
    frame_.ruleChart->ShowNormal();
}

void FrameWiring::HideChart() {
    frame_.ruleChart->Hide();
}

// The closing mark is set before CloseOrHide so that the window finds it there. Clearing the
// pointer makes a second call do nothing; the chart methods above use the pointer untested, so
// they belong before this call. ClosePicture follows the same order.
void FrameWiring::CloseChart() {
    if (frame_.ruleChart) {
        frame_.ruleChart->closing = 1;
        frame_.ruleChart->CloseOrHide();
        frame_.ruleChart = nullptr;
    }
}

void FrameWiring::ShowPicture(const std::string& path) {
    frame_.rulePicture->ShowPicture(path);
}

void FrameWiring::HidePicture() {
    frame_.rulePicture->Hide();
}

void FrameWiring::ClosePicture() {
    if (frame_.rulePicture) {
        frame_.rulePicture->closing = 1;
        frame_.rulePicture->CloseOrHide();
        frame_.rulePicture = nullptr;
    }
}

void FrameWiring::PlaySound(const std::string& cue) {
    if (frame_.state.playSounds) {
        frame_.PlayCue(cue);
    }
}

void FrameWiring::PlacementChanged(const QRect& outer) {
    // While the frame is busy the reported rectangle is dropped, and the last placement stored
    // before that stays in force.
    if (!frame_.busy) {
        frame_.guidePlacement = outer;
    }
}

bool FrameWiring::GuideVisible() const {
    return frame_.GuideVisible();
}

void FrameWiring::FocusGuide() {
    frame_.FocusGuide();
}

void FrameWiring::HideGuideBar() {
    if (frame_.guideBar) {
        frame_.guideBar->hide();
        frame_.RecalcLayout();
    }
}

void FrameWiring::FatalPictureError() {
    frame_.EndAfterFatalError();
}

void FrameWiring::HideGuideAndCharts() {
    frame_.HideGuide(false);
    FocusMainWindow();
}

void FrameWiring::HideGuide() {
    // The blinking is stopped while the guide can still be reached. The frame is told to hide the
    // guide even when there is no guide window.
    if (frame_.guideWindow) {
        frame_.guideWindow->Guide().StopBlinking();
    }
    frame_.HideGuide(false);
}

void FrameWiring::OfferSave() {
    frame_.OfferSave();
}

// Being const covers only this object: frame_ is a reference, so the const methods here can still
// change the frame and its windows.
void FrameWiring::HideGuideAndForgetPage() const {
    frame_.HideGuide(true);
}

// Also shows the window, where LoadIllustration loads the picture and leaves the window shown or
// hidden as it was.
void FrameWiring::LoadPicture(const std::string& path) const {
    if (frame_.illustrationWindow) {
        frame_.illustrationWindow->LoadPicture(path, true);
        frame_.illustrationWindow->ShowWindow();
    }
}

void FrameWiring::ShowStory() const {
    frame_.storyWindow->ShowWindow();
    frame_.storyWindow->TakeFocus();
}

void FrameWiring::SetCaption(const std::string& caption) const {
    frame_.SetStoryCaption(caption);
}

// ShowStory and FocusStory use the story window without a test, so a false answer here is what
// makes them usable.
bool FrameWiring::Gone() const {
    return frame_.Ended() || !frame_.storyWindow || !frame_.illustrationWindow;
}

void FrameWiring::LoadIllustration(const std::string& path) {
    if (frame_.illustrationWindow) {
        frame_.illustrationWindow->LoadPicture(path, true);
    }
}

void FrameWiring::FocusStory() {
    frame_.storyWindow->TakeFocus();
}

void FrameWiring::ShowQuickInstructions() {
    frame_.OnQuickInstructions();
}

// The keys go back to the story, where a keyboard player goes on.
void FrameWiring::FocusMainWindow() {
    // A story window that is missing or hidden cannot usefully hold the keys, so the frame itself
    // takes them then.
    if (frame_.storyWindow && frame_.storyWindow->IsShown()) {
        frame_.storyWindow->TakeFocus();
    } else {
        frame_.setFocus();
    }
}

}  // namespace ink
