/*
 * Works out the scale, size and centred position of a printed page from plain numbers, keeping no
 * state.
 */
#include "hypertext/PrintPlacement.h"

#include <algorithm>
#include <cmath>

namespace ink {
namespace {

// The order of the two does not matter: 96 and 600 give 6.25 either way. A zero or negative value
// gives 1.
double Enlargement(int32_t a, int32_t b) {
    const double lo = std::min(a, b);
    const double hi = std::max(a, b);
    return lo > 0 ? hi / lo : 1.0;
}

// Clamped first, because casting an out-of-range double is undefined.
int32_t Truncated(double v) {
    return static_cast<int32_t>(std::clamp(std::trunc(v), -2147483648.0, 2147483647.0));
}

}  // namespace

PrintPlacement ComputePrintPlacement(int32_t displayDpiX, int32_t displayDpiY, int32_t printerDpiX,
                                     int32_t printerDpiY, int32_t sheetWidth, int32_t sheetHeight,
                                     int32_t pageWidth, int32_t documentHeight) {
    PrintPlacement p;
    p.scaleX = Enlargement(displayDpiX, printerDpiX);
    p.scaleY = Enlargement(displayDpiY, printerDpiY);
    p.width = Truncated(p.scaleX * pageWidth);
    p.height = Truncated(documentHeight * p.scaleY);
    p.left = sheetWidth / 2 - p.width / 2;
    p.top = sheetHeight / 2 - p.height / 2;
    return p;
}

}  // namespace ink
