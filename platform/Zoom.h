#pragma once

#include <QImage>

#include "platform/Surface.h"

namespace ink {

// Large Print draws a window's pages this many times their size; its
// layout, hot spots and buttons keep their logical places.
inline constexpr double kLargePrintZoom = 1.5;

// The whole number of device pixels per logical pixel that a surface keeps
// for a window shown at `zoom` on a screen of `deviceRatio`: the ratio
// itself when it is whole, else the next whole number of half pixels, so
// that 1.5 draws at 3 and is halved exactly on the way to the screen.
int DeviceScaleFor(double deviceRatio, double zoom);

// Sizes between logical pixels and the pixels of a zoomed window's widget:
// a round trip gives back the logical size.
int ZoomedLength(int logical, double zoom);
int LogicalLength(int zoomed, double zoom);

// The surface's pixels brought to `zoom` times its logical size on a screen
// of `deviceRatio`, with that device pixel ratio set, ready to be drawn 1:1
// at the widget's origin. A whole ratio between the two densities is
// averaged box by box (crisp, and the same on every machine); any other is
// smoothed by Qt. At zoom 1 and the surface's own density it is the
// surface's own image.
QImage ZoomedImage(const Surface& surface, double zoom, double deviceRatio);

}  // namespace ink
