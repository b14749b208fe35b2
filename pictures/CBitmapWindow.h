#pragma once

#include <QImage>
#include <string>

#include "platform/FileLookup.h"
#include "platform/ui/PaintedControl.h"

namespace ink {

// The program's bitmap resources are picture files named by their id.
std::string BitmapResourceName(int id);

// A dialog control that shows one bitmap resource, copied pixel for pixel
// from its top left corner. The control takes the bitmap's size, as a bitmap
// static does. A bitmap that cannot be read paints nothing, without a
// message.
class CBitmapWindow : public PaintedControl {
    Q_OBJECT
public:
    explicit CBitmapWindow(const FileLookup& files, QWidget* parent = nullptr);

    // Each window is given its bitmap once; false when it cannot be read.
    bool SetBitmap(int id);

    QImage bitmap;
    int bitmapId = 0;

protected:
    void OnPaint(QPainter& painter) override;

private:
    const FileLookup& files_;
};

}  // namespace ink
