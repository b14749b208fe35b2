/*
 * Shows a corrected passage before and after, and hands its answer code to a callback when View
 * Rule is clicked. The constructor evens out the spaces in both texts and OnInit puts them into
 * their controls. The message service is held by reference, so it must outlive the dialog.
 */
#include "game/CLastCorrectionDlg.h"

#include "game/AnswerCode.h"

namespace ink {
namespace {

DialogTemplate LastCorrectionTemplate() {
    DialogTemplate t;
    t.caption = "Last Correction";
    t.width = 183;
    t.height = 89;
    t.controls = {
        {ControlKind::StaticText, kNoId, "Error:", 3, 2, 39, 8, ControlStyle::kRight},
        {ControlKind::StaticText, CLastCorrectionDlg::kErrorText, "", 47, 2, 129, 33, 0},
        {ControlKind::StaticText, kNoId, "Correction:", 3, 38, 39, 8, ControlStyle::kRight},
        {ControlKind::StaticText, CLastCorrectionDlg::kCorrectionText, "", 47, 38, 129, 31, 0},
        {ControlKind::DefaultPushButton, 1, "OK", 32, 73, 50, 14, 0},
        {ControlKind::PushButton, CLastCorrectionDlg::kViewRule, "View Rule", 99, 73, 53, 14, 0},
        {ControlKind::PushButton, 2, "X", 9, 52, 21, 14, ControlStyle::kHidden},
    };
    return t;
}

}  // namespace

CLastCorrectionDlg::CLastCorrectionDlg(const std::string& uncorrected, const std::string& corrected,
                                       const std::string& code,
                                       std::function<int(const std::string&)> showRule,
                                       MessageService& messages, QWidget* owner)
    : Dialog(LastCorrectionTemplate(), owner),
      uncorrected_(SingleSpaced(uncorrected)),
      corrected_(SingleSpaced(corrected)),
      code_(code),
      showRule_(std::move(showRule)),
      messages_(messages) {}

// One blank of a pair is erased and the search starts again until no pair is left, so three blanks
// become two, then one. Tabs and line breaks are not touched, and a single blank at either end
// stays.
std::string CLastCorrectionDlg::SingleSpaced(std::string text) {
    size_t at;
    while ((at = text.find("  ")) != std::string::npos) {
        text.erase(at, 1);
    }
    return text;
}

void CLastCorrectionDlg::OnInit() {
    SetItemText(kErrorText, uncorrected_);
    SetItemText(kCorrectionText, corrected_);
    CenterOnOwner();
}

void CLastCorrectionDlg::OnControl(int id, ControlEvent event) {
    if (id != kViewRule || event != ControlEvent::Clicked) {
        Dialog::OnControl(id, event);
        return;
    }
    // An errorless code has no rule to look up, so this case is settled before showRule_ is tried,
    // and the dialog ends with 1, the id of its OK button.
    if (AnswerCode(code_).Errorless()) {
        messages_.Show(
            {"This area was errorless.", "Last Answer", MessageIcon::None, MessageButtons::Ok});
        End(1);
        return;
    }
    // Calling an empty std::function throws, so that is tested first. A result of 0 counts as not
    // found; found or not, the dialog is not ended here.
    if (!showRule_ || !showRule_(code_)) {
        messages_.Show({"Can not find " + code_, "Error", MessageIcon::None, MessageButtons::Ok});
    }
}

}  // namespace ink
