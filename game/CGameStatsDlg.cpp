/*
 * Shows the counters of a running game as rows of fixed text, a label on the left and a number on
 * the right. The template places the rows with "?" where numbers belong, the constructor copies
 * the counters, and OnInit replaces each "?" through its control id. Category labels come from the
 * category table by digit, while the total of errors fixed is stored nowhere and is summed when
 * the dialog opens.
 */
#include "game/CGameStatsDlg.h"

#include <string>

#include "game/Categories.h"

namespace ink {
namespace {

// The lookup result is dereferenced without a test, so the digit must be one the table knows; the
// template passes '1' to '6'.
const char* Label(char digit) {
    return CategoryOfDigit(digit)->dialogLabel;
}

DialogTemplate GameStatsTemplate() {
    using D = CGameStatsDlg;
    // Applied to the errorless label and its number: both controls exist and OnInit still fills
    // the number, but neither is shown.
    const uint32_t hidden = ControlStyle::kHidden;
    DialogTemplate t;
    t.caption = "Game Statistics";
    t.width = 187;
    t.height = 117;
    // The digit in a label and the id in the row after it must name the same category, or a count
    // appears under the wrong heading. Digit '5' stands above '4', so the rows do not follow digit
    // order.
    t.controls = {
        {ControlKind::StaticText, kNoId, "Errors fixed", 28, 3, 67, 8, 0},
        {ControlKind::StaticText, D::kErrorsFixed, "?", 131, 3, 9, 8, 0},
        {ControlKind::StaticText, kNoId, Label('1'), 55, 12, 65, 10, 0},
        {ControlKind::StaticText, D::kCapitalization, "?", 131, 12, 9, 8, 0},
        {ControlKind::StaticText, kNoId, Label('2'), 55, 21, 65, 10, 0},
        {ControlKind::StaticText, D::kContent, "?", 131, 21, 9, 8, 0},
        {ControlKind::StaticText, kNoId, Label('3'), 55, 31, 65, 10, 0},
        {ControlKind::StaticText, D::kGrammar, "?", 131, 30, 9, 8, 0},
        {ControlKind::StaticText, kNoId, Label('5'), 55, 40, 65, 10, 0},
        {ControlKind::StaticText, D::kPunctuation, "?", 131, 40, 9, 8, 0},
        {ControlKind::StaticText, kNoId, Label('4'), 55, 49, 65, 10, 0},
        {ControlKind::StaticText, D::kUsage, "?", 131, 50, 9, 8, 0},
        {ControlKind::StaticText, kNoId, Label('6'), 55, 59, 72, 10, 0},
        {ControlKind::StaticText, D::kVocabulary, "?", 131, 59, 9, 8, 0},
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
    return t;
}

}  // namespace

// The counters are copied as plain integers, so the dialog does not need the game state after
// construction.
CGameStatsDlg::CGameStatsDlg(const GameState& state, QWidget* owner)
    : Dialog(GameStatsTemplate(), owner),
      errorsRemaining(state.errorsRemaining),
      errorlessFound(state.errorlessFound),
      contentFixed(state.contentFixed),
      punctuationFixed(state.punctuationFixed),
      usageFixed(state.usageFixed),
      grammarFixed(state.grammarFixed),
      vocabularyFixed(state.vocabularyFixed),
      capitalizationFixed(state.capitalizationFixed),
      hintsTaken(state.hintsTaken),
      incorrectButtons(state.incorrectButtons) {}

// Widening the first counter makes every addition 64-bit, so large counters cannot overflow the
// sum: two at 2147483647 give 4294967294.
void CGameStatsDlg::OnInit() {
    // The errorless identifications are not errors fixed.
    const int64_t fixed = int64_t{capitalizationFixed} + contentFixed + grammarFixed +
                          punctuationFixed + usageFixed + vocabularyFixed;
    // The 64-bit value type lets the sum and the 32-bit counters share one loop.
    const std::pair<int, int64_t> values[] = {
        {kErrorsFixed, fixed},
        {kCapitalization, capitalizationFixed},
        {kContent, contentFixed},
        {kGrammar, grammarFixed},
        {kPunctuation, punctuationFixed},
        {kUsage, usageFixed},
        {kVocabulary, vocabularyFixed},
        {kIncorrectButtons, incorrectButtons},
        {kHintsTaken, hintsTaken},
        {kErrorsRemaining, errorsRemaining},
        {kErrorless, errorlessFound},
    };
    for (const auto& [id, value] : values) {
        SetItemText(id, std::to_string(value));
    }
    CenterOnOwner();
}

}  // namespace ink
