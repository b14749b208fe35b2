#pragma once

#include <QImage>
#include <filesystem>
#include <memory>
#include <string_view>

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
    static std::unique_ptr<Surface> Create(int width, int height);
    // A surface holding a copy of the image (a decoded picture, say), so that
    // CopyFrom and StretchFrom can put it onto another surface.
    static std::unique_ptr<Surface> FromImage(const QImage& image);

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    const QImage& Image() const { return image_; }
    QImage& Image() { return image_; }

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
    explicit Surface(QImage image);
    Rect Clip(const Rect& r) const;
    void DrawGlyph(const Glyph& glyph, int x, int y);

    QImage image_;
    std::shared_ptr<const Font> font_;
    Rgb textColor_{0, 0, 0};
    Rgb backColor_{255, 255, 255};
    bool transparentText_ = false;
};

}  // namespace ink
