/*
 * Chooses the pixel density for windows shown larger than their logical size and brings their
 * pixels to the screen. DeviceScaleFor picks how densely a surface is drawn, and ZoomedImage later
 * takes that surface to the screen's density, through BoxShrink when one density divides the other
 * evenly. ZoomedLength and LogicalLength convert widget sizes to match, and no state is kept
 * between calls.
 */
#include "platform/Zoom.h"

#include <algorithm>
#include <cmath>

namespace ink {
namespace {

bool Whole(double value) {
    // The tolerance lets a ratio with a small floating-point error, such as 1.999, count as whole.
    return std::abs(value - std::round(value)) < 0.01;
}

// Each `factor` x `factor` block of the source becomes one pixel, its mean.
QImage BoxShrink(const QImage& source, int factor, int width, int height) {
    const QImage in = source.convertToFormat(QImage::Format_RGB32);
    QImage out(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < width; ++x) {
            int r = 0, g = 0, b = 0, n = 0;
            for (int dy = 0; dy < factor; ++dy) {
                const int sy = y * factor + dy;
                if (sy >= in.height()) {
                    break;
                }
                const auto* src = reinterpret_cast<const QRgb*>(in.constScanLine(sy));
                for (int dx = 0; dx < factor; ++dx) {
                    const int sx = x * factor + dx;
                    if (sx >= in.width()) {
                        break;
                    }
                    r += qRed(src[sx]);
                    g += qGreen(src[sx]);
                    b += qBlue(src[sx]);
                    ++n;
                }
            }
            if (n == 0) {
                row[x] = qRgb(255, 255, 255);
                continue;
            }
            // Rounded; a partial block at an edge is the mean of what it has.
            row[x] = qRgb((r + n / 2) / n, (g + n / 2) / n, (b + n / 2) / n);
        }
    }
    return out;
}

}  // namespace

int DeviceScaleFor(double deviceRatio, double zoom) {
    const double ratio = std::max(1.0, deviceRatio) * std::max(1.0, zoom);
    if (Whole(ratio)) {
        return std::clamp(static_cast<int>(std::lround(ratio)), 1, 4);
    }
    // A ratio of 1.5 gives ceil(2.99) = 3, and 1.25 gives ceil(2.49) = 3. The 0.01 keeps a product
    // just above a whole number from going up one step.
    return std::clamp(static_cast<int>(std::ceil(ratio * 2 - 0.01)), 1, 4);
}

int ZoomedLength(int logical, double zoom) {
    if (zoom == 1.0) {
        return logical;
    }
    // Rounding up here and down in LogicalLength makes the round trip hold: 101 at zoom 1.5 is
    // 151.5, so 152, and 152 / 1.5 = 101.3 gives 101. The 1e-9 absorbs floating-point error in
    // both.
    return static_cast<int>(std::ceil(logical * zoom - 1e-9));
}

int LogicalLength(int zoomed, double zoom) {
    if (zoom == 1.0) {
        return zoomed;
    }
    return static_cast<int>(std::floor(zoomed / zoom + 1e-9));
}

QImage ZoomedImage(const Surface& surface, double zoom, double deviceRatio) {
    const QImage& image = surface.Image();
    const double ratio = std::max(1.0, deviceRatio);
    const double target = zoom * ratio;  // device pixels per logical pixel on screen
    if (zoom == 1.0 && Whole(ratio) && std::lround(ratio) == surface.Scale()) {
        return image;
    }
    const int width = std::max(1, static_cast<int>(std::ceil(surface.Width() * target - 1e-9)));
    const int height = std::max(1, static_cast<int>(std::ceil(surface.Height() * target - 1e-9)));
    QImage out;
    const double shrink = surface.Scale() / target;
    // A surface of scale 3 with target 1.5 shrinks by 2. The second test keeps out a shrink near
    // 0, which Whole accepts but which would give a factor of 0.
    if (Whole(shrink) && std::lround(shrink) >= 1) {
        const int factor = static_cast<int>(std::lround(shrink));
        out = factor == 1 ? image.convertToFormat(QImage::Format_RGB32)
                          : BoxShrink(image, factor, width, height);
    } else {
        out = image.convertToFormat(QImage::Format_RGB32)
                  .scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    out.setDevicePixelRatio(ratio);
    return out;
}

}  // namespace ink
