/*
 * Turns key presses into focus moves, activation and line or page scrolling on the page. A true
 * result means the key was used; false leaves it to the caller, as for unknown keys and for
 * unwanted modifiers.
 */
#include "hypertext/CMuWnd.h"

namespace ink {

bool CMuWnd::OnKeyPress(int key, Qt::KeyboardModifiers modifiers) {
    const bool plain = modifiers == Qt::NoModifier;
    switch (key) {
        case Qt::Key_Tab:
            if (plain || modifiers == Qt::ShiftModifier) {
                // Shift+Tab arrives as Tab on some platforms.
                page_->MoveFocus(modifiers == Qt::ShiftModifier ? -1 : 1);
                return true;
            }
            return false;
        // Accepted whatever the modifiers, because Qt reports Shift+Tab as this key with Shift
        // still set.
        case Qt::Key_Backtab:
            page_->MoveFocus(-1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (!plain) {
                return false;
            }
            // Goes through the virtual method, not straight to the page, so a derived window can
            // give Enter and Space another effect.
            ActivateFocus();
            return true;
        case Qt::Key_Up:
            if (!plain) {
                return false;
            }
            page_->Scroll(ScrollRequest::LineUp);
            return true;
        case Qt::Key_Down:
            if (!plain) {
                return false;
            }
            page_->Scroll(ScrollRequest::LineDown);
            return true;
        case Qt::Key_PageUp:
            if (!plain) {
                return false;
            }
            page_->Scroll(ScrollRequest::PageUp);
            return true;
        case Qt::Key_PageDown:
            if (!plain) {
                return false;
            }
            page_->Scroll(ScrollRequest::PageDown);
            return true;
        default:
            return false;
    }
}

}  // namespace ink
