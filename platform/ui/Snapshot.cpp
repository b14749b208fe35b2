/*
 * Renders a widget into an image and can save that image as a PNG file.
 */
#include "platform/ui/Snapshot.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace ink {

QImage GrabWidget(QWidget& widget) {
    widget.ensurePolished();
    return widget.grab().toImage();
}

bool SaveWidgetPng(QWidget& widget, const std::filesystem::path& path) {
    const QImage image = GrabWidget(widget);
    // A null image gives false without trying to write the file.
    return !image.isNull() && image.save(QString::fromStdString(path.string()), "PNG");
}

}  // namespace ink
