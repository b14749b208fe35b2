#pragma once

#include <QRect>
#include <memory>
#include <string>

#include "game/GameSession.h"
#include "game/GameState.h"
#include "platform/FileLookup.h"
#include "platform/ui/FrameWindow.h"
#include "platform/ui/Services.h"

namespace ink {

class CContent;
class CGuide;
class CProblem;
class CRuleChart;
class CRulePicture;
class StatusBar;
class ToolBar;
class StoryCatalogue;

// The main window: owns the game state, the bars and the five child windows,
// starts games and asks before quitting.
class CMainFrame : public FrameWindow, public FrameActions {
    Q_OBJECT
public:
    CMainFrame(Services& services, const FileLookup& files);
    ~CMainFrame() override;

    // The frame size for a screen of this width: nothing below 640.
    static std::optional<QRect> FramePlacement(const QSize& screen);

    // Creates the bars; false when one cannot be made.
    bool CreateBars();
    void ArrangeWindows(bool create);
    int StartGame();
    bool LoadErrorList(const std::string& path);
    void RetitleStory();
    // The close request of the frame.
    void ConfirmQuit();
    // Shows the quick instructions for the level.
    void OnQuickInstructions();

    GameState state;
    QRect guidePlacement{0, 1, 300, 398};
    int32_t busy = 0;
    CGuide* guideWindow = nullptr;
    CProblem* storyWindow = nullptr;
    CContent* illustrationWindow = nullptr;
    CRulePicture* rulePicture = nullptr;
    CRuleChart* ruleChart = nullptr;
    StatusBar* statusBar = nullptr;
    ToolBar* categoryBar = nullptr;
    ToolBar* guideBar = nullptr;
    GameSession& Session() { return *session_; }
    bool CatalogueRead() const { return catalogueRead_; }

    // FrameActions.
    void PlayCue(const std::string& cue) override;
    void SetStatusPane(int pane, const std::string& text) override;
    bool GuideVisible() const override;
    bool ChartVisible() const override;
    void HideGuide(bool clearPage) override;
    void ShowGuideNormal() override;
    void FocusGuide() override;
    void ShowGuideBar() override;
    void SetStoryCaption(const std::string& caption) override;
    void StoryChanged() override {}
    void SetBusy(bool on) override { busy = on ? 1 : 0; }

protected:
    void OnCloseRequest() override { ConfirmQuit(); }

private:
    void RegisterCommands();
    void OnNewGame();
    void OnLastCorrection();
    void OnReward();
    // After the reward game the player may keep the finished story: it starts
    // again from its files with every counter at 0.
    void RestartStory();
    // The statistics record of a story left for the reward game.
    void AppendRewardStatistics();
    void LoadIllustration();

    Services& services_;
    const FileLookup& files_;
    std::unique_ptr<GameSession> session_;
    bool catalogueRead_ = false;
};

}  // namespace ink
