/*
 * Turns a block's packed pixels into 32-bit colours on a surface. DrawPicture turns away what
 * DrawProblem names, then takes one of three paths: a copy when both rectangles have the same
 * size, a stretch when they differ, or, on a surface whose scale is not 1, a drawing on a plain
 * surface that is then copied across. Copy and stretch each build a PixelReader and clip to the
 * target before looping. RenderPicture draws the whole picture on a surface made for it.
 */
#include "pictures/DrawPicture.h"

#include <QRgb>
#include <algorithm>
#include <array>
#include <cstdint>

namespace ink {
namespace {

// Reads pixels straight from the block. Every byte beyond the block reads as
// zero, so a picture whose pixels are cut short is still drawn in full.
class PixelReader {
public:
    // Needs a block that DrawProblem accepts, since a negative width would become a huge stride in
    // the cast. The stride rounds a row up to whole groups of 32 bits: 10 pixels of 24 bits are
    // 240 bits, (240 + 31) / 32 = 8 groups, so 32 bytes.
    explicit PixelReader(const DibBlock& block)
        : block_(block),
          bits_(BitsPerPixel(block)),
          pixels_(PixelDataOffset(block)),
          stride_((uint64_t(PictureWidth(block)) * bits_ + 31) / 32 * 4) {
        if (bits_ <= 8) {
            const uint32_t count = ColorCount(block);
            // Fills every index the depth can produce, not just the colours present: an 8-bit
            // picture with 16 colours gets black in 16 to 255.
            for (uint32_t i = 0; i < (1u << bits_); ++i) {
                const Rgb c = i < count ? ColorTableEntry(block, i) : Rgb{};
                table_[i] = qRgb(c.r, c.g, c.b);
            }
        }
    }

    // Rows are padded to four bytes; a row that starts beyond the block is
    // placed at its end rather than computed, so the offset cannot overflow.
    uint64_t RowStart(int64_t rowFromBottom) const {
        const uint64_t size = block_.bytes.size();
        const uint64_t row = static_cast<uint64_t>(rowFromBottom);
        // With a block of 1000 bytes and a stride of 32, rows up to 32 are computed and row 33
        // onwards gives 1000, from where U8 answers 0.
        if (stride_ == 0 || row > size / stride_ + 1) {
            return size;
        }
        return pixels_ + row * stride_;
    }

    QRgb At(uint64_t rowStart, int64_t x) const {
        const uint64_t ux = static_cast<uint64_t>(x);
        switch (bits_) {
            case 1:
                // The leftmost pixel is the highest bit: x = 10 is in byte 1, shifted right by 7 -
                // 2 = 5.
                return table_[(block_.U8(rowStart + ux / 8) >> (7 - ux % 8)) & 1];
            case 4: {
                const uint8_t b = block_.U8(rowStart + ux / 2);
                return table_[ux % 2 == 0 ? b >> 4 : b & 0x0F];
            }
            case 8:
                return table_[block_.U8(rowStart + ux)];
            case 16: {
                const uint16_t v = block_.U16(rowStart + ux * 2);
                // Repeats the top bits in the low ones so that the full range is reached: 31
                // becomes 248 | 7 = 255, and 0 stays 0.
                auto expand = [](int five) { return (five << 3) | (five >> 2); };
                return qRgb(expand((v >> 10) & 31), expand((v >> 5) & 31), expand(v & 31));
            }
            case 24:
            case 32: {
                // Stored blue first; the fourth byte of a 32-bit pixel is ignored.
                const uint64_t at = rowStart + ux * (bits_ / 8);
                return qRgb(block_.U8(at + 2), block_.U8(at + 1), block_.U8(at));
            }
            default:
                return qRgb(0, 0, 0);
        }
    }

private:
    const DibBlock& block_;
    // Must stay declared before stride_, whose initialiser reads it.
    uint16_t bits_;
    uint64_t pixels_;
    uint64_t stride_;
    std::array<QRgb, 256> table_{};
};

// Empty when to is not above from; the loops over it then do not run.
struct Span {
    int64_t from = 0;  // first index, inclusive
    int64_t to = 0;    // last index, exclusive
};

// The indices 0 .. count - 1 whose position origin + i lies in 0 .. limit - 1.
Span Visible(int64_t origin, int64_t count, int64_t limit) {
    // Origin -3, count 10 and limit 5 give 3 to 8, the five indices that land on positions 0 to 4.
    Span s;
    s.from = std::max<int64_t>(0, -origin);
    s.to = std::min<int64_t>(count, limit - origin);
    return s;
}

void CopyOneToOne(Surface& target, const Rect& dest, const DibBlock& block, const Rect& source) {
    const int64_t width = PictureWidth(block);
    const int64_t height = PictureHeight(block);
    const int64_t w = dest.Width();
    const int64_t h = dest.Height();
    // Rows are offered counted from the bottom, as many as the height's low
    // 16 bits say.
    const int64_t fromBottom = height - source.top - h;
    const int64_t offeredRows = std::min<int64_t>(height, height & 0xFFFF);
    const PixelReader reader(block);
    QImage& image = target.Image();
    const Span rows = Visible(dest.top, h, target.Height());
    const Span cols = Visible(dest.left, w, target.Width());
    for (int64_t j = rows.from; j < rows.to; ++j) {
        // j runs down from the top while stored rows run up from the bottom. With height 100,
        // source top 10 and h 20, fromBottom is 70, so j = 0 reads row 89 and j = 19 reads row 70.
        const int64_t row = fromBottom + (h - 1 - j);
        // Rows the picture does not offer leave the target as it was.
        if (row < 0 || row >= offeredRows) {
            continue;
        }
        const uint64_t start = reader.RowStart(row);
        // Writing QRgb values needs an image with 32-bit pixels.
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(int(dest.top + j)));
        for (int64_t i = cols.from; i < cols.to; ++i) {
            const int64_t x = int64_t{source.left} + i;
            if (x >= 0 && x < width) {
                out[dest.left + i] = reader.At(start, x);
            }
        }
    }
}

// Both destination sizes must be above zero, as they are divisors below; DrawPicture sees to that.
void Stretch(Surface& target, const Rect& dest, const DibBlock& block, const Rect& source) {
    const int64_t width = PictureWidth(block);
    const int64_t height = PictureHeight(block);
    const int64_t dw = dest.Width();
    const int64_t dh = dest.Height();
    const int64_t sw = source.Width();
    const int64_t sh = source.Height();
    const PixelReader reader(block);
    QImage& image = target.Image();
    const Span rows = Visible(dest.top, dh, target.Height());
    const Span cols = Visible(dest.left, dw, target.Width());
    for (int64_t j = rows.from; j < rows.to; ++j) {
        // j counts from the unclipped top, so clipping does not shift the scaling. Four rows
        // stretched to eight are read as 0, 0, 1, 1 and so on; shrunk to two, only rows 0 and 2
        // are read.
        const int64_t y = source.top + j * sh / dh;
        if (y < 0 || y >= height) {
            continue;
        }
        const uint64_t start = reader.RowStart(height - 1 - y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(int(dest.top + j)));
        for (int64_t i = cols.from; i < cols.to; ++i) {
            const int64_t x = source.left + i * sw / dw;
            if (x >= 0 && x < width) {
                out[dest.left + i] = reader.At(start, x);
            }
        }
    }
}

}  // namespace

// A picture has only its own pixels: on a denser surface it is drawn at
// them first and then stretched, smoothed, onto the part of the surface it
// covers.
static int DrawOnDenser(Surface& target, const Rect& dest, const DibBlock& block,
                        const Rect& source) {
    // Gives the same answers for empty rectangles as DrawPicture does at scale 1.
    if (dest.Width() <= 0 || dest.Height() <= 0 || source.Width() <= 0 || source.Height() <= 0) {
        return dest.Width() == source.Width() && dest.Height() == source.Height() ? 1 : 0;
    }
    const Rect shown{std::max(dest.left, 0), std::max(dest.top, 0),
                     std::min(dest.right, target.Width()), std::min(dest.bottom, target.Height())};
    // Wholly clipped counts as success, just as the other paths succeed when their loops find
    // nothing to draw.
    if (shown.Width() <= 0 || shown.Height() <= 0) {
        return 1;
    }
    // Only the visible part gets a surface, so a huge destination does not need a huge one.
    std::unique_ptr<Surface> plain = Surface::Create(int(shown.Width()), int(shown.Height()));
    if (!plain) {
        return 0;
    }
    // Keeps the full destination size so that the scaling stays the same. For 30 to 130 on a
    // target 100 wide, shown is 30 to 100 and moved is 0 to 100, and the 70-wide plain surface
    // clips the rest.
    const Rect moved{Wrap32(int64_t{dest.left} - shown.left), Wrap32(int64_t{dest.top} - shown.top),
                     Wrap32(int64_t{dest.right} - shown.left),
                     Wrap32(int64_t{dest.bottom} - shown.top)};
    // plain must have a scale of 1, or this call would come straight back here.
    const int drawn = DrawPicture(*plain, moved, &block, source, nullptr);
    target.CopyFrom(*plain, {0, 0, plain->Width(), plain->Height()}, shown.left, shown.top);
    return drawn;
}

// Returns the first reason found. The drawing code leans on these checks for a known depth and for
// a width and height above zero.
std::string DrawProblem(const DibBlock& block) {
    const uint16_t bits = BitsPerPixel(block);
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) {
        return "pictures of " + std::to_string(bits) + " bits per pixel are not drawn";
    }
    // Refusing every non-zero value lets PixelReader count on a fixed stride and on five bits per
    // colour in 16-bit pixels.
    if (Compression(block) != 0) {
        return "compressed pixels are not drawn";
    }
    if (PictureWidth(block) <= 0) {
        return "the picture has no width";
    }
    if (PictureHeight(block) < 0) {
        return "top-down rows (a negative height) are not supported";
    }
    if (PictureHeight(block) == 0) {
        return "the picture has no height";
    }
    return {};
}

std::string ShowProblem(const DibBlock& block) {
    if (ColorCount(block) == 0) {
        const uint32_t size = HeaderSize(block);
        // A header of any other size is read as a core header, so the depth found there may mean
        // nothing; the message names the size instead.
        if (size != 12 && !HasInfoHeader(block)) {
            return "its picture header is " + std::to_string(size) +
                   " bytes long, a form the game does not read (it reads the 12-byte core header "
                   "and the 40-byte information header with its 52-, 56-, 108- and 124-byte "
                   "forms)";
        }
        return "it has " + std::to_string(BitsPerPixel(block)) +
               " bits per pixel and no colour table, and the game needs a palette picture (1, 4 "
               "or 8 bits per pixel)";
    }
    return DrawProblem(block);
}

int DrawPicture(Surface& target, const Rect& dest, const DibBlock* block, const Rect& source,
                const Palette* palette) {
    // Selecting the palette as a background palette changes nothing on a
    // true-colour surface, so the palette takes no part in the drawing.
    static_cast<void>(palette);
    if (!block || !DrawProblem(*block).empty()) {
        return 0;
    }
    if (target.Scale() != 1) {
        return DrawOnDenser(target, dest, *block, source);
    }
    // Tested before the check for empty sizes, so two equally empty rectangles succeed with
    // nothing drawn while unequal ones fail.
    if (dest.Width() == source.Width() && dest.Height() == source.Height()) {
        if (dest.Width() > 0 && dest.Height() > 0) {
            CopyOneToOne(target, dest, *block, source);
        }
        return 1;
    }
    if (dest.Width() <= 0 || dest.Height() <= 0 || source.Width() <= 0 || source.Height() <= 0) {
        return 0;
    }
    Stretch(target, dest, *block, source);
    return 1;
}

RenderedPicture RenderPicture(const DibBlock& block) {
    RenderedPicture result;
    result.error = DrawProblem(block);
    if (!result.error.empty()) {
        return result;
    }
    const int32_t width = PictureWidth(block);
    const int32_t height = PictureHeight(block);
    result.surface = Surface::Create(width, height);
    if (!result.surface) {
        result.error = "the picture is too large to draw";
        return result;
    }
    const Rect whole{0, 0, width, height};
    // The result is not looked at: the block has passed DrawProblem and both rectangles are the
    // same.
    DrawPicture(*result.surface, whole, &block, whole, nullptr);
    return result;
}

}  // namespace ink
