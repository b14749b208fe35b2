/*
 * Builds a fixed palette of white backgrounds, black text and button shades, and applies it to a
 * widget. Child widgets inherit it unless they set their own.
 */
#include "platform/ui/DialogColours.h"

#include <QWidget>

namespace ink {

QPalette DialogPalette() {
    // Every role is made from the two colours, so that no part of a control
    // takes a colour from the platform's palette.
    QPalette p(kButtonFace, Qt::white);
    // These two groups are set alike, so a dialog looks the same when it loses activation.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, Qt::white);
        p.setColor(group, QPalette::WindowText, Qt::black);
        p.setColor(group, QPalette::Base, Qt::white);
        p.setColor(group, QPalette::Text, Qt::black);
        p.setColor(group, QPalette::Button, kButtonFace);
        p.setColor(group, QPalette::ButtonText, Qt::black);
        p.setColor(group, QPalette::Light, kButtonHighlight);
        p.setColor(group, QPalette::Dark, kButtonShadow);
    }
    p.setColor(QPalette::Disabled, QPalette::Window, Qt::white);
    p.setColor(QPalette::Disabled, QPalette::Base, Qt::white);
    p.setColor(QPalette::Disabled, QPalette::Button, kButtonFace);
    // Disabled controls differ only in their text, drawn in the button shadow colour on unchanged
    // backgrounds.
    p.setColor(QPalette::Disabled, QPalette::WindowText, kButtonShadow);
    p.setColor(QPalette::Disabled, QPalette::Text, kButtonShadow);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, kButtonShadow);
    return p;
}

void ApplyDialogColours(QWidget& widget) {
    widget.setPalette(DialogPalette());
    // Without this, a plain child widget would not fill its background with the palette's window
    // colour.
    widget.setAutoFillBackground(true);
}

}  // namespace ink
