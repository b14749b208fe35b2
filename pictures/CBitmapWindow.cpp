/*
 * Loads a numbered bitmap through the file lookup, renders it into an image the control owns, and
 * paints that image or a plain face. SetBitmap leaves either an image or a message in `problem`,
 * and ReportBitmapProblems later turns the first such message into one box.
 */
#include "pictures/CBitmapWindow.h"

#include <QPainter>

#include "pictures/DibBlock.h"
#include "pictures/DrawPicture.h"
#include "pictures/PictureErrors.h"
#include "platform/ui/DialogColours.h"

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
    bitmap = QImage();
    problem.clear();
    DibReadResult read = ReadPictureAt(files_, BitmapResourceName(id));
    if (read.block) {
        RenderedPicture rendered = RenderPicture(*read.block);
        if (rendered.surface) {
            // The deep copy keeps the pixels valid after `rendered` and its surface are destroyed
            // at the end of this block.
            bitmap = rendered.surface->Image().copy();
        }
    }
    update();
    if (bitmap.isNull()) {
        // A block that was read but gave no image failed in drawing; without a block, the reading
        // failed.
        problem = read.block ? kErrorPaintingDib : kErrorReadingDib;
        return false;
    }
    resize(bitmap.size());
    return true;
}

void CBitmapWindow::OnPaint(QPainter& painter) {
    // The window paints all of itself: nothing is erased under it.
    if (bitmap.isNull()) {
        painter.fillRect(rect(), kButtonFace);
    } else {
        painter.drawImage(0, 0, bitmap);
    }
}

void ReportBitmapProblems(MessageService& messages,
                          const std::vector<const CBitmapWindow*>& windows) {
    for (const CBitmapWindow* w : windows) {
        // Null entries are skipped, so a dialog may pass windows it has not created.
        if (w && !w->problem.empty()) {
            ShowPictureError(messages, w->problem, MessageIcon::None, nullptr);
            return;
        }
    }
}

}  // namespace ink
