// The main frame's settings, with the Setup dialog, the About box and the
// User ID step.
#include "shell/CMainFrame.h"

#include "game/CProblem.h"
#include "game/StoryLauncher.h"
#include "pictures/CContent.h"
#include "shell/CAboutBox.h"
#include "shell/CSetupDialog.h"
#include "shell/CUserIdDialog.h"
#include "shell/ReadAloud.h"
#include "shell/Settings.h"

namespace ink {

// A missing file and one that is too large both end in the defaults set here, which are saved at
// once so that the next start has a file to read. Only the too-large case shows a message first.
// The Large Print value is not among the defaults, so it stays as the state held it.
void CMainFrame::LoadSettings() {
    const SettingsLoad load = LoadSettingsFile(state, files_);
    if (load != SettingsLoad::Read) {
        if (load == SettingsLoad::TooLarge) {
            ShowFileError(kSettingsTooLargeText);
        }
        state.playSounds = 1;
        state.readAloud = 1;
        state.recordData = 0;
        state.errorlessFieldsOn = 0;
        SetLevel(state, kBeginning);
        SaveSettings();
    }
    ShowPanes();
}

bool CMainFrame::SaveSettings() {
    if (!services_.fileStore.Replace(files_.ForWriting(kSettingsFile), SettingsText(state))) {
        ShowFileError("Unable to save setup.dat file.");
        return false;
    }
    return true;
}

void CMainFrame::ShowAboutBox() {
    CAboutBox about(services_, files_, this);
    about.soundsOn = state.playSounds;
    about.RunModal();
}

// The ID in the state changes only on OK; after any other result it is as it was, and false tells
// the caller that no ID was given.
bool CMainFrame::AskUserId() {
    CUserIdDialog dialog(services_.messages, this);
    if (dialog.RunModal() != kResultOk) {
        return false;
    }
    state.userId = dialog.enteredId;
    return true;
}

void CMainFrame::OnSetup() {
    CSetupDialog dialog(this);
    dialog.playSounds = state.playSounds;
    dialog.recordData = state.recordData;
    dialog.readAloud = state.readAloud;
    dialog.level = state.level;
    // This setting is kept by the story and not in the state. Without a story window the dialog
    // starts from 0 and is compared with the same 0 below, so only a change made in the dialog
    // counts.
    const int32_t colorErrors = storyWindow ? storyWindow->Story().ColorErrors() : 0;
    dialog.colorErrors = colorErrors;
    if (dialog.RunModal() != kResultOk) {
        return;
    }
    // Only a switch from off to on asks for an ID. The loop ends when AskUserId returns true, so
    // Cancel brings the dialog up again.
    if (dialog.recordData && !state.recordData) {
        while (!AskUserId()) {
        }
    }
    if (dialog.level != state.level || dialog.colorErrors != colorErrors) {
        // The game being left was recorded only if recording was on for it.
        if (state.recordData) {
            // The record is made from the state, so it has to be written before SetLevel and
            // ClearGameCounters change what it would report.
            AppendStatisticsRecord();
        }
        state.errorlessFieldsOn = LevelHasErrorless(dialog.level) ? 1 : 0;
        SetLevel(state, dialog.level);
        ArrangeWindows(false);
        ClearGameCounters(state);
        if (storyWindow && launcher_) {
            launcher_->RestartAtLevel(dialog.colorErrors);
        }
        ShowPanes();
    }
    // Copied only now because both recording tests above need the old value: if recording and the
    // level change together from off, an ID is asked for but the game being left gets no record.
    state.playSounds = dialog.playSounds;
    state.recordData = dialog.recordData;
    state.readAloud = dialog.readAloud;
    if (!state.readAloud) {
        readAloud_->Stop();
    }
    SaveSettings();
}

}  // namespace ink
