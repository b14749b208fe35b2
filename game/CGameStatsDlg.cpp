/*
 * Builds a small dialog of game counters and fills it in two stages. The template is made first,
 * with "?" standing in each value's place; the constructor copies the counters out of the game
 * state, and OnInit writes those copies over the question marks. The template and OnInit both walk
 * kCategories, so a category's label, control id and counter stay matched through its table row
 * and its index there.
 */
#include "game/CGameStatsDlg.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/Categories.h"

namespace ink {
namespace {

DialogTemplate GameStatsTemplate() {
    using D = CGameStatsDlg;
    const uint32_t hidden = ControlStyle::kHidden;
    DialogTemplate t;
    t.caption = "Game Statistics";
    t.width = 187;
    t.height = 117;
    t.controls = {
        {ControlKind::StaticText, kNoId, "Errors fixed", 28, 3, 67, 8, 0},
        {ControlKind::StaticText, D::kErrorsFixed, "?", 131, 3, 9, 8, 0},
    };
    for (const Category& c : kCategories) {
        const DialogRow& row = c.dialogRow;
        t.controls.push_back({ControlKind::StaticText, kNoId, c.dialogLabel, 55, row.labelTop,
                              row.labelWidth, 10, 0});
        t.controls.push_back(
            {ControlKind::StaticText, row.valueId, "?", 131, row.valueTop, 9, 8, 0});
    }
    // The rows below follow the last category's: a category more moves them
    // and the dialog's foot down (the classic layout's last row is at 59).
    int lastRow = 0;
    for (const Category& c : kCategories) {
        lastRow = std::max(lastRow, c.dialogRow.labelTop);
    }
    // The largest labelTop counts, not the last entry's. With the table as it is that is 59, so
    // down is 0 and the height stays 117; a further row at 69 would make down 10, the height 127
    // and the top of OK 110.
    const int down = lastRow - 59;
    t.height += down;
    const std::vector<ControlTemplate> below = {
        {ControlKind::StaticText, kNoId, "Incorrect buttons selected", 28, 71, 98, 8, 0},
        {ControlKind::StaticText, D::kIncorrectButtons, "?", 131, 71, 15, 8, 0},
        {ControlKind::StaticText, kNoId, "Hints taken", 28, 80, 92, 10, 0},
        {ControlKind::StaticText, D::kHintsTaken, "?", 131, 80, 15, 8, 0},
        {ControlKind::StaticText, kNoId, "Errors remaining", 28, 89, 94, 8, 0},
        {ControlKind::StaticText, D::kErrorsRemaining, "?", 131, 89, 13, 8, 0},
        {ControlKind::StaticText, kNoId, "Errorless", 141, 104, 39, 10, hidden},
        {ControlKind::StaticText, D::kErrorless, "?", 129, 106, 9, 8, hidden},
        {ControlKind::DefaultPushButton, 1, "OK", 63, 100, 50, 14, 0},
    };
    // Each control is taken by value, as below is const and y has to change before the control
    // joins the template.
    for (ControlTemplate control : below) {
        control.y += down;
        t.controls.push_back(control);
    }
    return t;
}

}  // namespace

CGameStatsDlg::CGameStatsDlg(const GameState& state, QWidget* owner)
    : Dialog(GameStatsTemplate(), owner),
      errorsRemaining(state.errorsRemaining),
      errorlessFound(state.errorlessFound),
      fixed(state.fixed),
      hintsTaken(state.hintsTaken),
      incorrectButtons(state.incorrectButtons) {}

void CGameStatsDlg::OnInit() {
    // The errorless identifications are not errors fixed.
    int64_t fixedInAll = 0;
    // IndexOf gives the row's place in kCategories, which is also its counter's place in fixed.
    // The sum has 64 bits, so adding up 32-bit counters cannot overflow it.
    for (const Category& c : kCategories) {
        fixedInAll += fixed[IndexOf(c)];
        SetItemText(c.dialogRow.valueId, std::to_string(fixed[IndexOf(c)]));
    }
    // kErrorless gets its number too, although the template creates that control and its label
    // hidden.
    const std::pair<int, int64_t> values[] = {
        {kErrorsFixed, fixedInAll},   {kIncorrectButtons, incorrectButtons},
        {kHintsTaken, hintsTaken},    {kErrorsRemaining, errorsRemaining},
        {kErrorless, errorlessFound},
    };
    for (const auto& [id, value] : values) {
        SetItemText(id, std::to_string(value));
    }
    CenterOnOwner();
}

}  // namespace ink
