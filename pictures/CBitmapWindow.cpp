/*
 * Reads a picture by its id, keeps it as a QImage and paints it unscaled.
 */
#include "pictures/CBitmapWindow.h"

#include <QPainter>

#include "pictures/DibBlock.h"
#include "pictures/DrawPicture.h"

namespace ink {

std::string BitmapResourceName(int id) {
    return "Items\\GLF\\" + std::to_string(id) + ".dib";
}

CBitmapWindow::CBitmapWindow(const FileLookup& files, QWidget* parent)
    : PaintedControl(parent), files_(files) {
    // Nothing is erased under the bitmap.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool CBitmapWindow::SetBitmap(int id) {
    bitmapId = id;
    // Cleared first, so after a failed read the image is null and OnPaint draws nothing.
    bitmap = QImage();
    DibReadResult read = ReadPictureAt(files_, BitmapResourceName(id));
    if (read.block) {
        RenderedPicture rendered = RenderPicture(*read.block);
        if (rendered.surface) {
            // A deep copy, since the rendered picture lives only to the end of this block.
            bitmap = rendered.surface->Image().copy();
        }
    }
    if (bitmap.isNull()) {
        return false;
    }
    resize(bitmap.size());
    update();
    return true;
}

void CBitmapWindow::OnPaint(QPainter& painter) {
    if (!bitmap.isNull()) {
        painter.drawImage(0, 0, bitmap);
    }
}

}  // namespace ink
