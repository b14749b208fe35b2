#pragma once

#include <QRect>

namespace ink {

class CMainFrame;

// The frame's outer rectangle for windows `zoom` times their size: `outer`
// grown by the zoom about its centre, as far as the screen's available
// area allows, and kept on that area.
QRect GrownFramePlacement(const QRect& outer, const QRect& available, double zoom);

// Shows the story, the guide, the chart and the picture windows at Large
// Print's size, or back at their own, and grows the frame to fit them (or
// gives it back the size it had). The keyboard focus stays where it was.
void ApplyLargePrint(CMainFrame& frame, bool on);

// The View menu's "Large Print": turns the setting over, saves it and
// applies it.
void ToggleLargePrint(CMainFrame& frame);

}  // namespace ink
