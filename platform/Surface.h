#pragma once

#include <QImage>
#include <array>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/Font.h"
#include "platform/Geometry.h"

namespace ink {

// An off-screen picture and the drawing state that goes with it (font, text
// colour, background colour, opaque or transparent text), like a memory
// drawing context with its bitmap selected.
class Surface {
public:
    // Refuses sizes no page can need instead of exhausting memory.
    static constexpr int64_t kMaxPixels = int64_t{32} * 1024 * 1024;
    // A white surface. A surface of the same size that is no longer needed
    // may be handed in to be reused, which saves mapping fresh memory.
    //
    // Sizes and coordinates are logical pixels. On a high-density screen a
    // surface keeps `scale` device pixels per logical pixel in each direction
    // and draws text and fills at that resolution, while every position the
    // layout measures stays in logical pixels. A surface too large for its
    // scale falls back to one device pixel per logical pixel.
    static std::unique_ptr<Surface> Create(int width, int height,
                                           std::unique_ptr<Surface> reuse = nullptr, int scale = 1);
    // The same with one byte a pixel through a colour table: a quarter of the
    // memory to clear and to write, for page pictures, whose few colours it
    // keeps exactly (text edges take sixteen shades). Anything that needs true
    // colour (inversion, drawing onto it with Qt) turns it into a true-colour
    // surface first.
    static std::unique_ptr<Surface> CreateCompact(int width, int height,
                                                  std::unique_ptr<Surface> reuse = nullptr,
                                                  int scale = 1);
    bool IsCompact() const { return compact_; }
    // A picture of the same pixels, in the same form, to draw on apart.
    std::unique_ptr<Surface> Copy() const;
    // A surface holding a copy of the image (a decoded picture, say), so that
    // CopyFrom and StretchFrom can put it onto another surface.
    static std::unique_ptr<Surface> FromImage(const QImage& image);

    int Width() const { return width_ / scale_; }
    int Height() const { return height_ / scale_; }
    int Scale() const { return scale_; }
    // The device pixels, with the scale as their device pixel ratio, so that
    // Qt draws them at their logical size.
    const QImage& Image() const {
        Materialize(height_);
        return image_;
    }
    // For drawing with Qt directly; a QPainter on it works in logical pixels.
    QImage& Image() {
        Expand();
        Materialize(height_);
        MarkAllDirty();
        return image_;
    }

    void SetFont(std::shared_ptr<const Font> font) { font_ = std::move(font); }
    const std::shared_ptr<const Font>& CurrentFont() const { return font_; }
    void SetTextColor(Rgb c) { textColor_ = c; }
    Rgb TextColor() const { return textColor_; }
    void SetBackColor(Rgb c) { backColor_ = c; }
    void SetTransparentText(bool on) { transparentText_ = on; }

    void Fill(const Rect& r, Rgb color);
    void Invert(const Rect& r);
    void CopyFrom(const Surface& source, const Rect& sourceRect, int destX, int destY);
    void StretchFrom(const Surface& source, const Rect& sourceRect, const Rect& destRect);

    // Draws with the current font at (x, y), the top of the character cell;
    // tabs are counted from x. Returns what MeasureTabbed returns.
    TextExtent DrawTabbed(int x, int y, std::string_view text, int tabDistance);
    TextExtent MeasureTabbed(std::string_view text, int tabDistance) const;

    bool SavePng(const std::filesystem::path& path) const;

private:
    explicit Surface(QImage image, int scale = 1);
    static std::unique_ptr<Surface> Recycled(std::unique_ptr<Surface> surface);
    static int UsableScale(int width, int height, int scale);
    // Logical to device pixels, saturating.
    Rect ToPixels(const Rect& r) const;
    void FillPixels(const Rect& pixels, Rgb color);
    void InvertPixels(const Rect& pixels);
    void CopyPixels(const Surface& source, const Rect& sourcePixels, int64_t destX, int64_t destY);
    TextExtent DrawTabbedScaled(int x, int y, std::string_view text, int tabDistance,
                                const TextExtent& extent);
    const Font& DeviceFont();
    void Attach();
    // Writes go through a cached pointer; a shared image is copied first.
    void MakeWritable();
    QRgb* Row(int y) { return pixels_ + static_cast<ptrdiff_t>(y) * stride_; }
    const QRgb* Row(int y) const { return pixels_ + static_cast<ptrdiff_t>(y) * stride_; }
    Rect Clip(const Rect& r) const;
    // Which pixels of each row may be other than white, so that white fills
    // touch only those and text on white needs no background fill.
    void MarkDirty(int top, int bottom, int left, int right);
    void MarkAllDirty();
    bool IsWhite(const Rect& clipped) const;
    // Whitening the whole surface is deferred: rows from pendingClear_ on
    // are white in meaning but not yet in memory, and are cleared just
    // before anything draws on them or reads them, while they are in cache.
    void Materialize(int bottom) const;
    // Colours of text blended onto the background, by coverage.
    const std::array<QRgb, 256>& BlendTable();
    // Glyphs are drawn alike in both pixel forms (QRgb, or the compact
    // form's palette index); a form gives its rows and its blend.
    template <typename Pixel>
    Pixel* RowOf(int y);
    template <typename Pixel>
    Pixel BlendOver(Pixel px, uint8_t coverage);
    // Onto a cell known to be white: the box is written without reading it.
    template <typename Pixel>
    void DrawGlyphBox(const Glyph& glyph, int x, int y, const std::array<Pixel, 256>& table);
    template <typename Pixel>
    void DrawGlyphRuns(const Glyph& glyph, const std::vector<GlyphRun>& runs, int x, int y,
                       const std::array<Pixel, 256>& table, Pixel back);
    // The compact form's counterparts.
    void Expand();
    uint8_t IndexOf(QRgb color);
    const std::array<uint8_t, 256>& CompactBlendTable();
    uint8_t* Row8(int y) const { return bytes_ + static_cast<ptrdiff_t>(y) * stride8_; }

    QImage image_;
    QRgb* pixels_ = nullptr;
    ptrdiff_t stride_ = 0;
    int width_ = 0;
    int height_ = 0;
    mutable std::vector<int32_t> dirtyFrom_;
    mutable std::vector<int32_t> dirtyTo_;
    mutable int pendingClear_ = 0;
    std::shared_ptr<const Font> font_;
    Rgb textColor_{0, 0, 0};
    Rgb backColor_{255, 255, 255};
    bool transparentText_ = false;
    int scale_ = 1;
    std::shared_ptr<const Font> deviceFont_;  // font_ at scale_
    const Font* deviceFontFor_ = nullptr;
    struct BlendCache {
        Rgb text;
        Rgb back;
        bool valid = false;
        std::array<QRgb, 256> table;
    };
    std::array<BlendCache, 16> blends_;
    size_t nextBlend_ = 0;

    bool compact_ = false;
    uint8_t* bytes_ = nullptr;
    ptrdiff_t stride8_ = 0;
    std::vector<QRgb> colors_;  // 256 entries, the first `usedColors_` in use; 0 is white
    int usedColors_ = 0;
    struct CompactBlend {
        Rgb text;
        Rgb back;
        bool valid = false;
        std::array<uint8_t, 256> table;
    };
    std::array<CompactBlend, 16> compactBlends_;
    size_t nextCompactBlend_ = 0;
};

}  // namespace ink
