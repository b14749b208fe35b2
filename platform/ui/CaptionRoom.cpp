#include "platform/ui/CaptionRoom.h"

#include <QApplication>
#include <QFontMetrics>
#include <algorithm>

namespace ink {

int CaptionRoomWidth(const QWidget& window) {
    // The desktop's font, not the window's own: a dialog's face is the
    // game's, the title bar's is the desktop's. The caption is centred in
    // the bar, so it needs the room of the icon or of the three buttons,
    // whichever is wider, on both sides: some eight lines' height.
    QFont title = QApplication::font();
    title.setBold(true);
    const QFontMetrics metrics(title);
    return std::min(metrics.horizontalAdvance(window.windowTitle()) + 8 * metrics.height(),
                    kWidestCaptionRoom);
}

}  // namespace ink
