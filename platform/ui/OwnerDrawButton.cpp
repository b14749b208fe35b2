/*
 * Replaces the normal painting of a push button: each paint gathers the button's state and hands
 * it to Draw, which calls the owner's drawer if there is one.
 */
#include "platform/ui/OwnerDrawButton.h"

#include <QPainter>

#include "platform/TextCodec.h"

namespace ink {

OwnerDrawButton::OwnerDrawButton(QWidget* parent) : QPushButton(parent) {}

void OwnerDrawButton::Draw(QPainter& painter, const ButtonDrawState& state) {
    if (drawer_) {
        drawer_(painter, state);
    }
}

void OwnerDrawButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    ButtonDrawState state;
    state.rect = rect();
    // A checked button looks pressed even when the mouse is up.
    state.pressed = isDown() || isChecked();
    state.focused = hasFocus();
    state.enabled = isEnabled();
    state.text = ToCp1252(text());
    Draw(painter, state);
}

}  // namespace ink
