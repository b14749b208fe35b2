#include "platform/Surface.h"

#include <QPainter>
#include <algorithm>

namespace ink {
namespace {

QRgb ToQRgb(Rgb c) { return qRgb(c.r, c.g, c.b); }

}  // namespace

Surface::Surface(QImage image) : image_(std::move(image)) {}

std::unique_ptr<Surface> Surface::Create(int width, int height) {
    if (width <= 0 || height <= 0 || int64_t{width} * height > kMaxPixels) {
        return nullptr;
    }
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull()) {
        return nullptr;
    }
    image.fill(Qt::white);
    return std::unique_ptr<Surface>(new Surface(std::move(image)));
}

std::unique_ptr<Surface> Surface::FromImage(const QImage& image) {
    if (image.isNull() || int64_t{image.width()} * image.height() > kMaxPixels) {
        return nullptr;
    }
    QImage copy = image.convertToFormat(QImage::Format_RGB32);
    if (copy.isNull()) {
        return nullptr;
    }
    return std::unique_ptr<Surface>(new Surface(std::move(copy)));
}

Rect Surface::Clip(const Rect& r) const {
    Rect c;
    c.left = std::max(r.left, 0);
    c.top = std::max(r.top, 0);
    c.right = std::min(r.right, Width());
    c.bottom = std::min(r.bottom, Height());
    return c;
}

void Surface::Fill(const Rect& r, Rgb color) {
    const Rect c = Clip(r);
    if (c.left >= c.right || c.top >= c.bottom) {
        return;
    }
    const QRgb value = ToQRgb(color);
    for (int y = c.top; y < c.bottom; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
        std::fill(row + c.left, row + c.right, value);
    }
}

void Surface::Invert(const Rect& r) {
    const Rect c = Clip(r);
    for (int y = c.top; y < c.bottom; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (int x = c.left; x < c.right; ++x) {
            row[x] = (row[x] ^ 0x00FFFFFFu) | 0xFF000000u;
        }
    }
}

void Surface::CopyFrom(const Surface& source, const Rect& sourceRect, int destX, int destY) {
    for (int64_t sy = sourceRect.top; sy < sourceRect.bottom; ++sy) {
        const int64_t dy = destY + (sy - sourceRect.top);
        if (sy < 0 || sy >= source.Height() || dy < 0 || dy >= Height()) {
            continue;
        }
        const auto* in = reinterpret_cast<const QRgb*>(source.image_.constScanLine(int(sy)));
        auto* out = reinterpret_cast<QRgb*>(image_.scanLine(int(dy)));
        for (int64_t sx = sourceRect.left; sx < sourceRect.right; ++sx) {
            const int64_t dx = destX + (sx - sourceRect.left);
            if (sx >= 0 && sx < source.Width() && dx >= 0 && dx < Width()) {
                out[dx] = in[sx];
            }
        }
    }
}

void Surface::StretchFrom(const Surface& source, const Rect& sourceRect, const Rect& destRect) {
    if (sourceRect.Width() <= 0 || sourceRect.Height() <= 0 || destRect.Width() <= 0 ||
        destRect.Height() <= 0) {
        return;
    }
    QPainter p(&image_);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(QRect(destRect.left, destRect.top, int(destRect.Width()), int(destRect.Height())),
                source.image_,
                QRect(sourceRect.left, sourceRect.top, int(sourceRect.Width()),
                      int(sourceRect.Height())));
}

TextExtent Surface::MeasureTabbed(std::string_view text, int tabDistance) const {
    if (!font_) {
        return {};
    }
    return font_->MeasureTabbed(text, tabDistance);
}

void Surface::DrawGlyph(const Glyph& glyph, int x, int y) {
    const int r = textColor_.r;
    const int g = textColor_.g;
    const int b = textColor_.b;
    const QRgb solid = ToQRgb(textColor_);
    for (const GlyphRun& run : glyph.runs) {
        const int py = y + run.dy;
        if (py < 0 || py >= Height()) {
            continue;
        }
        auto* row = reinterpret_cast<QRgb*>(image_.scanLine(py));
        const uint8_t* cov = glyph.coverage.data() + run.coverageOffset;
        const int start = x + run.dx;
        const int from = std::max(0, -start);
        const int to = std::min<int>(run.length, Width() - start);
        for (int i = from; i < to; ++i) {
            const int a = cov[i];
            QRgb& px = row[start + i];
            if (a == 255) {
                px = solid;
                continue;
            }
            const int pr = qRed(px);
            const int pg = qGreen(px);
            const int pb = qBlue(px);
            px = qRgb(pr + (r - pr) * a / 255, pg + (g - pg) * a / 255, pb + (b - pb) * a / 255);
        }
    }
}

TextExtent Surface::DrawTabbed(int x, int y, std::string_view text, int tabDistance) {
    if (!font_) {
        return {};
    }
    const TextExtent extent = font_->MeasureTabbed(text, tabDistance);
    if (!transparentText_) {
        Fill(Rect{x, y, Wrap32(int64_t{x} + extent.width), Wrap32(int64_t{y} + extent.height)},
             backColor_);
    }
    if (y >= Height() || int64_t{y} + extent.height <= 0 || x >= Width()) {
        return extent;
    }
    const int tab = tabDistance > 0 ? tabDistance : 8 * font_->Metrics().averageCharWidth;
    int pen = 0;
    for (unsigned char c : text) {
        if (c == '\t') {
            pen = NextTabStop(pen, tab);
            continue;
        }
        const int gx = x + pen;
        if (gx >= Width()) {
            break;
        }
        const Glyph& glyph = font_->GlyphFor(c);
        DrawGlyph(glyph, gx, y);
        pen += glyph.advance;
    }
    return extent;
}

bool Surface::SavePng(const std::filesystem::path& path) const {
    return image_.save(QString::fromStdString(path.string()), "PNG");
}

}  // namespace ink
