#pragma once

#include <QIODevice>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileLookup.h"
#include "platform/Geometry.h"

namespace ink {

// A picture file in memory: everything after its 14-byte file header (the
// picture header, the colour table and the pixels), followed by 14 zero bytes
// so that the block is as long as the file. Numbers in it are little-endian.
struct DibBlock {
    std::vector<uint8_t> bytes;

    // Reads past the end of the block give 0, so no header field, however
    // absurd, can make anyone read outside the file's bytes.
    uint8_t U8(uint64_t offset) const { return offset < bytes.size() ? bytes[offset] : 0; }
    uint16_t U16(uint64_t offset) const {
        return static_cast<uint16_t>(U8(offset) | (U8(offset + 1) << 8));
    }
    uint32_t U32(uint64_t offset) const {
        return uint32_t{U16(offset)} | (uint32_t{U16(offset + 2)} << 16);
    }
};

inline constexpr size_t kFileHeaderBytes = 14;
inline constexpr uint32_t kInfoHeaderBytes = 40;
// Far beyond any picture of the game; a longer file is refused rather than
// read whole into memory.
inline constexpr int64_t kMaxPictureFileBytes = int64_t{64} * 1024 * 1024;

// The block, or no block and the reason.
struct DibReadResult {
    std::unique_ptr<DibBlock> block;
    std::string error;
};

// Reads an opened file from its start: the file header in one read, the rest
// in another. Only the "BM" signature of the file header is checked.
[[nodiscard]] DibReadResult ReadPictureFile(QIODevice& file);
[[nodiscard]] DibReadResult ReadPictureBytes(std::span<const uint8_t> bytes);
// Finds the name whatever its letter case and reads it.
[[nodiscard]] DibReadResult ReadPictureAt(const FileLookup& files, std::string_view name);

// Header fields. A header size of 40 is an info header, and so are the
// longer forms that extend it (52, 56, 108 and 124 bytes, as common tools
// write them): their first 40 bytes are laid out alike and the colour table
// follows the whole header. Any other size is read as a core header (16-bit
// width and height, 3-byte colour entries).
uint32_t HeaderSize(const DibBlock& block);
bool IsInfoHeaderSize(uint32_t size);
bool HasInfoHeader(const DibBlock& block);
int32_t PictureWidth(const DibBlock& block);
// Positive for the bottom-up rows the program draws; a negative height would
// mean top-down rows, which are not supported.
int32_t PictureHeight(const DibBlock& block);
uint16_t BitsPerPixel(const DibBlock& block);
// The info header's compression field; 0 for a core header.
uint32_t Compression(const DibBlock& block);
uint16_t ColorCount(const DibBlock& block);
uint16_t ColorTableBytes(const DibBlock& block);
// Where the pixels start: directly after the colour table. The file header's
// pixel offset is not used.
uint64_t PixelDataOffset(const DibBlock& block);
// The pixel bytes the block holds (empty when the offset lies beyond it).
std::span<const uint8_t> PixelData(const DibBlock& block);
// Colour-table entry i; an entry lying beyond the block reads as black.
Rgb ColorTableEntry(const DibBlock& block, uint32_t index);

}  // namespace ink
