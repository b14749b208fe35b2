#pragma once

#include <cstdint>
#include <vector>

#include "pictures/DibBlock.h"

namespace ink {

struct PaletteEntry {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t flags = 0;
    bool operator==(const PaletteEntry&) const = default;
};

// A logical palette built from a picture's colour table. On a true-colour
// display realising it changes nothing visible; pictures are drawn with their
// own colour table, and the palette is kept so that the windows can honour the
// palette calls.
struct Palette {
    uint16_t version = 0x300;
    std::vector<PaletteEntry> entries;
    bool created = false;
};

// Fills the palette with one entry per colour-table entry. False when there is
// no block, when the picture has no colour table, or when memory runs out; the
// palette is then left as it was.
[[nodiscard]] bool BuildPalette(const DibBlock* block, Palette& palette);

}  // namespace ink
