/*
 * Paints the focus ring around a chart button and turns keys into calls on the chart model. The
 * model keeps which button has the focus and whether the ring shows; painting only reads both, and
 * the key handler asks the model to move or activate. The handler returns true for a key it has
 * used and false for one it leaves alone.
 */
#include "game/CRuleChart.h"

namespace ink {
namespace {

constexpr int32_t kRingGap = 2;
constexpr int32_t kRingWidth = 2;
constexpr Rgb kRingColour{0, 90, 230};

}  // namespace

void CRuleChart::OnPaintSurface(Surface& surface) {
    // The picture goes first, or it would cover the ring.
    CContent::OnPaintSurface(surface);
    const int32_t i = chart_.FocusedButton();
    if (!chart_.FocusRingShown() || i < 0 || static_cast<size_t>(i) >= chart_.buttons.size()) {
        return;
    }
    const AnswerButtonRecord& b = chart_.buttons[static_cast<size_t>(i)];
    // For a button at x 100 the left band runs from 98 to 100 and ends where the button begins.
    // That holds because kRingWidth equals kRingGap; a wider band would run over the button.
    const int32_t left = b.x - kRingGap;
    const int32_t top = b.y - kRingGap;
    const int32_t right = b.x + kChartButtonWidth + kRingGap;
    const int32_t bottom = b.y + kChartButtonHeight + kRingGap;
    surface.Fill({left, top, right, top + kRingWidth}, kRingColour);
    surface.Fill({left, bottom - kRingWidth, right, bottom}, kRingColour);
    surface.Fill({left, top, left + kRingWidth, bottom}, kRingColour);
    surface.Fill({right - kRingWidth, top, right, bottom}, kRingColour);
}

bool CRuleChart::OnKeyPress(int key, Qt::KeyboardModifiers modifiers) {
    const bool plain = modifiers == Qt::NoModifier;
    switch (key) {
        case Qt::Key_Tab:
            // Qt can report Shift+Tab as Key_Backtab or as Key_Tab with Shift, so both lead back.
            // Tab with other modifiers is left alone.
            if (plain || modifiers == Qt::ShiftModifier) {
                chart_.MoveFocus(modifiers == Qt::ShiftModifier ? -1 : 1);
                return true;
            }
            return false;
        case Qt::Key_Backtab:
            chart_.MoveFocus(-1);
            return true;
        case Qt::Key_Right:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Up:
            if (!plain) {
                return false;
            }
            chart_.MoveFocus(key == Qt::Key_Right || key == Qt::Key_Down ? 1 : -1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (!plain) {
                return false;
            }
            chart_.ActivateFocus();
            return true;
        case Qt::Key_Backspace:
            if (!plain) {
                return false;
            }
            CloseOrHide();
            return true;
        default:
            return false;
    }
}

}  // namespace ink
