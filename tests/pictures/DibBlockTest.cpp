/*
 * Builds picture files in memory, reads them into a block and checks what the block's accessors
 * and BuildPalette derive from it. Most files come from Bmp::File(), often with header fields that
 * disagree with the data, and go through ReadPictureBytes; the device tests use ReadPictureFile to
 * cover lengths and positions. Offsets into a block count from the end of the 14-byte file header,
 * so they are 14 less than offsets into the file.
 */
#include <gtest/gtest.h>
#include <QBuffer>

#include <optional>
#include <span>

#include "BmpBuilder.h"
#include "pictures/DibBlock.h"
#include "pictures/Palette.h"

namespace ink {
namespace {

using test::Bmp;
using test::Bytes;

DibReadResult Read(const std::vector<uint8_t>& file) {
    return ReadPictureBytes(file);
}

// colorsUsed is what the header claims and colors is how many table entries are really written.
// They are separate so that a case can make the two disagree, as with 300 claimed and 1 present.
Bmp Info(int32_t width, int32_t height, uint16_t bits, uint32_t colorsUsed, size_t colors) {
    Bmp b;
    b.width = width;
    b.height = height;
    b.bits = bits;
    b.colorsUsed = colorsUsed;
    b.colors.assign(colors, Rgb{1, 2, 3});
    return b;
}

// The header size of 12 makes File() write 16-bit sizes and 3-byte colour entries. That layout has
// no field for the colours used, so the count can only follow from the bits per pixel.
Bmp Core(uint16_t width, uint16_t height, uint16_t bits, size_t colors) {
    Bmp b = Info(width, height, bits, 0, colors);
    b.headerSize = 12;
    return b;
}

// The defaults serve the refused files, for which the test stops before it compares any field.
// pixelOffset is the header size plus colorTableBytes, for example 40 + 1024 = 1064.
struct HeaderCase {
    const char* name;
    std::vector<uint8_t> file;
    bool read;
    uint32_t headerSize = 0;
    int32_t width = 0;
    int32_t height = 0;
    uint16_t bits = 0;
    uint16_t colorCount = 0;
    uint16_t colorTableBytes = 0;
    uint64_t pixelOffset = 0;
};

// Patches the size into the finished file, at offset 14 where the info or core header begins.
// Setting headerSize before File() would not do, because an unknown size there makes it write the
// core layout instead of keeping the info fields in place.
std::vector<uint8_t> WithHeaderSize(const Bmp& b, uint32_t size) {
    std::vector<uint8_t> f = b.File();
    Bytes s;
    s.U32(size);
    std::copy(s.data.begin(), s.data.end(), f.begin() + 14);
    return f;
}

// The colour count falls back to the bits per pixel only if the whole 32-bit field is 0: 0x10000
// is not 0, yet its low 16 bits are, so it gives no colours. The table size is cut to 16 bits as
// well: 65535 * 4 = 262140 leaves 65532. In the case with header size 0xFFFFFFF0 the core offsets
// fall on the halves of the info fields, so width 4 is read as width 4 and height 0.
std::vector<HeaderCase> HeaderCases() {
    Bmp mb = Info(2, 2, 8, 0, 256);
    mb.signature = "MB";
    Bmp v4 = Info(4, 3, 8, 0, 256);
    v4.headerSize = 108;
    Bmp v5 = Info(4, 3, 8, 5, 5);
    v5.headerSize = 124;
    // The low half of the info width becomes the core width, 0x20, and its high half the core
    // height, 3. The high half of the info height lands on the bits per pixel, 8, which then gives
    // 256 entries of 3 bytes.
    Bmp os2 = Info(0x00030020, 0x00080007, 8, 0, 0);  // read as a core header

    // Exactly 14 bytes, the shortest file that is read. Its block holds nothing but zeros, so each
    // derived value is 0.
    std::vector<uint8_t> onlyFileHeader = Bytes().Text("BM").U32(14).U32(0).U32(14).data;
    return {
        {"8-bit, colours used 0: 256 entries", Info(4, 3, 8, 0, 256).File(), true, 40, 4, 3, 8, 256,
         1024, 1064},
        {"8-bit, colours used 5", Info(4, 3, 8, 5, 5).File(), true, 40, 4, 3, 8, 5, 20, 60},
        {"1-bit", Info(9, 2, 1, 0, 2).File(), true, 40, 9, 2, 1, 2, 8, 48},
        {"4-bit", Info(3, 3, 4, 0, 16).File(), true, 40, 3, 3, 4, 16, 64, 104},
        {"24-bit, no colour table", Info(3, 3, 24, 0, 0).File(), true, 40, 3, 3, 24, 0, 0, 40},
        {"24-bit, colours used 16", Info(3, 3, 24, 16, 16).File(), true, 40, 3, 3, 24, 16, 64, 104},
        {"2-bit has no colour count", Info(3, 3, 2, 0, 4).File(), true, 40, 3, 3, 2, 0, 0, 40},
        {"colours used keeps its low 16 bits", Info(4, 3, 8, 0x10005, 5).File(), true, 40, 4, 3, 8,
         5, 20, 60},
        {"colours used 0x10000 is no colour at all", Info(4, 3, 8, 0x10000, 0).File(), true, 40, 4,
         3, 8, 0, 0, 40},
        {"table size wraps at 16 bits", Info(4, 3, 8, 65535, 0).File(), true, 40, 4, 3, 8, 65535,
         65532, 40 + 65532},
        {"core header: 16-bit sizes, 3-byte entries", Core(300, 200, 4, 16).File(), true, 12, 300,
         200, 4, 16, 48, 60},
        {"core header, 8-bit", Core(2, 2, 8, 256).File(), true, 12, 2, 2, 8, 256, 768, 780},
        // The longer info headers that common tools write: the colour table
        // follows the whole header.
        {"108-byte header is an info header", v4.File(), true, 108, 4, 3, 8, 256, 1024, 108 + 1024},
        {"124-byte header is an info header", v5.File(), true, 124, 4, 3, 8, 5, 20, 124 + 20},
        // Fields of an unknown header land on the core header's offsets.
        {"64-byte header is read as core", WithHeaderSize(os2, 64), true, 64, 0x20, 3, 8, 256, 768,
         64 + 768},
        {"negative height is read as it is", Info(4, -3, 8, 0, 256).File(), true, 40, 4, -3, 8, 256,
         1024, 1064},
        {"absurd size", Info(0x7FFFFFFF, 0x7FFFFFFF, 8, 0, 2).File(), true, 40, 0x7FFFFFFF,
         0x7FFFFFFF, 8, 256, 1024, 1064},
        {"header size beyond the file", WithHeaderSize(Info(4, 3, 8, 0, 2), 0xFFFFFFF0), true,
         0xFFFFFFF0, 4, 0, 0, 0, 0, 0xFFFFFFF0},
        {"nothing but a file header", onlyFileHeader, true, 0, 0, 0, 0, 0, 0, 0},
        {"\"MB\" is refused", mb.File(), false},
        {"13 bytes are refused", std::vector<uint8_t>{'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         false},
        {"an empty file is refused", {}, false},
        {"\"B\" alone is refused", {'B'}, false},
    };
}

TEST(DibBlock, HeaderFieldsAndDerivedValues) {
    for (const HeaderCase& c : HeaderCases()) {
        SCOPED_TRACE(c.name);
        const DibReadResult r = Read(c.file);
        ASSERT_EQ(r.block != nullptr, c.read) << r.error;
        // An error text and a block exclude each other: a refused file must give a reason, and a
        // file that was read must give none.
        EXPECT_EQ(r.error.empty(), c.read);
        if (!r.block) {
            continue;
        }
        const DibBlock& b = *r.block;
        EXPECT_EQ(HeaderSize(b), c.headerSize);
        EXPECT_EQ(PictureWidth(b), c.width);
        EXPECT_EQ(PictureHeight(b), c.height);
        EXPECT_EQ(BitsPerPixel(b), c.bits);
        EXPECT_EQ(ColorCount(b), c.colorCount);
        EXPECT_EQ(ColorTableBytes(b), c.colorTableBytes);
        EXPECT_EQ(PixelDataOffset(b), c.pixelOffset);
        // Pixel data runs to the end of the block, including the 14 zero bytes there. The plain 4
        // by 3 case has no pixels, yet its block of 1078 bytes leaves 1078 - 1064 = 14. An offset
        // beyond the block must give an empty range.
        const uint64_t expectedPixels =
            c.pixelOffset < b.bytes.size() ? b.bytes.size() - c.pixelOffset : 0;
        EXPECT_EQ(PixelData(b).size(), expectedPixels);
    }
}

TEST(DibBlock, HoldsTheFileAfterItsHeaderAndIsAsLongAsTheFile) {
    Bmp bmp = Info(2, 1, 8, 2, 2);
    bmp.pixels = {1, 0, 0, 0};
    const std::vector<uint8_t> file = bmp.File();
    const DibReadResult r = Read(file);
    ASSERT_TRUE(r.block);
    ASSERT_EQ(r.block->bytes.size(), file.size());
    EXPECT_TRUE(std::equal(file.begin() + 14, file.end(), r.block->bytes.begin()));
    // The file is 66 bytes long and the block takes 52 of them, so bytes 52 to 65 have no source
    // and must be zero.
    for (size_t i = file.size() - 14; i < file.size(); ++i) {
        EXPECT_EQ(r.block->bytes[i], 0) << i;
    }
}

TEST(DibBlock, PixelsStartAfterTheColourTableNotAtTheStoredOffset) {
    Bmp bmp = Info(1, 1, 24, 16, 16);
    bmp.gap = {9, 9, 9, 9};
    bmp.pixels = {10, 20, 30, 0};
    // This offset, 122 from the start of the file, names the true first pixel byte behind the gap.
    bmp.storedPixelOffset = 14 + 40 + 64 + 4;
    const DibReadResult r = Read(bmp.File());
    ASSERT_TRUE(r.block);
    EXPECT_EQ(PixelDataOffset(*r.block), 40u + 64u);
    // 9 is the first gap byte. Reading 10 here would mean that the stored offset had been
    // followed.
    EXPECT_EQ(PixelData(*r.block)[0], 9);
}

// Says it holds more than it delivers, like a file cut short under the reader.
class ShortDevice : public QIODevice {
public:
    // The device opens itself, so a test can hand it straight to the reader.
    ShortDevice(std::vector<uint8_t> bytes, qint64 missing)
        : bytes_(std::move(bytes)), missing_(missing) {
        open(QIODevice::ReadOnly);
    }
    qint64 size() const override { return qint64(bytes_.size()) + missing_; }

protected:
    // Copies at most what is left after pos() and returns -1 once nothing is, so a reader that
    // trusts size() runs out missing_ bytes early.
    qint64 readData(char* data, qint64 max) override {
        const qint64 n = std::min<qint64>(max, qint64(bytes_.size()) - pos());
        if (n <= 0) {
            return -1;
        }
        std::copy_n(bytes_.begin() + pos(), n, data);
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    std::vector<uint8_t> bytes_;
    qint64 missing_;
};

TEST(DibBlock, RefusesAFileThatDeliversLessThanItsLength) {
    ShortDevice cut(Info(2, 2, 8, 0, 256).File(), 10);
    const DibReadResult r = ReadPictureFile(cut);
    EXPECT_FALSE(r.block);
    EXPECT_FALSE(r.error.empty());

    // The same bytes with a truthful length are accepted, which shows that the 10 missing bytes
    // alone caused the refusal above.
    ShortDevice whole(Info(2, 2, 8, 0, 256).File(), 0);
    EXPECT_TRUE(ReadPictureFile(whole).block);
}

TEST(DibBlock, ReadsFromTheStartOfAnOpenedFile) {
    QByteArray data;
    for (uint8_t c : Info(3, 2, 8, 0, 256).File()) {
        data.append(char(c));
    }
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    // Leaves the position inside the info header. Reading on from here would miss the signature,
    // so the reader has to go back to the start itself.
    buffer.seek(20);
    const DibReadResult r = ReadPictureFile(buffer);
    ASSERT_TRUE(r.block);
    EXPECT_EQ(PictureWidth(*r.block), 3);
}

TEST(DibBlock, RefusesAFileTooLargeToHoldInsteadOfAllocatingIt) {
    // Only the claimed length is huge; the device holds about a kilobyte. A reader that tried to
    // read it would also fail, but for the missing bytes, so the error text is what tells the two
    // refusals apart.
    ShortDevice huge(Info(2, 2, 8, 0, 256).File(), kMaxPictureFileBytes);
    const DibReadResult r = ReadPictureFile(huge);
    EXPECT_FALSE(r.block);
    EXPECT_NE(r.error.find("too large"), std::string::npos);
}

TEST(Palette, TakesEveryEntryOfTheColourTable) {
    struct Case {
        const char* name;
        Bmp bmp;
        std::optional<size_t> entries;  // none: no palette
    };
    // The colours differ from one another and within their channels, so a wrong entry size or a
    // swap of red and blue shows up. The file stores blue first, while the palette is expected to
    // start with red.
    Bmp info = Info(2, 2, 8, 3, 0);
    info.colors = {{10, 20, 30}, {40, 50, 60}, {70, 80, 90}};
    Bmp core = Core(2, 2, 1, 0);
    core.colors = {{10, 20, 30}, {40, 50, 60}};
    const std::vector<Case> cases = {
        {"info header, colours used 3", info, 3},
        {"core header, 1-bit", core, 2},
        {"8-bit, colours used 0", Info(2, 2, 8, 0, 256), 256},
        {"24-bit with colours used 16", Info(2, 2, 24, 16, 16), 16},
        {"24-bit without colour table", Info(2, 2, 24, 0, 0), std::nullopt},
        {"32-bit without colour table", Info(2, 2, 32, 0, 0), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DibReadResult r = Read(c.bmp.File());
        ASSERT_TRUE(r.block);
        Palette palette;
        ASSERT_EQ(BuildPalette(r.block.get(), palette), c.entries.has_value());
        if (!c.entries) {
            EXPECT_FALSE(palette.created);
            EXPECT_TRUE(palette.entries.empty());
            continue;
        }
        EXPECT_EQ(palette.version, 0x300);
        ASSERT_EQ(palette.entries.size(), *c.entries);
        for (size_t i = 0; i < c.bmp.colors.size(); ++i) {
            const Rgb& want = c.bmp.colors[i];
            EXPECT_EQ(palette.entries[i], (PaletteEntry{want.r, want.g, want.b, 0})) << i;
        }
    }
}

TEST(Palette, EntriesBeyondTheFileAreBlackAndNoBlockIsNoPalette) {
    // The header claims 300 entries, although 8 bits can index only 256, and the file holds one.
    // Entry 299 would start at 40 + 299 * 4 = 1236, far beyond the 58-byte block, and must come
    // out as zeros.
    Bmp bmp = Info(1, 1, 8, 300, 1);
    bmp.colors = {{200, 100, 50}};
    const DibReadResult r = Read(bmp.File());
    ASSERT_TRUE(r.block);
    Palette palette;
    ASSERT_TRUE(BuildPalette(r.block.get(), palette));
    ASSERT_EQ(palette.entries.size(), 300u);
    EXPECT_EQ(palette.entries[0], (PaletteEntry{200, 100, 50, 0}));
    EXPECT_EQ(palette.entries[299], (PaletteEntry{0, 0, 0, 0}));

    EXPECT_FALSE(BuildPalette(nullptr, palette));
}

}  // namespace
}  // namespace ink
