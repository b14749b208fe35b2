#pragma once

#include <QWidget>

namespace ink {

// The width a window needs for the window manager to show its whole caption
// in the title bar, which it cuts short in the middle otherwise. Title bars
// commonly draw the caption centred, in the desktop's font in bold, between
// the window's icon and up to three buttons; the room is measured so, and is
// at most kWidestCaptionRoom.
inline constexpr int kWidestCaptionRoom = 640;
int CaptionRoomWidth(const QWidget& window);

}  // namespace ink
