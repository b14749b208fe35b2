/*
 * Shows the saved score table before and after a reward game, and asks a successful player for
 * initials. Both dialogs are described by a template and adjusted in OnInit once their controls
 * exist. The score dialog reads the score file each time it opens and leaves the seventh score in
 * a public field, which the caller reads after Show returns. The initials dialog works the other
 * way: the caller sets the score before running it and reads the initials afterwards.
 */
#include "reward/CHighScoreDlg.h"

#include <QLineEdit>

#include "pictures/CBitmapWindow.h"
#include "platform/TextFile.h"
#include "reward/ScoreTable.h"

namespace ink {
namespace {

DialogTemplate HighScoreTemplate() {
    using namespace ControlStyle;
    DialogTemplate t;
    t.caption = "";
    t.width = 157;
    t.height = 191;
    // Holds the controls of both modes at once, and OnInit hides those of the other mode. The word
    // list and its heading lie inside the picture's area, and the two OK buttons differ in
    // identifier and place: 2 stands beside Instructions, 1 is centred alone.
    t.controls = {
        {ControlKind::Custom, CHighScoreDlg::kPicture, "", 7, 7, 143, 83, 0},
        {ControlKind::StaticText, kNoId, "High Scores!", 27, 93, 104, 8, kCenter},
        {ControlKind::StaticText, CHighScoreDlg::kInitials, "None!", 58, 106, 22, 60, kNoWrap},
        {ControlKind::StaticText, CHighScoreDlg::kScores, "000", 83, 106, 15, 60, kNoWrap},
        {ControlKind::StaticText, CHighScoreDlg::kWordsHeading, "Words you corrected", 39, 32, 78,
         8, kCenter},
        {ControlKind::StaticText, CHighScoreDlg::kWords, "None", 25, 44, 107, 43, 0},
        {ControlKind::PushButton, CHighScoreDlg::kInstructions, "Instructions", 17, 170, 56, 14, 0},
        {ControlKind::DefaultPushButton, 2, "OK", 89, 170, 56, 14, 0},
        {ControlKind::DefaultPushButton, 1, "OK", 53, 170, 50, 14, 0},
    };
    return t;
}

DialogTemplate InitialsTemplate() {
    using namespace ControlStyle;
    DialogTemplate t;
    t.caption = "Congratulations";
    t.width = 130;
    t.height = 74;
    t.closeBox = false;
    t.controls = {
        {ControlKind::StaticText, kNoId, "You made the high score list!", 7, 7, 116, 11, kCenter},
        {ControlKind::StaticText, kNoId, "Score:", 42, 22, 22, 8, 0},
        {ControlKind::StaticText, CInitialsDlg::kScore, "???", 66, 22, 13, 8, kNoWrap},
        {ControlKind::StaticText, kNoId, "Please enter your initials.", 7, 34, 65, 18, kCenter},
        {ControlKind::Edit, CInitialsDlg::kEdit, "", 78, 35, 36, 14, kUpperCase},
        {ControlKind::DefaultPushButton, 1, "OK", 36, 53, 50, 14, 0},
    };
    return t;
}

}  // namespace

CHighScoreDlg::CHighScoreDlg(Services& services, const FileLookup& files, QWidget* owner)
    : Dialog(HighScoreTemplate(), owner), services_(services), files_(files) {
    // The caption is empty; a title of nothing at all would make the window
    // system show the program's file name instead.
    SetCaption(" ");
}

int CHighScoreDlg::Show(const std::string& words, int showMode) {
    // Both values have to be stored before the dialog runs, because OnInit chooses the controls
    // and texts from them.
    mode = showMode;
    wordsText = words;
    return RunModal();
}

void CHighScoreDlg::OnInit() {
    picture_ = new CBitmapWindow(files_);
    InstallControl(kPicture, picture_);
    if (mode == 0) {
        ShowItem(kWords, false);
        ShowItem(kWordsHeading, false);
        ShowItem(1, false);
        picture_->SetBitmap(kBeforeBitmap);
    } else {
        ShowItem(kInstructions, false);
        ShowItem(2, false);
        SetItemText(kWords, wordsText);
        picture_->SetBitmap(kAfterBitmap);
    }
    // The two columns line up entry by entry.
    auto table = LoadScoreTable(files_);
    // With no table, the template's "None!" and "000" stay on show. In that case and for a file
    // that is too large, seventhScore keeps its 0.
    if (table && table->tooLarge) {
        services_.messages.Show(
            {kScoreFileTooLargeText, "File Error", MessageIcon::Exclamation, MessageButtons::Ok});
    } else if (table) {
        std::string initials;
        std::string scores;
        // Each entry adds exactly one line to each column, even if a field is empty; otherwise the
        // scores below it would stand beside the wrong initials.
        for (const ScoreEntry& e : table->entries) {
            initials += e.initials + "\n";
            scores += e.score + "\n";
        }
        SetItemText(kInitials, initials);
        SetItemText(kScores, scores);
        seventhScore = table->seventhScore;
    }
    ReportBitmapProblems(services_.messages, {picture_});
    CenterOnOwner();
}

void CHighScoreDlg::OnControl(int id, ControlEvent event) {
    if (id == kInstructions && event == ControlEvent::Clicked) {
        // Help opens without ending the dialog, so the player can still press OK afterwards.
        services_.help.ShowTopic(kHelpFile, 5);
        return;
    }
    Dialog::OnControl(id, event);
}

CInitialsDlg::CInitialsDlg(QWidget* owner) : Dialog(InitialsTemplate(), owner) {}

void CInitialsDlg::OnInit() {
    SetItemText(kScore, std::to_string(score));
    LimitText(kEdit, 3);
    CenterOnOwner();
    if (QLineEdit* edit = Edit(kEdit)) {
        edit->setFocus();
    }
}

void CInitialsDlg::OnOk() {
    // Blanks alone would read back as the empty line that ends the table.
    if (TrimRight(ItemText(kEdit)).empty()) {
        // The placeholder goes into the field first, so the line below reads the result from one
        // place in both cases. Only the test trims: "A " is kept with its blank.
        SetItemText(kEdit, "???");
    }
    initials = ItemText(kEdit);
    End(1);
}

void CInitialsDlg::OnCancel() {
    // Cancelling still yields usable initials, so the caller can save the score without looking at
    // the dialog's result.
    initials = "???";
    End(2);
}

}  // namespace ink
