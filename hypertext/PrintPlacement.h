#pragma once

#include <cstdint>

namespace ink {

// Where a page lands on a printed sheet: it is only ever enlarged, by the
// ratio of the two resolutions, and centred.
struct PrintPlacement {
    double scaleX = 1;
    double scaleY = 1;
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
};

PrintPlacement ComputePrintPlacement(int32_t displayDpiX, int32_t displayDpiY, int32_t printerDpiX,
                                     int32_t printerDpiY, int32_t sheetWidth, int32_t sheetHeight,
                                     int32_t pageWidth, int32_t documentHeight);

}  // namespace ink
