/*
 * Copies a picture's colour table into a Palette. The entries are built in a separate list and
 * moved in only when complete, so running out of memory cannot leave the palette half filled.
 */
#include "pictures/Palette.h"

#include <new>

namespace ink {

bool BuildPalette(const DibBlock* block, Palette& palette) {
    if (!block) {
        return false;
    }
    const uint16_t count = ColorCount(*block);
    if (count == 0) {
        return false;
    }
    std::vector<PaletteEntry> entries;
    try {
        entries.resize(count);
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (uint32_t i = 0; i < count; ++i) {
        const Rgb c = ColorTableEntry(*block, i);
        entries[i] = PaletteEntry{c.r, c.g, c.b, 0};
    }
    palette.version = 0x300;
    palette.entries = std::move(entries);
    palette.created = true;
    return true;
}

}  // namespace ink
