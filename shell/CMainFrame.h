#pragma once

#include <QRect>
#include <filesystem>
#include <memory>
#include <string>

#include "game/GameSession.h"
#include "game/GameState.h"
#include "platform/FileLookup.h"
#include "platform/ui/FrameWindow.h"
#include "platform/ui/Services.h"
#include "records/SavedGame.h"

namespace ink {

class CContent;
class CGuide;
class CProblem;
class CRuleChart;
class CRulePicture;
class ReadAloud;
class FrameWiring;
class StoryLauncher;
class StatusBar;
class ToolBar;
struct StoryCatalogue;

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

    // Start-up once the frame is shown with its settings loaded: the About
    // box, the user ID while recording is on, the child windows and the first
    // game. False when the program is to end.
    bool StartUp();
    // Reads the settings file (writing it with the defaults when it is
    // missing) and shows the level; needs the status bar.
    void LoadSettings();
    bool SaveSettings();
    void OnSetup();
    void ShowAboutBox();
    // Runs the User ID dialog once; false when it was closed without OK.
    bool AskUserId();
    void OnGameStatistics();

    // Saved games.
    void OpenGame();
    void SaveGame();
    // Restores the saved game at the full path. A file that cannot be read
    // or names no story is reported and the game in progress stays.
    bool LoadSavedGame(const std::filesystem::path& path);
    // "Save your current game?", at most once per loaded story, and only for
    // a story that is begun but not finished.
    void OfferSave();
    bool StoryLoaded() const;

    // Statistics log. AppendStatisticsRecord writes a record of the game in
    // progress to the player's log (nothing without a user ID).
    // RecordStoryLeft is what every caller leaving a story uses: a record
    // only when a story is loaded and recording is on. The reward game calls
    // it after its window has closed, before the next story is chosen.
    void AppendStatisticsRecord();
    void RecordStoryLeft();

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
    ReadAloud& Reader() { return *readAloud_; }
    bool CatalogueRead() const { return catalogueRead_; }

    // FrameActions.
    void PlayCue(const std::string& cue) override;
    void Announce(const std::string& text) override { services_.announcements.Announce(text); }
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

    void RegisterCommands();
    void OnNewGame();
    void OnLastCorrection();
    void OnReward();
    // After the reward game the player may keep the finished story: it starts
    // again from its files with every counter at 0.
    void RestartStory();
    void LoadIllustration();
    void ShowPanes();
    void ShowFileError(const std::string& text);
    FileDialogRequest SavedGameDialog(QWidget* owner) const;
    void ApplySaved(const SavedGame& saved);

    bool ended_ = false;
    FrameMessages messages_;
    Services services_;
    const FileLookup& files_;
    std::unique_ptr<GameSession> session_;
    // The start and restart of a story, once the story window exists.
    std::unique_ptr<StoryLauncher> launcher_;
    bool catalogueRead_ = false;
    std::unique_ptr<ReadAloud> readAloud_;
    // What the child windows ask of the frame.
    std::unique_ptr<FrameWiring> wiring_;
};

}  // namespace ink
