/*
 * Reads a picture file into one block of bytes and decodes its header fields on demand.
 * ReadPictureAt finds the file and loads its bytes, ReadPictureBytes wraps them in a buffer, and
 * ReadPictureFile checks the signature and builds the block. The accessors keep no state: the
 * header size at offset 0 picks one of two layouts, and the colour table and pixel offsets follow
 * from it.
 */
#include "pictures/DibBlock.h"

#include <QBuffer>
#include <QByteArray>
#include <new>

#include "platform/TextFile.h"

namespace ink {

DibReadResult ReadPictureFile(QIODevice& file) {
    DibReadResult result;
    const qint64 length = file.size();
    if (!file.seek(0)) {
        result.error = "the file cannot be read";
        return result;
    }
    char header[kFileHeaderBytes];
    if (file.read(header, kFileHeaderBytes) != qint64{kFileHeaderBytes}) {
        result.error = "the file is shorter than a file header";
        return result;
    }
    if (header[0] != 'B' || header[1] != 'M') {
        result.error = "the file does not start with \"BM\"";
        return result;
    }
    if (length > kMaxPictureFileBytes) {
        result.error = "the file is too large for a picture";
        return result;
    }
    auto block = std::make_unique<DibBlock>();
    try {
        // Sized by the whole file although 14 bytes fewer are read into it: a 100-byte file gives
        // 86 bytes of content and 14 zeros.
        block->bytes.assign(static_cast<size_t>(length), 0);
    } catch (const std::bad_alloc&) {
        result.error = "not enough memory for the picture";
        return result;
    }
    const qint64 rest = length - qint64{kFileHeaderBytes};
    if (rest > 0 && file.read(reinterpret_cast<char*>(block->bytes.data()), rest) != rest) {
        result.error = "the file ends before its length";
        return result;
    }
    result.block = std::move(block);
    return result;
}

DibReadResult ReadPictureBytes(std::span<const uint8_t> bytes) {
    if (bytes.size() > static_cast<size_t>(kMaxPictureFileBytes)) {
        return {nullptr, "the file is too large for a picture"};
    }
    // Wraps the caller's bytes without copying them; they need to last only until ReadPictureFile
    // has copied them into the block.
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return ReadPictureFile(buffer);
}

DibReadResult ReadPictureAt(const FileLookup& files, std::string_view name) {
    const auto found = files.Find(name);
    if (!found) {
        return {nullptr, "the file cannot be found"};
    }
    // Read by the path's own bytes, as text files are, and only when it is a
    // regular file: a FIFO or a device would never end.
    const std::optional<std::string> bytes =
        ReadFileBytes(*found, static_cast<uint64_t>(kMaxPictureFileBytes) + 1);
    if (!bytes) {
        // The failed read gives no reason, so a regular file that can be read is taken to have
        // been refused for its length.
        if (IsReadableRegularFile(*found)) {
            return {nullptr, "the file is too large for a picture"};
        }
        return {nullptr, "the file cannot be opened as a regular file"};
    }
    return ReadPictureBytes(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()));
}

uint32_t HeaderSize(const DibBlock& block) {
    return block.U32(0);
}

bool IsInfoHeaderSize(uint32_t size) {
    return size == kInfoHeaderBytes || size == 52 || size == 56 || size == 108 || size == 124;
}

bool HasInfoHeader(const DibBlock& block) {
    return IsInfoHeaderSize(HeaderSize(block));
}

int32_t PictureWidth(const DibBlock& block) {
    // The core header's field is unsigned, so its width lies in 0 to 65535; only an info header
    // can give a negative one.
    return HasInfoHeader(block) ? static_cast<int32_t>(block.U32(4)) : block.U16(4);
}

int32_t PictureHeight(const DibBlock& block) {
    return HasInfoHeader(block) ? static_cast<int32_t>(block.U32(8)) : block.U16(6);
}

uint16_t BitsPerPixel(const DibBlock& block) {
    return HasInfoHeader(block) ? block.U16(14) : block.U16(10);
}

uint32_t Compression(const DibBlock& block) {
    return HasInfoHeader(block) ? block.U32(16) : 0;
}

uint16_t ColorCount(const DibBlock& block) {
    if (HasInfoHeader(block)) {
        const uint32_t used = block.U32(32);
        if (used != 0) {
            // Only the low 16 bits count: a field of 65537 gives one colour.
            return static_cast<uint16_t>(used);
        }
    }
    switch (BitsPerPixel(block)) {
        case 1:
            return 2;
        case 4:
            return 16;
        case 8:
            return 256;
        // Deeper pixels hold their colours themselves, so no table is implied; BuildPalette
        // refuses a count of 0.
        default:
            return 0;
    }
}

uint16_t ColorTableBytes(const DibBlock& block) {
    const uint32_t entryBytes = HasInfoHeader(block) ? 4 : 3;
    return static_cast<uint16_t>(ColorCount(block) * entryBytes);
}

uint64_t PixelDataOffset(const DibBlock& block) {
    // Added in 64 bits so that a huge header size cannot wrap round to a small offset. An 8-bit
    // picture with a 40-byte header and 256 colours has its pixels at 40 + 1024 = 1064.
    return uint64_t{HeaderSize(block)} + ColorTableBytes(block);
}

std::span<const uint8_t> PixelData(const DibBlock& block) {
    const uint64_t offset = PixelDataOffset(block);
    // subspan may not start beyond the end of the block.
    if (offset >= block.bytes.size()) {
        return {};
    }
    return std::span<const uint8_t>(block.bytes).subspan(static_cast<size_t>(offset));
}

Rgb ColorTableEntry(const DibBlock& block, uint32_t index) {
    const uint64_t entryBytes = HasInfoHeader(block) ? 4 : 3;
    // Entries are stored blue, green, red. After a 40-byte header, entry 2 starts at 48 and its
    // red is at 50.
    const uint64_t at = uint64_t{HeaderSize(block)} + index * entryBytes;
    return Rgb{block.U8(at + 2), block.U8(at + 1), block.U8(at)};
}

}  // namespace ink
