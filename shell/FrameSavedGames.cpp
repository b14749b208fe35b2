// The main frame's saved games, statistics records and statistics dialog.
#include "shell/CMainFrame.h"

#include <algorithm>
#include <filesystem>

#include "game/AnswerCode.h"
#include "game/CGameStatsDlg.h"
#include "game/CProblem.h"
#include "platform/ProgramFiles.h"
#include "records/GameRestore.h"
#include "records/StatisticsLog.h"
#include "shell/FrameWiring.h"

namespace ink {
namespace {

constexpr const char* kSavedGameFilter = "IKW files (*.ikw)|*.ikw|";

}  // namespace

void CMainFrame::OnGameStatistics() {
    CGameStatsDlg dialog(state, this);
    dialog.RunModal();
}

bool CMainFrame::StoryLoaded() const {
    return storyWindow && !storyWindow->Story().PagePath().empty();
}

FileDialogRequest CMainFrame::SavedGameDialog(QWidget* owner) const {
    FileDialogRequest request;
    request.filter = kSavedGameFilter;
    request.defaultExtension = "ikw";
    // The dialogs start in "Saved", or in the program folder without it; the
    // program's own current folder never changes.
    const auto saved = files_.Find(kSavedFolder);
    request.startFolder =
        saved && std::filesystem::is_directory(*saved) ? *saved : files_.ProgramFolder();
    request.owner = owner;
    return request;
}

void CMainFrame::SaveGame() {
    FileDialogRequest request = SavedGameDialog(this);
    request.confirmReplace = true;
    const auto path = services_.fileDialogs.Save(request);
    if (!path || !storyWindow) {
        return;
    }
    StoryPage& story = storyWindow->Story();
    const int32_t prompted = story.savePrompted;
    if (!services_.fileStore.Replace(*path, SavedGameText(state, story))) {
        // Nothing was saved, so leaving the story may still offer to save it.
        story.savePrompted = prompted;
        ShowFileError("Unable to save " + path->string());
    }
}

void CMainFrame::OfferSave() {
    if (!storyWindow) {
        return;
    }
    StoryPage& story = storyWindow->Story();
    if (story.savePrompted) {
        return;
    }
    if (state.errorsRemaining != state.totalErrors && state.errorsRemaining != 0) {
        const int answer = services_.messages.Show(
            {"Save your current game?", "Save Game", MessageIcon::Question, MessageButtons::YesNo});
        if (answer == kResultYes) {
            SaveGame();
        }
    }
    story.savePrompted = 1;
}

void CMainFrame::ApplySaved(const SavedGame& saved) {
    StoryPage& story = storyWindow->Story();
    ApplySavedGame(saved, state, story, files_, services_.messages, services_.clock.Now(),
                   *wiring_);
    ShowPanes();
    // A saved game with no error left is a finished story: it earns what the
    // last correction would have, or the child would have nothing to do.
    const auto& fields = story.Fields();
    const bool hasErrors = std::any_of(fields.begin(), fields.end(), [](auto& f) {
        return f->active && !AnswerCode(f->code).Errorless();
    });
    if (!ended_ && session_ && hasErrors && story.UncorrectedErrors() == 0) {
        session_->FinishStory();
    }
}

bool CMainFrame::LoadSavedGame(const std::filesystem::path& path) {
    std::string error;
    auto saved = OpenSavedGame(path, state, files_, error);
    if (!saved || !storyWindow) {
        ShowFileError(error.empty() ? "Unable to load " + path.string() : error);
        return false;
    }
    ApplySaved(*saved);
    return true;
}

void CMainFrame::OpenGame() {
    FileDialogRequest request = SavedGameDialog(this);
    request.mustExist = true;
    if (const auto path = services_.fileDialogs.Open(request)) {
        std::string error;
        // Checked first: a saved game that cannot be restored leaves the
        // game in progress, and its record, as they were.
        if (auto saved = OpenSavedGame(*path, state, files_, error)) {
            state.lastCorrectionAvailable = 0;
            RecordStoryLeft();
            ApplySaved(*saved);
        } else {
            ShowFileError(error);
        }
    }
    ShowPanes();
}

void CMainFrame::AppendStatisticsRecord() {
    const std::string caption = storyWindow ? storyWindow->Story().Caption() : std::string();
    ink::AppendStatisticsRecord(state, caption, services_.clock.Now(), files_, services_.fileStore,
                                services_.messages);
}

void CMainFrame::RecordStoryLeft() {
    if (StoryLoaded() && state.recordData) {
        AppendStatisticsRecord();
    }
}

}  // namespace ink
