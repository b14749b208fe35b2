#pragma once

#include <cstdint>

namespace ink {

// A rectangle that includes its left and top edges and excludes its right and
// bottom edges. Coordinates come from content files, so arithmetic on them
// wraps instead of overflowing.
struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    bool Contains(int32_t x, int32_t y) const {
        return x >= left && x < right && y >= top && y < bottom;
    }
    int64_t Width() const { return int64_t{right} - left; }
    int64_t Height() const { return int64_t{bottom} - top; }
    bool operator==(const Rect&) const = default;
};

// Narrows a wide intermediate result the way 32-bit registers would.
constexpr int32_t Wrap32(int64_t v) {
    return static_cast<int32_t>(static_cast<uint32_t>(v));
}

struct Rgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    bool operator==(const Rgb&) const = default;
};

// The classic face colour of buttons, bars and dialogs, and of the reward
// game's words.
inline constexpr Rgb kFaceColour{192, 192, 192};

}  // namespace ink
