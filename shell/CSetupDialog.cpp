/*
 * Lays out the setup dialog and moves the settings between its fields and its controls.
 * SetupTemplate adds one radio button for each level. OnInit copies the fields the caller has
 * filled into the controls, and only OnOk copies them back, so without OK the fields keep the
 * caller's values.
 */
#include "shell/CSetupDialog.h"

#include "game/Levels.h"

namespace ink {
namespace {

DialogTemplate SetupTemplate() {
    DialogTemplate t;
    t.caption = "Inkwarden Setup";
    t.width = 271;
    t.height = 79;
    t.controls = {
        {ControlKind::DefaultPushButton, 1, "OK", 62, 59, 50, 14, 0},
        {ControlKind::PushButton, 2, "Cancel", 158, 59, 50, 14, 0},
        {ControlKind::CheckBox, CSetupDialog::kPlaySounds, "Play Sounds", 3, 11, 63, 10, 0},
        {ControlKind::CheckBox, CSetupDialog::kRecordData, "Record Data", 3, 25, 63, 10, 0},
        {ControlKind::CheckBox, CSetupDialog::kReadAloud, "Read aloud", 3, 39, 63, 10, 0},
        {ControlKind::CheckBox, CSetupDialog::kColorErrors, "Color Errors", 7, 62, 63, 10,
         ControlStyle::kHidden},
        {ControlKind::GroupBox, kNoId, "Game Difficulty", 68, 7, 199, 15 + 11 * int(kLevels.size()),
         0},
    };
    // One choice a level, in the order of their numbers.
    for (size_t i = 0; i < kLevels.size(); ++i) {
        // The ids run on from kBeginning, so a button's index is its level: i = 2 gives id 1011 at
        // top 41, below the buttons at 19 and 30. Only the first one carries kGroup.
        t.controls.push_back({ControlKind::RadioButton, CSetupDialog::kBeginning + int(i),
                              kLevels[i].setupLabel, 72, 19 + 11 * int(i), 192, 10,
                              i == 0 ? ControlStyle::kGroup : 0u});
    }
    return t;
}

}  // namespace

CSetupDialog::CSetupDialog(QWidget* owner) : Dialog(SetupTemplate(), owner) {}

void CSetupDialog::OnInit() {
    SetChecked(kPlaySounds, playSounds != 0);
    SetChecked(kRecordData, recordData != 0);
    SetChecked(kReadAloud, readAloud != 0);
    SetChecked(kColorErrors, colorErrors != 0);
    SetRadioIndex(kBeginning, level);
    CenterOnOwner();
}

void CSetupDialog::OnOk() {
    playSounds = IsChecked(kPlaySounds) ? 1 : 0;
    recordData = IsChecked(kRecordData) ? 1 : 0;
    readAloud = IsChecked(kReadAloud) ? 1 : 0;
    colorErrors = IsChecked(kColorErrors) ? 1 : 0;
    // The group always has one button checked; keep the level if not.
    const int index = RadioIndex(kBeginning);
    // A negative index means that no button is checked.
    if (index >= 0) {
        level = index;
    }
    End(1);
}

}  // namespace ink
