/*
 * Opens a painter on the widget for each paint event and passes it to OnPaint, which runs the
 * owner's function if one is set.
 */
#include "platform/ui/PaintedControl.h"

#include <QPainter>

namespace ink {

PaintedControl::PaintedControl(QWidget* parent) : QWidget(parent) {
    SetTakesMouse(false);
}

void PaintedControl::SetTakesMouse(bool on) {
    // The attribute means the opposite of `on`, hence the negation.
    setAttribute(Qt::WA_TransparentForMouseEvents, !on);
}

void PaintedControl::OnPaint(QPainter& painter) {
    if (painter_) {
        painter_(painter);
    }
}

void PaintedControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    OnPaint(painter);
}

}  // namespace ink
