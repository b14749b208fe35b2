// The surface's text: glyphs blended through per-colour tables, in both
// pixel forms, at the window's ratio.
#include "platform/Surface.h"

#include <algorithm>
#include <type_traits>

#include "platform/SurfacePixels.h"

namespace ink {

using surface_pixels::Blend;
using surface_pixels::ToQRgb;

// Works in logical pixels whatever the scale, since font_ is the unscaled font. Without a font the
// extent is empty.
TextExtent Surface::MeasureTabbed(std::string_view text, int tabDistance) const {
    if (!font_) {
        return {};
    }
    return font_->MeasureTabbed(text, tabDistance);
}

// Looks for the current colour pair among the cached tables and fills one on a miss. Entry 0 is
// the background and entry 255 the text colour; black on white at coverage 128 gives 255 - 128 =
// 127 in each channel.
const std::array<QRgb, 256>& Surface::BlendTable() {
    for (BlendCache& c : blends_) {
        if (c.valid && c.text == textColor_ && c.back == backColor_) {
            return c.table;
        }
    }
    // Slots are reused in turn, so a seventeenth colour pair overwrites the first, and a reference
    // returned earlier then shows the new pair's colours.
    BlendCache& c = blends_[nextBlend_];
    nextBlend_ = (nextBlend_ + 1) % blends_.size();
    c.text = textColor_;
    c.back = backColor_;
    c.valid = true;
    const QRgb back = ToQRgb(backColor_);
    for (int a = 0; a < 256; ++a) {
        c.table[a] = Blend(back, textColor_.r, textColor_.g, textColor_.b, a);
    }
    return c.table;
}

// Holds palette indices instead of colours. Just 16 blends are entered through IndexOf for a
// colour pair, so smooth text edges use up few palette entries.
const std::array<uint8_t, 256>& Surface::CompactBlendTable() {
    for (CompactBlend& c : compactBlends_) {
        if (c.valid && c.text == textColor_ && c.back == backColor_) {
            return c.table;
        }
    }
    CompactBlend& c = compactBlends_[nextCompactBlend_];
    nextCompactBlend_ = (nextCompactBlend_ + 1) % compactBlends_.size();
    c.text = textColor_;
    c.back = backColor_;
    c.valid = true;
    const QRgb back = ToQRgb(backColor_);
    std::array<int, 16> shade;
    // Level times 17 spreads 0..15 evenly over 0..255, so both plain background and full text
    // colour are among the shades.
    for (int level = 0; level < 16; ++level) {
        shade[static_cast<size_t>(level)] =
            IndexOf(Blend(back, textColor_.r, textColor_.g, textColor_.b, level * 17));
    }
    // Rounds each coverage to the nearest level: 8 gives 247 / 255 = 0 and stays background, 9
    // gives 262 / 255 = 1, and 128 gives level 8. BlendOver must round alike, or overlapping
    // glyphs would show other shades.
    for (int a = 0; a < 256; ++a) {
        c.table[static_cast<size_t>(a)] =
            static_cast<uint8_t>(shade[static_cast<size_t>((a * 15 + 127) / 255)]);
    }
    return c.table;
}

template <typename Pixel>
Pixel* Surface::RowOf(int y) {
    if constexpr (std::is_same_v<Pixel, uint8_t>) {
        return Row8(y);
    } else {
        return Row(y);
    }
}

template <typename Pixel>
Pixel Surface::BlendOver(Pixel px, uint8_t coverage) {
    if constexpr (std::is_same_v<Pixel, uint8_t>) {
        // The compact form keeps 16 shades of coverage, as its table does.
        const int a = ((coverage * 15 + 127) / 255) * 17;
        // A compact pixel is an index, so its colour is looked up before blending and the result
        // is turned back into an index.
        return IndexOf(Blend(colors_[px], textColor_.r, textColor_.g, textColor_.b, a));
    } else {
        return Blend(px, textColor_.r, textColor_.g, textColor_.b, coverage);
    }
}

// Blends the runs pixel by pixel, clipped to the surface, and marks what it touches as dirty. x,
// y, width_ and height_ are device pixels here. The rows must already be writable and
// materialized.
template <typename Pixel>
void Surface::DrawGlyphRuns(const Glyph& glyph, const std::vector<GlyphRun>& runs, int x, int y,
                            const std::array<Pixel, 256>& table, Pixel back) {
    for (const GlyphRun& run : runs) {
        const int py = y + run.dy;
        if (py < 0 || py >= height_) {
            continue;
        }
        const int start = x + run.dx;
        // from and to count within the run, so coverage and pixel stay in step when clipped. A run
        // of 10 starting at -3 draws its entries 3 to 9 at pixels 0 to 6.
        const int from = std::max(0, -start);
        const int to = std::min<int>(run.length, width_ - start);
        if (from >= to) {
            continue;
        }
        MarkDirty(py, py + 1, start + from, start + to);
        Pixel* row = RowOf<Pixel>(py);
        const uint8_t* cov = glyph.coverage.data() + run.coverageOffset;
        for (int i = from; i < to; ++i) {
            // The test also serves transparent text: a true-colour pixel that happens to equal
            // back would blend to the same table entry anyway.
            Pixel& px = row[start + i];
            // Inside an opaque text cell the pixel is the background, whose
            // blends are in the table.
            px = (px == back) ? table[cov[i]] : BlendOver(px, cov[i]);
        }
    }
}

// Overwrites whole runs without marking them dirty; DrawTabbed marks the cell before calling this.
template <typename Pixel>
void Surface::DrawGlyphBox(const Glyph& glyph, int x, int y, const std::array<Pixel, 256>& table) {
    for (const GlyphRun& run : glyph.boxRuns) {
        const int py = y + run.dy;
        const int start = x + run.dx;
        if (py < 0 || py >= height_ || start < 0 || start + run.length > width_) {
            // Clipped at an edge: take the careful way for this run.
            const std::vector<GlyphRun> one{run};
            // table[0] is the blend at zero coverage, which is the background DrawGlyphRuns
            // compares with.
            DrawGlyphRuns(glyph, one, x, y, table, table[0]);
            continue;
        }
        Pixel* __restrict out = RowOf<Pixel>(py) + start;
        const uint8_t* __restrict cov = glyph.coverage.data() + run.coverageOffset;
        const Pixel* __restrict colors = table.data();
        const int length = run.length;
        for (int i = 0; i < length; ++i) {
            out[i] = colors[cov[i]];
        }
    }
}

// Asks for the current font again with its cell height multiplied by scale_, so 16 becomes 32 at
// scale 2. The result is kept until font_ points to another font.
const Font& Surface::DeviceFont() {
    if (deviceFontFor_ != font_.get()) {
        FontRequest request = font_->Request();
        request.cellHeight = font_->Metrics().cellHeight * scale_;
        deviceFont_ = Font::Get(request);
        deviceFontFor_ = font_.get();
    }
    return *deviceFont_;
}

TextExtent Surface::DrawTabbedScaled(int x, int y, std::string_view text, int tabDistance,
                                     const TextExtent& extent) {
    // Positions are widened to 64 bits before scaling, so a far-off coordinate cannot overflow in
    // the multiplication.
    const int64_t px = int64_t{x} * scale_;
    const int64_t py = int64_t{y} * scale_;
    const int64_t cellHeight = int64_t{font_->Metrics().cellHeight} * scale_;
    const Rect cell = Clip(ToPixels(
        Rect{x, y, Wrap32(int64_t{x} + extent.width), Wrap32(int64_t{y} + extent.height)}));
    const bool cellInside = cell.left < cell.right && cell.top < cell.bottom;
    const bool onWhite = !transparentText_ && backColor_ == Rgb{255, 255, 255};
    MakeWritable();
    // Rows still waiting to be whitened must be cleared before the glyphs go in, as clearing them
    // later would wipe the text.
    Materialize(static_cast<int>(std::clamp<int64_t>(
        py + std::max<int64_t>(int64_t{extent.height} * scale_, cellHeight), 0, height_)));
    if (!transparentText_ && cellInside && !(onWhite && IsWhite(cell))) {
        FillPixels(cell, backColor_);
    }
    // Text outside the surface still returns its full extent, so callers can lay out by it.
    if (py >= height_ || py + int64_t{extent.height} * scale_ <= 0 || px >= width_ ||
        py + cellHeight <= 0) {
        return extent;
    }
    MakeWritable();
    const Font& device = DeviceFont();
    const int tab = tabDistance > 0 ? tabDistance : 8 * font_->Metrics().averageCharWidth;
    const bool compact = compact_;
    // Just the table for the current pixel form is built; the other pointer stays null and is not
    // followed below.
    const std::array<uint8_t, 256>* shades = compact ? &CompactBlendTable() : nullptr;
    const std::array<QRgb, 256>* table = compact ? nullptr : &BlendTable();
    const uint8_t backIndex = compact ? IndexOf(ToQRgb(backColor_)) : 0;
    const QRgb back = ToQRgb(backColor_);
    // Each character stands where the logical layout put it, drawn with the
    // denser font; text is blended, as neighbours' boxes may overlap.
    int pen = 0;
    for (unsigned char c : text) {
        if (c == '\t') {
            pen = NextTabStop(pen, tab);
            continue;
        }
        const int64_t gx = px + int64_t{pen} * scale_;
        // The pen moves by the logical font's advance, not the denser font's, so drawn text keeps
        // to the measured layout. It moves before the edge tests, so a skipped character still
        // takes its room. With x = 10, pen = 7 and scale 2, the glyph stands at 34.
        pen += font_->Advance(c);
        if (gx >= width_) {
            break;
        }
        // The margin of four cell heights lets a glyph that starts left of the edge still show its
        // right part. Together with the tests above it keeps gx and py small enough for the int
        // casts below.
        if (gx + 4 * cellHeight < 0) {
            continue;
        }
        const Glyph& glyph = device.GlyphFor(c);
        if (compact) {
            DrawGlyphRuns(glyph, glyph.runs, int(gx), int(py), *shades, backIndex);
        } else {
            DrawGlyphRuns(glyph, glyph.runs, int(gx), int(py), *table, back);
        }
    }
    return extent;
}

// Fills the cell when needed, then draws the glyphs, by whole boxes on opaque white and by
// blending otherwise. Any scale other than 1 goes to DrawTabbedScaled.
TextExtent Surface::DrawTabbed(int x, int y, std::string_view text, int tabDistance) {
    if (!font_) {
        return {};
    }
    const TextExtent extent = font_->MeasureTabbed(text, tabDistance);
    if (scale_ != 1) {
        return DrawTabbedScaled(x, y, text, tabDistance, extent);
    }
    const Rect cell =
        Clip(Rect{x, y, Wrap32(int64_t{x} + extent.width), Wrap32(int64_t{y} + extent.height)});
    const bool cellInside = cell.left < cell.right && cell.top < cell.bottom;
    const bool onWhite = !transparentText_ && backColor_ == Rgb{255, 255, 255};
    MakeWritable();
    Materialize(Wrap32(int64_t{y} + std::max(extent.height, font_->Metrics().cellHeight)));
    // The fill is skipped when the cell is known to be white already.
    if (!transparentText_ && cellInside && !(onWhite && IsWhite(cell))) {
        Fill(cell, backColor_);
    }
    if (y >= height_ || int64_t{y} + extent.height <= 0 || x >= width_) {
        return extent;
    }
    MakeWritable();
    const int tab = tabDistance > 0 ? tabDistance : 8 * font_->Metrics().averageCharWidth;
    // An opaque white cell takes each glyph's box as it is; what reaches out
    // of the boxes is blended afterwards, so no box covers a neighbour's part.
    const bool fast = onWhite && font_->Metrics().cellHeight == extent.height;
    // Must follow the IsWhite test above, which would otherwise find the cell dirty and fill it
    // for nothing.
    if (fast && cellInside) {
        MarkDirty(cell.top, cell.bottom, cell.left, cell.right);
    }
    // Walks the text with a fresh pen on each call, so the two passes of the fast way put every
    // glyph at the same place.
    auto eachGlyph = [&](const auto& draw) {
        int pen = 0;
        for (unsigned char c : text) {
            if (c == '\t') {
                pen = NextTabStop(pen, tab);
                continue;
            }
            const int gx = x + pen;
            if (gx >= width_) {
                break;
            }
            const Glyph& glyph = font_->GlyphFor(c);
            draw(glyph, gx);
            pen += glyph.advance;
        }
    };
    // Generic because table and back change type together: palette indices for the compact form,
    // QRgb for true colour.
    const auto drawAll = [&](const auto& table, auto back) {
        if (!fast) {
            eachGlyph(
                [&](const Glyph& g, int gx) { DrawGlyphRuns(g, g.runs, gx, y, table, back); });
            return;
        }
        eachGlyph([&](const Glyph& g, int gx) { DrawGlyphBox(g, gx, y, table); });
        eachGlyph(
            [&](const Glyph& g, int gx) { DrawGlyphRuns(g, g.overhang, gx, y, table, back); });
    };
    if (compact_) {
        drawAll(CompactBlendTable(), IndexOf(ToQRgb(backColor_)));
    } else {
        drawAll(BlendTable(), ToQRgb(backColor_));
    }
    return extent;
}

}  // namespace ink
