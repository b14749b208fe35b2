/*
 * Builds the frame with its bars and child windows, and runs the life of a game from the first
 * story choice to the quit question. The constructor registers the commands, CreateBars and
 * ArrangeWindows(true) make what they act on, and StartGame runs the choice and hands the story to
 * launcher_ or ApplySaved. Events keep running under a modal dialog, so the program can end while
 * a method waits; that is why StartGame tests ended_ and the window pointers again. The same flag
 * reaches messages_, which filters the messages sent through services_.
 */
#include "shell/CMainFrame.h"

#include <QCoreApplication>
#include <QScreen>
#include <QThread>
#include <algorithm>
#include <filesystem>

#include "game/CLastCorrectionDlg.h"
#include "game/CProblem.h"
#include "game/CRuleChart.h"
#include "game/CStorySelectDlg.h"
#include "game/Categories.h"
#include "game/ErrorList.h"
#include "game/StoryCatalogue.h"
#include "game/StoryLauncher.h"
#include "hypertext/CGuide.h"
#include "pictures/CContent.h"
#include "platform/ProgramFiles.h"
#include "platform/SoundCues.h"
#include "platform/ui/ChildWindow.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/ToolBar.h"
#include "resources/CommandIds.h"
#include "resources/Resources.h"
#include "reward/CRewardGameDlg.h"
#include "reward/WordList.h"
#include "shell/FrameCommandRules.h"
#include "shell/FrameWiring.h"
#include "shell/LargePrint.h"
#include "shell/ReadAloud.h"

namespace ink {
namespace {}  // namespace

// Once ended_ is true the request does not reach inner_: a YesNo question gets No and other
// requests get Ok, so a caller asking late takes the declining branch. ended_ is a reference to
// the frame's flag, so this starts as soon as the frame sets it.
int CMainFrame::FrameMessages::Show(const MessageRequest& request) {
    if (ended_) {
        return request.buttons == MessageButtons::YesNo ? kResultNo : kResultOk;
    }
    return inner_.Show(request);
}

// The initialisers run in the order the members are declared: ended_, messages_, services_, and
// later readAloud_ and wiring_. services_ is given messages_ in place of the caller's message
// service, so messages_ must be declared before it.
CMainFrame::CMainFrame(Services& services, const FileLookup& files)
    : messages_(services.messages, ended_),
      services_{messages_,          services.timers, services.sound,        services.fileDialogs,
                services.printing,  services.help,   services.clock,        services.random,
                services.fileStore, services.speech, services.announcements},
      files_(files),
      readAloud_(std::make_unique<ReadAloud>(services_.speech)),
      wiring_(std::make_unique<FrameWiring>(*this)) {
    setWindowTitle("Inkwarden");
    state.basePath = files.ProgramFolder().string() + "\\";
    state.playSounds = 1;
    state.recordData = 0;
    SetLevel(state, kBeginning);
    // Without a catalogue the frame is still built: codePrefix is left alone and CatalogueRead()
    // answers false.
    if (auto catalogue = StoryCatalogue::Load(files_)) {
        state.codePrefix = catalogue->codePrefix;
        catalogueRead_ = true;
    }
    SetCommandTexts(res::CommandStrings());
    SetMenus(res::MainMenu());
    SetAccelerators(res::Accelerators());
    RegisterCommands();
}

// Defined here because the header only forward-declares ReadAloud, FrameWiring and StoryLauncher,
// and unique_ptr needs the complete types to delete them.
CMainFrame::~CMainFrame() = default;

// Only the width chooses the size, and half of what is left over goes on each side. A 1024 by 768
// screen gives 740 by 580 at (142, 94), a 640 by 480 one is filled from (0, 0), and a width of 639
// gives no placement.
std::optional<QRect> CMainFrame::FramePlacement(const QSize& screen) {
    QSize size;
    if (screen.width() >= 800) {
        size = QSize(740, 580);
    } else if (screen.width() >= 640) {
        size = QSize(640, 480);
    } else {
        return std::nullopt;
    }
    return QRect((screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2,
                 size.width(), size.height());
}

bool CMainFrame::CreateBars() {
    guideBar = AddToolBar(res::GuideBarLayout(), res::GuideBarFaces());
    statusBar = CreateStatusBar();
    if (!guideBar || !statusBar) {
        return false;
    }
    const auto& panes = res::StatusPaneTexts();
    statusBar->AddPane(120, panes[0]);
    statusBar->AddPane(121, panes[1]);
    statusBar->AddPane(122, panes[2]);
    const QScreen* screen = this->screen();
    // A quarter of the screen, not of the frame: 1024 gives 256.
    const int quarter = screen ? screen->geometry().width() / 4 : 200;
    statusBar->AddPromptPane(0, quarter);
    categoryBar = AddToolBar(res::CategoryBarLayout(), res::CategoryBarFaces(), true);
    return categoryBar != nullptr;
}

void CMainFrame::ArrangeWindows(bool create) {
    // busy is a plain flag, not a count: a nested use that sets it back to 0 clears it for the
    // outer one as well.
    busy = 1;
    if (create) {
        guidePlacement = QRect(0, 1, 300, 398);
        MessageService& messages = services_.messages;
        ChildStyle guideStyle;
        guideStyle.verticalScrollBar = true;
        guideWindow = new CGuide(*this, guideStyle, services_, messages, files_);
        guideWindow->Place(guidePlacement);
        guideWindow->Hide();

        ChildStyle pictureStyle;
        rulePicture = new CRulePicture(*this, pictureStyle, services_, files_);
        rulePicture->Place(0, 0, 200, 150);
        rulePicture->Hide();
        ruleChart = new CRuleChart(*this, pictureStyle, services_, files_);
        ruleChart->Place(0, 0, 200, 150);
        ruleChart->Hide();

        ChildStyle illustrationStyle;
        illustrationStyle.closeBox = false;
        illustrationWindow = new CContent(*this, illustrationStyle, services_, files_);
        illustrationWindow->Place(0, 1, 200, 150);
        illustrationWindow->Hide();

        ChildStyle storyStyle;
        storyStyle.closeBox = false;
        storyStyle.verticalScrollBar = true;
        storyWindow = new CProblem(*this, storyStyle, services_, messages, files_);
        storyWindow->Place(303, 1, 300, 398);
        storyWindow->ShowWindow();

        services_.timers.Start(*guideWindow, CGuide::kTimerId, 500);
        services_.timers.Start(*ruleChart, CRuleChart::kTimerId, 500);

        // The order follows from what each object is built from: the session needs the story and
        // guide of the windows made above, and the launcher needs the session. Connect comes last,
        // when all of them exist.
        session_ = std::make_unique<GameSession>(state, storyWindow->Story(), guideWindow->Guide(),
                                                 messages, *this);
        launcher_ = std::make_unique<StoryLauncher>(state, storyWindow->Story(), *session_, files_,
                                                    messages, services_.clock, *this, *wiring_);

        wiring_->Connect();
    }
    busy = 0;
}

void CMainFrame::PlayCue(const std::string& cue) {
    services_.sound.Play(cue, SoundMode::Asynchronous);
}

void CMainFrame::SetStatusPane(int pane, const std::string& text) {
    if (statusBar) {
        statusBar->SetPaneText(pane, text);
    }
}

bool CMainFrame::GuideVisible() const {
    return guideWindow && guideWindow->IsShown();
}

bool CMainFrame::ChartVisible() const {
    return ruleChart && ruleChart->IsShown();
}

// Hides the chart and the rule picture along with the guide. Without a guide window it does
// nothing, so callers need no check of their own.
void CMainFrame::HideGuide(bool clearPage) {
    if (!guideWindow) {
        return;
    }
    busy = 1;
    if (clearPage) {
        guideWindow->Guide().ForgetPagePath();
    }
    guideWindow->Hide();
    if (ruleChart) {
        ruleChart->Hide();
    }
    if (rulePicture) {
        rulePicture->Hide();
    }
    busy = 0;
}

void CMainFrame::ShowGuideNormal() {
    if (guideWindow) {
        guideWindow->ShowNormal();
    }
}

void CMainFrame::FocusGuide() {
    if (guideWindow) {
        guideWindow->TakeFocus();
    }
}

void CMainFrame::ShowGuideBar() {
    // isHidden reports the bar's own state, whereas isVisible would also be false while the frame
    // itself is not shown.
    if (guideBar && guideBar->isHidden()) {
        guideBar->show();
        RecalcLayout();
    }
}

void CMainFrame::SetStoryCaption(const std::string& caption) {
    if (storyWindow) {
        storyWindow->SetCaption(caption);
    }
}

void CMainFrame::RetitleStory() {
    if (session_) {
        session_->RetitleStory();
    }
}

// Returns 1 when a story was started or restored, and 0 when the choice was cancelled, the start
// failed or the program ended. StartUp turns 0 into its own false, while OnReward restarts the
// finished story.
int CMainFrame::StartGame() {
    if (ended_) {
        return 0;
    }
    if (state.playSounds) {
        PlayCue(cue::kStart);
    }
    HideGuide(false);
    if (illustrationWindow && illustrationWindow->IsShown()) {
        illustrationWindow->Hide();
    }
    if (storyWindow && storyWindow->IsShown()) {
        storyWindow->Hide();
    }
    ShowGuideBar();

    // Anything that ended the program took the windows with it.
    auto gone = [this] { return ended_ || !storyWindow || !illustrationWindow; };
    int result = 0;
    // Another pass brings a fresh dialog after a story or saved game that cannot be used; other
    // answers leave the loop.
    while (true) {
        CStorySelectDlg dialog(services_, files_, this);
        dialog.chooseSavedGame = [this] {
            FileDialogRequest request = SavedGameDialog(nullptr);
            request.mustExist = true;
            const auto path = services_.fileDialogs.Open(request);
            return path ? path->string() : std::string();
        };
        const int answer = dialog.RunModal();
        if (gone()) {
            return 0;
        }
        std::string stem;
        if (answer == 1 && dialog.ChosenStem(stem)) {
            // A story that cannot be started leaves the game as it was and
            // offers the choice again.
            if (!launcher_->StoryCanStart(stem)) {
                continue;
            }
            // StoryCanStart has passed by now, so a failure here does not lead back to the choice:
            // the method gives up with 0.
            if (!launcher_->StartChosenStory(stem)) {
                return 0;
            }
            result = 1;
        } else if (answer == CStorySelectDlg::kResultOpenSaved) {
            std::string error;
            auto saved = OpenSavedGame(dialog.SavedGamePath(), state, files_, error);
            if (!saved) {
                // A saved game that cannot be restored leaves the player choosing.
                ShowFileError(error);
                if (gone()) {
                    return 0;
                }
                continue;
            }
            // The Reward command is enabled while this is not 0, so a reward from the game being
            // left is withdrawn before the saved one is applied.
            state.rewardAvailable = 0;
            ApplySaved(*saved);
            if (gone()) {
                return 0;
            }
            result = 1;
        } else {
            // A cancelled choice leaves the game in progress untouched.
            illustrationWindow->ShowWindow();
            storyWindow->ShowWindow();
            storyWindow->TakeFocus();
        }
        break;
    }
    // session_ needs no null test here: ArrangeWindows makes it together with the windows that
    // gone() has found present.
    session_->ShowCounters();
    return result;
}

void CMainFrame::OnQuickInstructions() {
    // Topics count from 1 and levels from 0: level 2 opens topic 3.
    services_.help.ShowTopic(kHelpFile, state.level + 1);
}

void CMainFrame::OnNewGame() {
    // The statistics record and the save offer come before the new choice.
    if (StoryLoaded()) {
        RecordStoryLeft();
        OfferSave();
    }
    StartGame();
}

void CMainFrame::OnLastCorrection() {
    if (!state.lastCorrectionAvailable) {
        return;
    }
    CLastCorrectionDlg dialog(
        state.lastUncorrected, state.lastCorrected, state.lastCode,
        [this](const std::string& code) {
            // Looked up on each call, as the guide window may be gone by then; 0 is the answer
            // without one.
            return guideWindow ? guideWindow->Guide().ShowRule(code) : 0;
        },
        services_.messages, this);
    dialog.RunModal();
}

void CMainFrame::OnReward() {
    if (!state.rewardAvailable) {
        return;
    }
    // A list too short for ten words could never start a game: say so, and
    // keep the story and the reward as they are.
    std::optional<WordList> words = LoadWordList(files_);
    if (!words || words->Size() < kWordsNeeded) {
        const std::string where = kWordListFile;
        const std::string text =
            !words ? "Glyphfall! cannot find its word list, " + where + "."
                   : "Glyphfall! needs at least " + std::to_string(kWordsNeeded) +
                         " words in its word list, " + where + ", but finds only " +
                         std::to_string(words->Size()) + ".";
        services_.messages.Show({text, "Error", MessageIcon::Exclamation, MessageButtons::Ok});
        return;
    }
    // The reward is spent before the game opens, so closing the game at once does not leave it to
    // be claimed again.
    state.rewardAvailable = 0;
    state.lastCorrectionAvailable = 0;
    busy = 1;
    if (illustrationWindow) {
        illustrationWindow->Hide();
    }
    if (storyWindow) {
        storyWindow->Hide();
    }
    if (guideWindow) {
        guideWindow->Hide();
    }
    busy = 0;
    {
        // The list is moved into the dialog and must not be used afterwards. The inner block
        // destroys the dialog before the story is recorded and the next one chosen.
        CRewardGameDlg dialog(std::move(*words), services_, files_, this);
        dialog.RunWithSounds(state.playSounds != 0);
    }
    // The story left for the reward game gets its record in the log.
    RecordStoryLeft();
    // 0 also comes back when the player quits during the choice; the window pointers are null then
    // and RestartStory returns at once.
    if (StartGame() == 0) {
        RestartStory();
    }
}

void CMainFrame::RestartStory() {
    if (!storyWindow || !illustrationWindow || !launcher_) {
        return;
    }
    launcher_->RestartStory();
}

void CMainFrame::ConfirmQuit() {
    const bool storyLoaded = StoryLoaded();
    if (storyLoaded) {
        OfferSave();
    }
    const int answer =
        services_.messages.Show({"Are you sure you want to quit?", "Quitting Inkwarden",
                                 MessageIcon::Question, MessageButtons::YesNo});
    if (answer != kResultYes) {
        return;
    }
    // Recorded only after the Yes: a declined quit leaves the story in play, and it would be
    // logged again when it is really left.
    if (storyLoaded) {
        RecordStoryLeft();
    }
    if (rulePicture) {
        rulePicture->closing = 1;
    }
    if (ruleChart) {
        ruleChart->closing = 1;
    }
    // The closing marks come before the close request. The rule picture and the chart get no
    // request of their own here; their pointers are dropped with the guide's, and from then on the
    // null tests in other methods and in the command handlers skip all three.
    if (guideWindow) {
        guideWindow->Page().SetClosing(1);
        guideWindow->RequestClose();
        guideWindow = nullptr;
        rulePicture = nullptr;
        ruleChart = nullptr;
    }
    if (illustrationWindow) {
        illustrationWindow->closing = 1;
        illustrationWindow->CloseOrHide();
        illustrationWindow = nullptr;
    }
    if (storyWindow) {
        storyWindow->Page().SetClosing(1);
        storyWindow->RequestClose();
        storyWindow = nullptr;
    }
    // Set only now, because FrameMessages answers for the player once it is true: set earlier, the
    // save offer and the quit question would not be shown.
    ended_ = true;
    // The help window goes too: the program ends with its frame.
    services_.help.Close();
    CloseForGood();
}

// Unlike ConfirmQuit, this leaves the window pointers set, so afterwards only ended_ tells that
// the program is over; a non-null pointer does not mean that the window may be used. A call made
// after ended_ is set returns at once.
void CMainFrame::EndAfterFatalError() {
    if (ended_) {
        return;
    }
    // The game in progress is offered for saving before anything closes.
    if (StoryLoaded()) {
        OfferSave();
    }
    // Must follow OfferSave, whose question would otherwise not be shown.
    ended_ = true;
    services_.help.Close();
    // The windows are only hidden: the error may have come from inside one of
    // them, which is still at work. They go with the frame.
    HideGuide(false);
    for (ChildWindow* child : Children()) {
        child->Hide();
    }
    CloseForGood();
    // Every running event loop ends, modal ones included. Before the program
    // runs its loop there is none, and start-up sees Ended() instead.
    if (QThread::currentThread()->loopLevel() > 0) {
        QCoreApplication::exit(1);
    }
}

// Runs in the constructor, before the bars and windows exist, so the handlers capture the frame
// and look at its pointers when a command comes. Their null tests cover start-up and the time
// after ConfirmQuit has cleared the pointers.
void CMainFrame::RegisterCommands() {
    CommandMap& m = Commands();
    std::vector<std::pair<int, const char*>> topics = {
        {cmd::kDefinitions, "7.htf"},
        {cmd::kIndex, "ind.htf"},
    };
    for (const Category& c : kCategories) {
        topics.emplace_back(c.command, c.rulePage);
    }
    for (const auto& [command, file] : topics) {
        // The handler keeps its own copy of the name, as it runs after this loop and its variables
        // are gone.
        const std::string name = file;
        m.On(command, [this, name] {
            if (session_) {
                session_->OpenTopic(name);
            }
        });
    }
    m.On(cmd::kErrorless, [this] {
        if (session_) {
            session_->OnErrorless();
        }
    });
    m.On(cmd::kSeeErrorRule, [this] {
        if (session_) {
            session_->SeeErrorRule();
        }
    });
    m.On(cmd::kBack, [this] {
        if (guideWindow) {
            guideWindow->Guide().GoBack();
        }
    });
    m.On(cmd::kNewGame, [this] { OnNewGame(); });
    m.On(cmd::kSetup, [this] { OnSetup(); });
    m.On(cmd::kOpenGame, [this] { OpenGame(); });
    m.On(cmd::kSaveGame, [this] { SaveGame(); });
    m.On(cmd::kStatistics, [this] { OnGameStatistics(); });
    m.On(cmd::kLastCorrection, [this] { OnLastCorrection(); });
    m.On(cmd::kReward, [this] { OnReward(); });
    m.On(cmd::kReadAloud, [this] {
        if (CMuWnd* window = ReadAloud::WindowToRead(ActiveChild(), storyWindow, guideWindow)) {
            readAloud_->Toggle(*window);
        }
    });
    m.OnUpdate(cmd::kReadAloud, [this](CommandState& s) {
        SetCommandText(cmd::kReadAloud, readAloud_->CommandText(state.readAloud != 0));
        // Both must hold: Blocked gives no text, and there is a window to read.
        s.Enable(readAloud_->Blocked(state.readAloud != 0).empty() &&
                 ReadAloud::WindowToRead(ActiveChild(), storyWindow, guideWindow));
    });
    m.On(cmd::kToggleStatusBar, [this] {
        if (statusBar) {
            statusBar->setVisible(statusBar->isHidden());
            RecalcLayout();
        }
    });
    m.On(cmd::kLargePrint, [this] { ToggleLargePrint(*this); });
    m.On(cmd::kQuickInstructions, [this] { OnQuickInstructions(); });
    m.On(cmd::kInstructions, [this] { services_.help.ShowContents(kHelpFile); });
    m.On(cmd::kToggleStoryWindow, [this] {
        if (storyWindow) {
            storyWindow->IsShown() ? storyWindow->Hide() : storyWindow->ShowWindow();
        }
    });
    m.On(cmd::kToggleIllustration, [this] {
        if (illustrationWindow) {
            illustrationWindow->IsShown() ? illustrationWindow->Hide()
                                          : illustrationWindow->ShowWindow();
        }
    });
    m.On(cmd::kShowCategoryBar, [this] {
        if (categoryBar) {
            categoryBar->show();
            RecalcLayout();
        }
    });
    m.On(cmd::kShowGuideBar, [this] {
        if (guideBar) {
            guideBar->show();
            RecalcLayout();
        }
    });
    // Collects the facts anew on each call. The rules below hold copies of this lambda, but it
    // captures only the frame pointer, so the copies still see current values. A missing window
    // gives false or 0.
    auto facts = [this] {
        FrameFacts f;
        f.level = state.level;
        f.storyExists = storyWindow != nullptr;
        f.storyVisible = storyWindow && storyWindow->IsShown();
        f.errorsRemaining = state.errorsRemaining;
        f.storyErrorsLeft = storyWindow ? storyWindow->Story().UncorrectedErrors() : 0;
        f.guideExists = guideWindow != nullptr;
        f.guideHasPage = guideWindow && !guideWindow->Guide().PagePath().empty();
        f.illustrationExists = illustrationWindow != nullptr;
        f.illustrationVisible = illustrationWindow && illustrationWindow->IsShown();
        f.rewardAvailable = state.rewardAvailable;
        f.lastCorrectionAvailable = state.lastCorrectionAvailable;
        f.statusBarVisible = statusBar && !statusBar->isHidden();
        f.categoryBarVisible = categoryBar && !categoryBar->isHidden();
        f.guideBarVisible = guideBar && !guideBar->isHidden();
        f.largePrint = state.largePrint != 0;
        return f;
    };
    // Each of these commands has a case in UpdateFrameCommand. A command added there must be
    // listed here too, or this loop does not connect its rule.
    for (int command :
         {cmd::kContent, cmd::kErrorless, cmd::kSeeErrorRule, cmd::kBack, cmd::kLastCorrection,
          cmd::kReward, cmd::kToggleStoryWindow, cmd::kToggleIllustration, cmd::kToggleStatusBar,
          cmd::kShowCategoryBar, cmd::kShowGuideBar, cmd::kLargePrint}) {
        m.OnUpdate(command,
                   [command, facts](CommandState& s) { UpdateFrameCommand(command, facts(), s); });
    }
}

void CMainFrame::ShowPanes() {
    if (session_) {
        session_->ShowCounters();
        return;
    }
    // At start-up, before any game: the counters' panes still show their 0.
    SetStatusPane(2, LevelName(state.level));
}

void CMainFrame::ShowFileError(const std::string& text) {
    services_.messages.Show({text, "File Error", MessageIcon::Exclamation, MessageButtons::Ok});
}

bool CMainFrame::StartUp() {
    ShowAboutBox();
    // The ID is asked for only while recording is on; closing that dialog without OK ends start-up
    // before the child windows are made.
    if (state.recordData && !AskUserId()) {
        return false;
    }
    ArrangeWindows(true);
    // Comes after ArrangeWindows, so that the child windows exist by then.
    if (state.largePrint) {
        ApplyLargePrint(*this, true);
    }
    // At start-up there is no earlier game to go back to, so a cancelled choice counts as failure.
    return StartGame() != 0;
}

}  // namespace ink
