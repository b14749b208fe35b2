#pragma once

#include <string>

#include "game/CProblem.h"
#include "game/StoryLauncher.h"
#include "hypertext/CGuide.h"
#include "pictures/CContent.h"
#include "records/GameRestore.h"

namespace ink {

class CMainFrame;

// What the child windows ask of the main frame, answered from the frame's
// windows and state: the guide's companions, the picture windows' owner, the
// story window's owner and the window steps of a saved game's restore and of
// a story's start. The
// game's judging of answers is the session's.
class FrameWiring : public GuideCompanions,
                    public ContentOwner,
                    public StoryWindowOwner,
                    public RestoreSteps,
                    public StoryWindows {
public:
    explicit FrameWiring(CMainFrame& frame) : frame_(frame) {}

    // Hands every child window of the frame its interfaces.
    void Connect();

    // GuideCompanions.
    int LoadChart(const std::string& path) override;
    int FlashChartButton(const std::string& code) override;
    void ChartOpened() override;
    void ShowChart() override;
    void HideChart() override;
    void CloseChart() override;
    void ShowPicture(const std::string& path) override;
    void HidePicture() override;
    void ClosePicture() override;
    void PlaySound(const std::string& cue) override;
    void PlacementChanged(const QRect& outer) override;

    // ContentOwner.
    bool GuideVisible() const override;
    void FocusGuide() override;
    void HideGuideBar() override;
    void FatalPictureError() override;
    void HideGuideAndCharts() override;

    // StoryWindowOwner.
    void HideGuide() override;
    void OfferSave() override;

    // RestoreSteps.
    void HideGuideAndForgetPage() const override;
    void LoadPicture(const std::string& path) const override;
    // Also StoryWindows'.
    void ShowStory() const override;
    void SetCaption(const std::string& caption) const override;

    // StoryWindows.
    bool Gone() const override;
    void LoadIllustration(const std::string& path) override;
    void FocusStory() override;
    void ShowQuickInstructions() override;

    // The first three.
    void FocusMainWindow() override;

private:
    CMainFrame& frame_;
};

}  // namespace ink
