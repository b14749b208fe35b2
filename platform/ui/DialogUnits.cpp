#include "platform/ui/DialogUnits.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace ink {

int DialogUnits::MulDiv(int a, int b, int c) {
    if (c == 0) {
        return -1;
    }
    const int64_t product = int64_t{a} * b;
    const int64_t half = std::abs(int64_t{c}) / 2;
    const bool negative = (product < 0) != (c < 0);
    const int64_t magnitude = (std::abs(product) + half) / std::abs(int64_t{c});
    return static_cast<int>(negative ? -magnitude : magnitude);
}

DialogUnits DialogUnits::ForFont(const Font& font) {
    return DialogUnits(font.Metrics().averageCharWidth, font.Metrics().cellHeight);
}

int DialogUnits::ToPixelsX(int units) const {
    return MulDiv(units, baseX_, 4);
}

int DialogUnits::ToPixelsY(int units) const {
    return MulDiv(units, baseY_, 8);
}

QRect DialogUnits::ToPixels(int x, int y, int width, int height) const {
    return QRect(ToPixelsX(x), ToPixelsY(y), ToPixelsX(width), ToPixelsY(height));
}

std::shared_ptr<const Font> DialogFont(std::string_view face, int pointSize) {
    constexpr int kScreenDpi = 96;
    const int em = std::max(1, DialogUnits::MulDiv(pointSize, kScreenDpi, 72));
    const std::string f(face);
    std::string lower = f;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool sans = lower.empty() || lower == "ms sans serif" || lower == "helv";
    FontRequest request;
    // One name for the aliases, so that they share one cached font.
    request.face = sans ? "MS Sans Serif" : f;
    const FaceExtent extent = Font::MeasureFace(request, em);
    // Ascent and descent each take the pixels they touch, as the old
    // platform's cells did: 8 points give a 13-pixel cell, not 12, and every
    // dialog its full height.
    request.cellHeight = std::max(
        1, static_cast<int>(std::ceil(extent.ascent - 0.01) + std::ceil(extent.descent - 0.01)));
    return Font::Get(request);
}

}  // namespace ink
