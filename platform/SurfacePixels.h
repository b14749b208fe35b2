#pragma once

// The pixel arithmetic the surface's fills and its text drawing share.

#include <QColor>

#include "platform/Geometry.h"

namespace ink::surface_pixels {

inline QRgb ToQRgb(Rgb c) {
    return qRgb(c.r, c.g, c.b);
}

inline QRgb Blend(QRgb under, int r, int g, int b, int a) {
    const int ur = qRed(under);
    const int ug = qGreen(under);
    const int ub = qBlue(under);
    return qRgb(ur + (r - ur) * a / 255, ug + (g - ug) * a / 255, ub + (b - ub) * a / 255);
}

}  // namespace ink::surface_pixels
