#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace ink::test {

// Little-endian bytes, appended field by field.
class Bytes {
public:
    Bytes& U8(uint8_t v) {
        data.push_back(v);
        return *this;
    }
    Bytes& U16(uint16_t v) { return U8(v & 0xFF).U8(v >> 8); }
    Bytes& U32(uint32_t v) { return U16(v & 0xFFFF).U16(v >> 16); }
    Bytes& Raw(const std::vector<uint8_t>& more) {
        data.insert(data.end(), more.begin(), more.end());
        return *this;
    }
    Bytes& Text(const std::string& s) {
        data.insert(data.end(), s.begin(), s.end());
        return *this;
    }

    std::vector<uint8_t> data;
};

// A picture file laid out the usual way: file header, info or core header,
// colour table, pixels. Every field can be set to something wrong.
struct Bmp {
    std::string signature = "BM";
    uint32_t headerSize = 40;
    int32_t width = 1;
    int32_t height = 1;
    uint16_t bits = 8;
    uint32_t compression = 0;
    uint32_t colorsUsed = 0;
    std::vector<Rgb> colors;
    std::vector<uint8_t> pixels;
    // Stored in the file header; the reader must not use it. 0: where the
    // pixels actually start.
    uint32_t storedPixelOffset = 0;
    // Bytes between the colour table and the pixels.
    std::vector<uint8_t> gap;

    std::vector<uint8_t> File() const {
        // The longer forms of the info header add fields after its 40 bytes.
        const bool info = headerSize == 40 || headerSize == 52 || headerSize == 56 ||
                          headerSize == 108 || headerSize == 124;
        const uint32_t tableBytes = uint32_t(colors.size()) * (info ? 4 : 3);
        const uint32_t headerBytes = info ? headerSize : 12;
        const uint32_t start = 14 + headerBytes + tableBytes + uint32_t(gap.size());
        Bytes b;
        b.Text(signature.substr(0, 2));
        b.U32(start + uint32_t(pixels.size())).U16(0).U16(0);
        b.U32(storedPixelOffset ? storedPixelOffset : start);
        if (info) {
            b.U32(headerSize).U32(uint32_t(width)).U32(uint32_t(height)).U16(1).U16(bits);
            b.U32(compression).U32(uint32_t(pixels.size())).U32(2835).U32(2835);
            b.U32(colorsUsed).U32(0);
            b.Raw(std::vector<uint8_t>(headerBytes - 40, 0));
        } else {
            b.U32(headerSize).U16(uint16_t(width)).U16(uint16_t(height)).U16(1).U16(bits);
        }
        for (const Rgb& c : colors) {
            b.U8(c.b).U8(c.g).U8(c.r);
            if (info) {
                b.U8(0);
            }
        }
        b.Raw(gap).Raw(pixels);
        return b.data;
    }
};

// Pixel rows as stored: bottom row first, each padded to four bytes.
inline std::vector<uint8_t> Rows(const std::vector<std::vector<uint8_t>>& bottomUp) {
    std::vector<uint8_t> out;
    for (const auto& row : bottomUp) {
        out.insert(out.end(), row.begin(), row.end());
        out.resize((out.size() + 3) / 4 * 4, 0);
    }
    return out;
}

}  // namespace ink::test
