#include "pictures/CPictureControl.h"

#include <QPainter>
#include <cmath>

namespace ink {

CPictureControl::CPictureControl(MessageService& messages, const FileLookup& files, QWidget* parent)
    : PaintedControl(parent), picture_(messages, files) {}

void CPictureControl::OnPaint(QPainter& painter) {
    const int scale = std::max(1, static_cast<int>(std::ceil(devicePixelRatioF() - 0.01)));
    auto surface = Surface::Create(std::max(1, width()), std::max(1, height()), nullptr, scale);
    if (!surface) {
        return;
    }
    // What the picture does not cover shows the dialog's white.
    if (!picture_.Paint(*surface)) {
        // Reported once the paint is over: a message box run from inside the
        // paint would outlive the painter.
        QMetaObject::invokeMethod(
            this, [this] { picture_.ReportPaintFailure(); }, Qt::QueuedConnection);
        return;
    }
    painter.drawImage(0, 0, surface->Image());
}

}  // namespace ink
