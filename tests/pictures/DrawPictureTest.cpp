/*
 * Checks how bitmap bytes become pixels: decoding each bit depth, copying, clipping, stretching
 * and refusing. Bmp descriptions are serialised and read back by Block, then drawn either by
 * RenderPicture onto a surface of the picture's own size or by DrawPicture onto a surface the test
 * supplies. The result is compared as a grid of colours. Stored rows run from the bottom up, while
 * grids and source rectangles count from the top, so the same picture appears in opposite row
 * order in its input and its expectation.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BmpBuilder.h"
#include "pictures/DibBlock.h"
#include "pictures/DrawPicture.h"
#include "pictures/Palette.h"
#include "platform/Surface.h"

namespace ink {
namespace {

using test::Bmp;
using test::Rows;
using Grid = std::vector<std::vector<Rgb>>;  // top row first

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlue{0, 0, 255};

// Reads the picture through its file form, so the parser is exercised as well. The check is an
// EXPECT because gtest's ASSERT macros need a function returning void; after a failure the caller
// gets a null block.
std::unique_ptr<DibBlock> Block(const Bmp& bmp) {
    DibReadResult r = ReadPictureBytes(bmp.File());
    EXPECT_TRUE(r.block) << r.error;
    // The move is needed: block is a member of r, not a local variable, so returning it would
    // otherwise try to copy a unique_ptr.
    return std::move(r.block);
}

// Drops the alpha that QRgb carries, so comparisons look at the three colour channels alone.
Rgb At(const Surface& s, int x, int y) {
    const QRgb p = s.Image().pixel(x, y);
    return Rgb{uint8_t(qRed(p)), uint8_t(qGreen(p)), uint8_t(qBlue(p))};
}

Grid Pixels(const Surface& s) {
    Grid g(s.Height(), std::vector<Rgb>(s.Width()));
    for (int y = 0; y < s.Height(); ++y) {
        for (int x = 0; x < s.Width(); ++x) {
            g[y][x] = At(s, x, y);
        }
    }
    return g;
}

// Writes a grid as text, one line per row, so that a failed comparison prints readable pixels. A
// row of red and black reads (255,0,0)(0,0,0).
std::string Show(const Grid& g) {
    std::string out;
    for (const auto& row : g) {
        for (const Rgb& c : row) {
            out += "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," +
                   std::to_string(c.b) + ")";
        }
        out += "\n";
    }
    return out;
}

Bmp Picture(int32_t width, int32_t height, uint16_t bits, std::vector<Rgb> colors,
            std::vector<uint8_t> pixels) {
    Bmp b;
    b.width = width;
    b.height = height;
    b.bits = bits;
    // Taken before the vector is moved from on the next line; afterwards its size would no longer
    // be the number of colours.
    b.colorsUsed = uint32_t(colors.size());
    b.colors = std::move(colors);
    b.pixels = std::move(pixels);
    return b;
}

// Gives each index its own colour, so a wrong pixel shows which index was drawn. Up to n = 16 the
// red value i * 16 stays within a byte: entry 15 is (240, 240, 15).
std::vector<Rgb> Ramp(int n) {
    std::vector<Rgb> c(n);
    for (int i = 0; i < n; ++i) {
        c[i] = Rgb{uint8_t(i * 16), uint8_t(255 - i), uint8_t(i)};
    }
    return c;
}

struct DecodeCase {
    const char* name;
    Bmp bmp;
    Grid expected;
};

// Rows takes the stored order, bottom row first, while the expected grids start at the top. In the
// first case the second stored row, 0x01 0xC0, is binary 00000001 11, which gives seven a and
// three b as the top row; the last six bits are padding.
std::vector<DecodeCase> DecodeCases() {
    const Rgb a{10, 20, 30};
    const Rgb b{200, 150, 100};
    std::vector<DecodeCase> cases;

    // Ten 1-bit pixels need two bytes a row, most significant bit first.
    cases.push_back({"1-bit, bottom row stored first",
                     Picture(10, 2, 1, {a, b}, Rows({{0xA0, 0xC0}, {0x01, 0xC0}})),
                     {{a, a, a, a, a, a, a, b, b, b}, {b, a, b, a, a, a, a, a, b, b}}});
    // Three pixels need one and a half bytes: 0x12 0x30 holds indices 1, 2 and 3, and the last
    // nibble is unused.
    const std::vector<Rgb> ramp = Ramp(16);
    cases.push_back({"4-bit, high nibble first",
                     Picture(3, 2, 4, ramp, Rows({{0x12, 0x30}, {0xF0, 0x50}})),
                     {{ramp[15], ramp[0], ramp[5]}, {ramp[1], ramp[2], ramp[3]}}});
    // The table has four entries, so index 200 points past its end. It must come out black rather
    // than read whatever bytes follow the table.
    cases.push_back(
        {"8-bit, padded rows, an index beyond the table is black",
         Picture(5, 2, 8, {kRed, kGreen, kBlue, a}, Rows({{0, 1, 2, 3, 200}, {3, 3, 0, 1, 2}})),
         {{a, a, kRed, kGreen, kBlue}, {kRed, kGreen, kBlue, a, kBlack}}});
    // This header form has no field for a colour count, so an 8-bit picture has all 256 entries.
    // The table is filled up with blue to keep the pixels where the reader looks for them.
    Bmp core = Picture(2, 2, 8, {a, b}, Rows({{0, 1}, {1, 1}}));
    core.headerSize = 12;
    core.colorsUsed = 0;
    core.colors.resize(256, kBlue);
    cases.push_back({"core header, 3-byte entries", core, {{b, b}, {a, b}}});
    // Colours in the pixels are stored blue first, so 10, 20, 30 is Rgb{30, 20, 10}. The table is
    // not used for drawing, but its 16 entries still have to be skipped to reach the pixels.
    cases.push_back(
        {"24-bit after a 16-entry table",
         Picture(2, 2, 24, Ramp(16), Rows({{255, 0, 0, 0, 255, 0}, {0, 0, 255, 10, 20, 30}})),
         {{kRed, Rgb{30, 20, 10}}, {kBlue, kGreen}}});
    // Four bytes a pixel in the order blue, green, red and one that is ignored: 1, 2, 3, 0 is
    // Rgb{3, 2, 1}, in the bottom row.
    cases.push_back({"32-bit",
                     Picture(1, 2, 32, {}, {1, 2, 3, 0, 4, 5, 6, 0}),
                     {{Rgb{6, 5, 4}}, {Rgb{3, 2, 1}}}});
    // The bytes 0x00 0x7C form the little-endian value 0x7C00, whose red bits are all set. Five
    // set bits must widen to 255, not to 248.
    cases.push_back({"16-bit, five bits a channel",
                     Picture(2, 1, 16, {}, {0x00, 0x7C, 0x1F, 0x00}),
                     {{kRed, kBlue}}});
    // The table ends at 14 + 40 + 12 = 66, but the stored offset says 70. Reading at 66 finds the
    // gap bytes 1, 0 and gives green, red; reading at 70 would find 2, 2 and give two blues.
    Bmp gap = Picture(2, 1, 8, {kRed, kGreen, kBlue}, Rows({{2, 2}}));
    gap.gap = {1, 0, 0, 0};
    gap.storedPixelOffset = 14 + 40 + 12 + 4;
    cases.push_back(
        {"pixels start after the table, not at the stored offset", gap, {{kGreen, kRed}}});
    // Missing rows read as zero bytes, that is colour 0.
    cases.push_back({"pixels cut short",
                     Picture(2, 3, 8, {kRed, kGreen}, {1, 1, 0, 0}),
                     {{kRed, kRed}, {kRed, kRed}, {kGreen, kGreen}}});
    // A count of 0 at 8 bits stands for 256 entries, and the file ends before the first of them.
    // The missing colours read as black, and so do the pixels, which are missing too.
    cases.push_back({"colour table cut short", Picture(2, 1, 8, {}, {}), {{kBlack, kBlack}}});
    return cases;
}

TEST(DrawPicture, DecodesEachFormatWithRowsFromTheBottom) {
    for (const DecodeCase& c : DecodeCases()) {
        SCOPED_TRACE(c.name);
        const auto block = Block(c.bmp);
        ASSERT_TRUE(block);
        // Renders at natural size, so the surface has exactly as many rows and columns as the
        // expected grid.
        const RenderedPicture r = RenderPicture(*block);
        ASSERT_TRUE(r.surface) << r.error;
        EXPECT_EQ(Show(Pixels(*r.surface)), Show(c.expected));
    }
}

// Row r (counted from the top) of a 100 x 50 picture has colour index r.
std::unique_ptr<DibBlock> Striped() {
    std::vector<Rgb> colors(256);
    for (int i = 0; i < 256; ++i) {
        colors[i] = Rgb{uint8_t(i), uint8_t(255 - i), 7};
    }
    std::vector<std::vector<uint8_t>> rows(50);
    for (int fromBottom = 0; fromBottom < 50; ++fromBottom) {
        // Rows are stored from the bottom, so stored row 0 gets index 49 and stored row 49, the
        // top one, gets index 0.
        rows[fromBottom].assign(100, uint8_t(49 - fromBottom));
    }
    return Block(Picture(100, 50, 8, colors, Rows(rows)));
}

TEST(DrawPicture, ScrolledSourceCopiesOneToOne) {
    const auto block = Striped();
    auto window = Surface::Create(100, 40);
    Palette palette;
    ASSERT_TRUE(BuildPalette(block.get(), palette));
    ASSERT_NE(
        DrawPicture(*window, Rect{0, 0, 100, 40}, block.get(), Rect{0, 10, 100, 50}, &palette), 0);
    // Window row y shows picture row 10 + y, whose colour is (10 + y, 255 - (10 + y), 7). Row 0 is
    // therefore (10, 245, 7).
    for (int y = 0; y < 40; ++y) {
        EXPECT_EQ(At(*window, 0, y), (Rgb{uint8_t(10 + y), uint8_t(245 - y), 7})) << y;
        EXPECT_EQ(At(*window, 99, y), At(*window, 0, y)) << y;
    }
}

TEST(DrawPicture, ClipsToTheTargetAndToThePicture) {
    const std::vector<Rgb> ramp = Ramp(16);
    // 4 x 4, pixel (x, y) from the top has index 4 * y + x.
    const auto block = Block(Picture(
        4, 4, 8, ramp, Rows({{12, 13, 14, 15}, {8, 9, 10, 11}, {4, 5, 6, 7}, {0, 1, 2, 3}})));
    auto s = Surface::Create(3, 3);
    // Both rectangles are 4 x 4, so nothing is stretched. Target pixel (0, 0) is two columns and
    // one row into the picture, which is index 4 * 1 + 2 = 6. The target rectangle ends before
    // column 2, so that column stays white.
    ASSERT_NE(DrawPicture(*s, Rect{-2, -1, 2, 3}, block.get(), Rect{0, 0, 4, 4}, nullptr), 0);
    EXPECT_EQ(Show(Pixels(*s)), Show({{ramp[6], ramp[7], kWhite},
                                      {ramp[10], ramp[11], kWhite},
                                      {ramp[14], ramp[15], kWhite}}));

    // Source columns and rows outside the picture leave the target as it was.
    s = Surface::Create(3, 3);
    // Target (0, 0) would show source column -1 and stays white; (1, 0) shows source (0, 2), index
    // 8. The last target row falls on source row 4, just below the picture.
    ASSERT_NE(DrawPicture(*s, Rect{0, 0, 3, 3}, block.get(), Rect{-1, 2, 2, 5}, nullptr), 0);
    EXPECT_EQ(
        Show(Pixels(*s)),
        Show({{kWhite, ramp[8], ramp[9]}, {kWhite, ramp[12], ramp[13]}, {kWhite, kWhite, kWhite}}));
}

TEST(DrawPicture, StretchesByDroppingOrRepeatingPixels) {
    const std::vector<Rgb> ramp = Ramp(16);
    const auto small = Block(Picture(2, 2, 8, ramp, Rows({{2, 3}, {0, 1}})));
    auto s = Surface::Create(4, 4);
    ASSERT_NE(DrawPicture(*s, Rect{0, 0, 4, 4}, small.get(), Rect{0, 0, 2, 2}, nullptr), 0);
    const Rgb p0 = ramp[0], p1 = ramp[1], p2 = ramp[2], p3 = ramp[3];
    EXPECT_EQ(Show(Pixels(*s)),
              Show({{p0, p0, p1, p1}, {p0, p0, p1, p1}, {p2, p2, p3, p3}, {p2, p2, p3, p3}}));

    const auto big = Block(Picture(
        4, 4, 8, ramp, Rows({{12, 13, 14, 15}, {8, 9, 10, 11}, {4, 5, 6, 7}, {0, 1, 2, 3}})));
    // Halving keeps columns 0 and 2 of rows 0 and 2, indices 0, 2, 8 and 10. The pixels between
    // are dropped, not averaged.
    s = Surface::Create(2, 2);
    ASSERT_NE(DrawPicture(*s, Rect{0, 0, 2, 2}, big.get(), Rect{0, 0, 4, 4}, nullptr), 0);
    EXPECT_EQ(Show(Pixels(*s)), Show({{ramp[0], ramp[2]}, {ramp[8], ramp[10]}}));
}

TEST(DrawPicture, RefusesWhatItCannotDrawAndLeavesTheTargetAlone) {
    struct Case {
        const char* name;
        Bmp bmp;
    };
    Bmp rle = Picture(2, 2, 8, {kRed}, {0, 0, 0, 0, 0, 0, 0, 0});
    rle.compression = 1;
    const std::vector<Case> cases = {
        {"2 bits per pixel", Picture(2, 2, 2, {kRed}, {0, 0, 0, 0, 0, 0, 0, 0})},
        {"0 bits per pixel", Picture(2, 2, 0, {kRed}, {})},
        {"compressed", rle},
        {"top-down rows", Picture(2, -2, 8, {kRed}, {0, 0, 0, 0, 0, 0, 0, 0})},
        {"no width", Picture(0, 2, 8, {kRed}, {})},
        {"negative width", Picture(-5, 2, 8, {kRed}, {})},
        {"no height", Picture(2, 0, 8, {kRed}, {})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto block = Block(c.bmp);
        // Reading still succeeds for each of these pictures; it is drawing that turns them down.
        ASSERT_TRUE(block);
        EXPECT_FALSE(DrawProblem(*block).empty());
        auto s = Surface::Create(4, 4);
        // The first call is a one-to-one copy and the second a stretch, so both ways of drawing
        // have to refuse and return 0.
        EXPECT_EQ(DrawPicture(*s, Rect{0, 0, 2, 2}, block.get(), Rect{0, 0, 2, 2}, nullptr), 0);
        EXPECT_EQ(DrawPicture(*s, Rect{0, 0, 4, 4}, block.get(), Rect{0, 0, 2, 2}, nullptr), 0);
        EXPECT_EQ(At(*s, 0, 0), kWhite);
        EXPECT_FALSE(RenderPicture(*block).surface);
    }
    auto s = Surface::Create(4, 4);
    EXPECT_EQ(DrawPicture(*s, Rect{0, 0, 2, 2}, nullptr, Rect{0, 0, 2, 2}, nullptr), 0);
}

TEST(DrawPicture, AbsurdSizesCostNoMoreThanTheTarget) {
    const int32_t huge = 0x7FFFFFFF;
    // A padded row of this picture takes 0x80000000 bytes, one more than an int32_t can hold, so
    // row sizes and offsets need wider arithmetic. The file itself supplies only four pixel bytes.
    const auto block = Block(Picture(huge, huge, 8, {kRed, kGreen}, {1, 1, 1, 1}));
    auto s = Surface::Create(16, 16);
    // The bottom left corner: the file holds four pixels of the bottom row;
    // everything else lies beyond it and reads as zero bytes, colour 0.
    ASSERT_NE(
        DrawPicture(*s, Rect{0, 0, 16, 16}, block.get(), Rect{0, huge - 16, 16, huge}, nullptr), 0);
    // Surface row 15 shows the picture's last row, which is stored first. Its four bytes are index
    // 1, green; from column 4 on there is no data left.
    EXPECT_EQ(At(*s, 0, 15), kGreen);
    EXPECT_EQ(At(*s, 3, 15), kGreen);
    EXPECT_EQ(At(*s, 4, 15), kRed);
    EXPECT_EQ(At(*s, 0, 0), kRed);

    const Rect whole{0, 0, huge, huge};
    // The rectangles match, so this is a one-to-one copy whose target reaches far beyond the
    // surface. The next call squeezes the whole picture into 16 x 16 instead.
    EXPECT_NE(DrawPicture(*s, whole, block.get(), whole, nullptr), 0);
    EXPECT_NE(DrawPicture(*s, Rect{0, 0, 16, 16}, block.get(), whole, nullptr), 0);

    // Rendering needs a surface as large as the picture, so here the size itself is the reason for
    // refusal.
    const RenderedPicture r = RenderPicture(*block);
    EXPECT_FALSE(r.surface);
    EXPECT_NE(r.error.find("too large"), std::string::npos);
}

// A one-to-one copy is offered the height's low 16 bits worth of rows.
TEST(DrawPicture, OneToOneCopyOffersTheHeightAsA16BitRowCount) {
    // The low 16 bits of 65539 are 3, so only the three bottom rows are offered. Of the five rows
    // asked for, the upper two stay white and the lower three get colour 0, red, as the file has
    // no pixel bytes.
    const int32_t height = 65536 + 3;
    const auto block = Block(Picture(1, height, 8, {kRed, kGreen}, {}));
    auto s = Surface::Create(1, 5);
    ASSERT_NE(
        DrawPicture(*s, Rect{0, 0, 1, 5}, block.get(), Rect{0, height - 5, 1, height}, nullptr), 0);
    EXPECT_EQ(Show(Pixels(*s)), Show({{kWhite}, {kWhite}, {kRed}, {kRed}, {kRed}}));
}

TEST(DrawPicture, RenderedPictureCanBePutOntoAnotherSurface) {
    const auto block = Striped();
    const RenderedPicture r = RenderPicture(*block);
    ASSERT_TRUE(r.surface);
    auto copy = Surface::FromImage(r.surface->Image());
    ASSERT_TRUE(copy);
    auto window = Surface::Create(100, 40);
    // Takes rows 10 to 49 of the rendered picture to the window's origin, the same part that the
    // direct call below draws straight from the block.
    window->CopyFrom(*copy, Rect{0, 10, 100, 50}, 0, 0);
    auto direct = Surface::Create(100, 40);
    DrawPicture(*direct, Rect{0, 0, 100, 40}, block.get(), Rect{0, 10, 100, 50}, nullptr);
    EXPECT_EQ(window->Image(), direct->Image());
}

}  // namespace
}  // namespace ink
