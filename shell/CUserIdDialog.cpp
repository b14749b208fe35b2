/*
 * Asks for a user ID and hands it over in enteredId once CheckUserId has no objection.
 */
#include "shell/CUserIdDialog.h"

#include "shell/Settings.h"

namespace ink {
namespace {

DialogTemplate UserIdTemplate() {
    DialogTemplate t;
    t.caption = "User ID";
    t.width = 145;
    t.height = 92;
    t.controls = {
        {ControlKind::Edit, CUserIdDialog::kId, "", 61, 45, 23, 13, 0},
        {ControlKind::DefaultPushButton, 1, "OK", 48, 65, 50, 14, 0},
        {ControlKind::StaticText, kNoId, "Please enter a 3-digit user I.D. with no spaces.", 7, 12,
         131, 16, ControlStyle::kCenter},
        {ControlKind::StaticText, kNoId, "(e.g., your initials)", 7, 29, 131, 8,
         ControlStyle::kCenter},
    };
    return t;
}

}  // namespace

CUserIdDialog::CUserIdDialog(MessageService& messages, QWidget* owner)
    : Dialog(UserIdTemplate(), owner), messages_(messages) {}

void CUserIdDialog::OnInit() {
    // Caps the length only; a shorter or empty entry still reaches the check in OnOk.
    LimitText(kId, 3);
    CenterOnOwner();
}

void CUserIdDialog::OnOk() {
    const std::string id = ItemText(kId);
    const UserIdProblem problem = CheckUserId(id);
    // An empty problem text means the ID is accepted. Otherwise the message is shown and the
    // return skips End, leaving enteredId untouched so that the player can try again.
    if (!problem.text.empty()) {
        messages_.Show({problem.text, problem.caption, MessageIcon::None, MessageButtons::Ok});
        return;
    }
    enteredId = id;
    End(1);
}

}  // namespace ink
