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
    // Ends the program after an error it cannot go on from: a picture that
    // cannot be shown. The windows close and the event loop ends.
    void EndAfterFatalError();
    // The quit sequence or a fatal error has ended the program; nothing may
    // use the child windows any more.
    bool Ended() const { return ended_; }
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
    // Messages of a program that has ended are not shown: nobody is left to
    // answer them, and a box would keep the ended program running.
    class FrameMessages : public MessageService {
    public:
        FrameMessages(MessageService& inner, const bool& ended) : inner_(inner), ended_(ended) {}
        int Show(const MessageRequest& request) override;

    private:
        MessageService& inner_;
        const bool& ended_;
    };

    // Whether the story can be started: its text opens and holds errors to
    // correct. Says why not, naming the file.
    bool StoryCanStart(const std::string& stem);
    // Says so when the error list and the story's fields disagree.
    void CheckErrorCount(const std::string& stem);
    void RegisterCommands();
    void OnNewGame();
    void OnLastCorrection();
    void LoadIllustration();

    bool ended_ = false;
    FrameMessages messages_;
    Services services_;
    const FileLookup& files_;
    std::unique_ptr<GameSession> session_;
    bool catalogueRead_ = false;
};

}  // namespace ink
