#pragma once

#include <QImage>
#include <string>
#include <vector>

#include "platform/FileLookup.h"
#include "platform/Messages.h"
#include "platform/ui/PaintedControl.h"

namespace ink {

// The program's bitmap resources are picture files named by their id.
std::string BitmapResourceName(int id);

// A dialog control that shows one bitmap resource, copied pixel for pixel
// from its top left corner. The control takes the bitmap's size, as a bitmap
// static does. Without its bitmap (missing, cut or not drawable) it keeps
// its own size and shows the button face; its dialog reports the problem.
class CBitmapWindow : public PaintedControl {
    Q_OBJECT
public:
    explicit CBitmapWindow(const FileLookup& files, QWidget* parent = nullptr);

    // Each window is given its bitmap once; false when it cannot be shown,
    // and `problem` then holds the message for it.
    bool SetBitmap(int id);

    QImage bitmap;
    int bitmapId = 0;
    std::string problem;

protected:
    void OnPaint(QPainter& painter) override;

private:
    const FileLookup& files_;
};

// Shows the first problem among the windows' bitmaps, once for them all, as
// the other picture windows report theirs; the dialog goes on without them.
void ReportBitmapProblems(MessageService& messages,
                          const std::vector<const CBitmapWindow*>& windows);

}  // namespace ink
