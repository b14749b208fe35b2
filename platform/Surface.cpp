/*
 * Draws rectangles and pictures into a QImage of either 32-bit pixels or one-byte colour indexes,
 * writing through raw pointers that Attach takes from the image. Each row has a span, dirtyFrom_
 * up to dirtyTo_, outside which it is known to be white. A white fill of the whole surface only
 * sets pendingClear_ to 0: rows from there on count as white while their memory still holds old
 * ink, until Materialize erases it. Code that touches pixels therefore calls MakeWritable, then
 * Materialize, and then updates the spans. Work that needs real colours first turns a compact
 * surface into a 32-bit one with Expand.
 */
#include "platform/Surface.h"

#include <QPainter>
#include <algorithm>
#include <cstring>
#include <type_traits>

#include "platform/SurfacePixels.h"

namespace ink {
namespace {

using surface_pixels::ToQRgb;

// Every byte is 0xFF, which lets white runs of 32-bit pixels be written with memset.
constexpr QRgb kWhite = 0xFFFFFFFFu;

}  // namespace

Surface::Surface(QImage image, int scale) : image_(std::move(image)), scale_(scale) {
    Attach();
    // No rows are owed a clear: the image's pixels count as they are.
    pendingClear_ = height_;
}

// Must run again whenever image_ is replaced or its buffer may have moved, as the row pointers
// would otherwise point into the old buffer. Only one of pixels_ and bytes_ is set, by format.
// Sizes here are in device pixels, not logical ones.
void Surface::Attach() {
    if (image_.devicePixelRatio() != scale_) {
        image_.setDevicePixelRatio(scale_);
    }
    width_ = image_.width();
    height_ = image_.height();
    compact_ = image_.format() == QImage::Format_Indexed8;
    if (compact_) {
        bytes_ = image_.bits();
        stride8_ = image_.bytesPerLine();
        pixels_ = nullptr;
        stride_ = 0;
    } else {
        pixels_ = reinterpret_cast<QRgb*>(image_.bits());
        stride_ = image_.bytesPerLine() / static_cast<ptrdiff_t>(sizeof(QRgb));
        bytes_ = nullptr;
        stride8_ = 0;
    }
    // With a new height nothing is known of the pixels, so every row counts as inked over its full
    // width. With the same height the spans are kept, which Expand and MakeWritable rely on.
    if (dirtyFrom_.size() != static_cast<size_t>(height_)) {
        dirtyFrom_.assign(static_cast<size_t>(height_), 0);
        dirtyTo_.assign(static_cast<size_t>(height_), width_);
    }
}

void Surface::MarkDirty(int top, int bottom, int left, int right) {
    for (int y = std::max(top, 0); y < std::min(bottom, height_); ++y) {
        const size_t i = static_cast<size_t>(y);
        // An empty span is replaced, not merged: joining an empty 0..0 with 40..50 would give
        // 0..50 and claim ink that is not there.
        if (dirtyFrom_[i] >= dirtyTo_[i]) {
            dirtyFrom_[i] = left;
            dirtyTo_[i] = right;
        } else {
            dirtyFrom_[i] = std::min(dirtyFrom_[i], left);
            dirtyTo_[i] = std::max(dirtyTo_[i], right);
        }
    }
}

void Surface::MarkAllDirty() {
    std::fill(dirtyFrom_.begin(), dirtyFrom_.end(), 0);
    std::fill(dirtyTo_.begin(), dirtyTo_.end(), width_);
}

// Pays off the owed clear for the rows above bottom, erasing only each row's old span. It starts
// at pendingClear_ and not at the caller's top, because a single mark cannot describe a gap: with
// 0 owed from and bottom 30, rows 0 to 29 are cleaned and 30 onwards stay owed.
void Surface::Materialize(int bottom) const {
    bottom = std::min(bottom, height_);
    for (int y = pendingClear_; y < bottom; ++y) {
        const size_t i = static_cast<size_t>(y);
        if (dirtyFrom_[i] < dirtyTo_[i]) {
            if (compact_) {
                std::memset(Row8(y) + dirtyFrom_[i], 0,
                            static_cast<size_t>(dirtyTo_[i] - dirtyFrom_[i]));
            } else {
                std::memset(pixels_ + static_cast<ptrdiff_t>(y) * stride_ + dirtyFrom_[i], 0xFF,
                            static_cast<size_t>(dirtyTo_[i] - dirtyFrom_[i]) * sizeof(QRgb));
            }
            // Equal ends make the span empty, so the row is now known to be white.
            dirtyTo_[i] = dirtyFrom_[i];
        }
    }
    pendingClear_ = std::max(pendingClear_, bottom);
}

// Rows from pendingClear_ on are white by definition and are not looked at. The answer errs
// towards false, since a span may cover pixels that are in fact white.
bool Surface::IsWhite(const Rect& c) const {
    for (int y = c.top; y < std::min(c.bottom, pendingClear_); ++y) {
        const size_t i = static_cast<size_t>(y);
        if (dirtyFrom_[i] < dirtyTo_[i] && dirtyFrom_[i] < c.right && dirtyTo_[i] > c.left) {
            return false;
        }
    }
    return true;
}

// QImage shares its buffer between copies. Writing through the raw pointers would bypass its
// copy-on-write and change the other copies too, so the buffer is split off first and the pointers
// taken again.
void Surface::MakeWritable() {
    if (!image_.isDetached()) {
        image_.detach();
        Attach();
    }
}

std::unique_ptr<Surface> Surface::Recycled(std::unique_ptr<Surface> surface) {
    // This takes the whole-surface shortcut in FillPixels, so reuse writes no pixels here. A
    // compact surface keeps the colours already in its table.
    surface->FillPixels({0, 0, surface->width_, surface->height_}, {255, 255, 255});
    surface->font_.reset();
    surface->textColor_ = {0, 0, 0};
    surface->backColor_ = {255, 255, 255};
    surface->transparentText_ = false;
    return surface;
}

// Lowers the scale until the picture fits kMaxPixels, but never below 1, so callers check the
// unscaled size themselves. The product is taken in 64 bits to avoid overflow.
int Surface::UsableScale(int width, int height, int scale) {
    scale = std::clamp(scale, 1, 4);
    while (scale > 1 && int64_t{width} * height * scale * scale > kMaxPixels) {
        --scale;
    }
    return scale;
}

std::unique_ptr<Surface> Surface::Create(int width, int height, std::unique_ptr<Surface> reuse,
                                         int scale) {
    if (width <= 0 || height <= 0 || int64_t{width} * height > kMaxPixels) {
        return nullptr;
    }
    scale = UsableScale(width, height, scale);
    if (reuse && !reuse->compact_ && reuse->scale_ == scale && reuse->Width() == width &&
        reuse->Height() == height) {
        return Recycled(std::move(reuse));
    }
    // Frees the unsuitable old surface before the new image is allocated, so that both are not
    // held at once.
    reuse.reset();
    QImage image(width * scale, height * scale, QImage::Format_RGB32);
    if (image.isNull()) {
        return nullptr;
    }
    image.fill(Qt::white);
    auto surface = std::unique_ptr<Surface>(new Surface(std::move(image), scale));
    // The constructor assumed ink everywhere; the image has just been filled white, so all spans
    // are emptied.
    std::fill(surface->dirtyTo_.begin(), surface->dirtyTo_.end(), 0);
    return surface;
}

std::unique_ptr<Surface> Surface::CreateCompact(int width, int height,
                                                std::unique_ptr<Surface> reuse, int scale) {
    if (width <= 0 || height <= 0 || int64_t{width} * height > kMaxPixels) {
        return nullptr;
    }
    scale = UsableScale(width, height, scale);
    if (reuse && reuse->compact_ && reuse->scale_ == scale && reuse->Width() == width &&
        reuse->Height() == height) {
        return Recycled(std::move(reuse));
    }
    reuse.reset();
    QImage image(width * scale, height * scale, QImage::Format_Indexed8);
    if (image.isNull()) {
        return nullptr;
    }
    QList<QRgb> table(256, qRgb(0, 0, 0));
    // Index 0 is white for good: clearing a compact row writes zero bytes.
    table[0] = kWhite;
    image.setColorTable(table);
    image.fill(0);
    auto surface = std::unique_ptr<Surface>(new Surface(std::move(image), scale));
    surface->colors_.assign(256, qRgb(0, 0, 0));
    surface->colors_[0] = kWhite;
    surface->usedColors_ = 1;
    std::fill(surface->dirtyTo_.begin(), surface->dirtyTo_.end(), 0);
    return surface;
}

std::unique_ptr<Surface> Surface::Copy() const {
    // After this no clear is owed, so the copied image holds what the surface shows. The spans are
    // copied below because the constructor marks every row as inked.
    Materialize(height_);
    auto copy = std::unique_ptr<Surface>(new Surface(image_.copy(), scale_));
    copy->colors_ = colors_;
    copy->usedColors_ = usedColors_;
    copy->dirtyFrom_ = dirtyFrom_;
    copy->dirtyTo_ = dirtyTo_;
    copy->pendingClear_ = pendingClear_;
    return copy;
}

void Surface::Expand() {
    if (!compact_) {
        return;
    }
    // The owed rows must be erased first, or their old ink would be converted as well. The height
    // does not change, so the spans stay valid.
    Materialize(height_);
    QImage wide = image_.convertToFormat(QImage::Format_RGB32);
    image_ = std::move(wide);
    Attach();
}

// Finds the colour's index, adding it while there is room. It may move the image's buffer, so take
// row pointers only after calling it.
uint8_t Surface::IndexOf(QRgb color) {
    color |= 0xFF000000u;
    for (int i = 0; i < usedColors_; ++i) {
        if (colors_[static_cast<size_t>(i)] == color) {
            return static_cast<uint8_t>(i);
        }
    }
    if (usedColors_ < 256) {
        colors_[static_cast<size_t>(usedColors_)] = color;
        image_.setColor(usedColors_, color);
        // Setting a colour can detach the image, so the pointers are taken again.
        Attach();
        return static_cast<uint8_t>(usedColors_++);
    }
    // The table is full: the nearest colour stands in.
    int best = 0;
    int bestDistance = INT32_MAX;
    for (int i = 0; i < usedColors_; ++i) {
        const QRgb c = colors_[static_cast<size_t>(i)];
        const int dr = qRed(c) - qRed(color), dg = qGreen(c) - qGreen(color),
                  db = qBlue(c) - qBlue(color);
        const int distance = dr * dr + dg * dg + db * db;
        // On equal distances the lower index wins.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return static_cast<uint8_t>(best);
}

std::unique_ptr<Surface> Surface::FromImage(const QImage& image) {
    if (image.isNull() || int64_t{image.width()} * image.height() > kMaxPixels) {
        return nullptr;
    }
    QImage copy = image.convertToFormat(QImage::Format_RGB32);
    if (copy.isNull()) {
        return nullptr;
    }
    // The spans stay full width, as nothing is known of where the picture is white.
    return std::unique_ptr<Surface>(new Surface(std::move(copy)));
}

Rect Surface::ToPixels(const Rect& r) const {
    if (scale_ == 1) {
        return r;
    }
    auto scaled = [this](int32_t v) {
        // Widened and clamped so that a huge coordinate stays huge instead of wrapping: INT32_MAX
        // at scale 2 remains INT32_MAX.
        return static_cast<int32_t>(std::clamp<int64_t>(int64_t{v} * scale_, INT32_MIN, INT32_MAX));
    };
    return {scaled(r.left), scaled(r.top), scaled(r.right), scaled(r.bottom)};
}

// A rectangle wholly outside comes back with its edges crossed or equal; callers test for that
// before drawing.
Rect Surface::Clip(const Rect& r) const {
    Rect c;
    c.left = std::max(r.left, 0);
    c.top = std::max(r.top, 0);
    c.right = std::min(r.right, width_);
    c.bottom = std::min(r.bottom, height_);
    return c;
}

void Surface::Fill(const Rect& r, Rgb color) {
    FillPixels(ToPixels(r), color);
}

void Surface::FillPixels(const Rect& r, Rgb color) {
    const Rect c = Clip(r);
    if (c.left >= c.right || c.top >= c.bottom) {
        return;
    }
    const QRgb value = ToQRgb(color);
    // Needed even for the shortcut below, since Materialize later writes through the raw pointers
    // without detaching.
    MakeWritable();
    if (value == kWhite && c.left == 0 && c.top == 0 && c.right == width_ && c.bottom == height_) {
        pendingClear_ = 0;
        return;
    }
    Materialize(c.bottom);
    if (value != kWhite) {
        if (compact_) {
            const uint8_t index = IndexOf(value);
            for (int y = c.top; y < c.bottom; ++y) {
                std::memset(Row8(y) + c.left, index, static_cast<size_t>(c.right - c.left));
            }
        } else {
            for (int y = c.top; y < c.bottom; ++y) {
                QRgb* row = Row(y);
                std::fill(row + c.left, row + c.right, value);
            }
        }
        MarkDirty(c.top, c.bottom, c.left, c.right);
        return;
    }
    // White only needs to go where something else may have been drawn.
    for (int y = c.top; y < c.bottom; ++y) {
        const size_t i = static_cast<size_t>(y);
        const int from = std::max(dirtyFrom_[i], c.left);
        const int to = std::min(dirtyTo_[i], c.right);
        if (from >= to) {
            continue;
        }
        if (compact_) {
            std::memset(Row8(y) + from, 0, static_cast<size_t>(to - from));
        } else {
            std::memset(Row(y) + from, 0xFF, static_cast<size_t>(to - from) * sizeof(QRgb));
        }
        // Trims the span where the fill reaches one of its ends. With ink at 10..50, filling 0..20
        // leaves 20..50 and filling 40..60 leaves 10..40. Filling 20..30 changes nothing, as one
        // span cannot hold a hole.
        if (c.left <= dirtyFrom_[i] && c.right >= dirtyTo_[i]) {
            dirtyTo_[i] = dirtyFrom_[i];
        } else if (c.left <= dirtyFrom_[i]) {
            dirtyFrom_[i] = std::max(dirtyFrom_[i], c.right);
        } else if (c.right >= dirtyTo_[i]) {
            dirtyTo_[i] = std::min(dirtyTo_[i], c.left);
        }
    }
}

void Surface::Invert(const Rect& r) {
    InvertPixels(ToPixels(r));
}

void Surface::InvertPixels(const Rect& r) {
    const Rect c = Clip(r);
    if (c.left >= c.right || c.top >= c.bottom) {
        return;
    }
    // Inverting works on colour values, not on table indexes. The owed clear must also come before
    // it, or old ink would be inverted instead of white.
    Expand();
    MakeWritable();
    Materialize(c.bottom);
    MarkDirty(c.top, c.bottom, c.left, c.right);
    for (int y = c.top; y < c.bottom; ++y) {
        QRgb* row = Row(y);
        for (int x = c.left; x < c.right; ++x) {
            row[x] = (row[x] ^ 0x00FFFFFFu) | 0xFF000000u;
        }
    }
}

void Surface::CopyFrom(const Surface& source, const Rect& sourceRect, int destX, int destY) {
    if (source.scale_ == scale_) {
        CopyPixels(source, source.ToPixels(sourceRect), int64_t{destX} * scale_,
                   int64_t{destY} * scale_);
        return;
    }
    // Pictures of another density are stretched to this one.
    StretchFrom(
        source, sourceRect,
        {destX, destY, Wrap32(destX + sourceRect.Width()), Wrap32(destY + sourceRect.Height())});
}

void Surface::CopyPixels(const Surface& source, const Rect& sourceRect, int64_t destX,
                         int64_t destY) {
    // Clip the source rectangle to both pictures, then copy row by row.
    int64_t sx0 = sourceRect.left, sy0 = sourceRect.top;
    int64_t sx1 = sourceRect.right, sy1 = sourceRect.bottom;
    int64_t dx0 = destX, dy0 = destY;
    // What is cut from one rectangle's left or top moves the other along with it. Copying columns
    // -5..20 to x 10 starts at source 0 and x 15; copying from 0 to x -3 starts at source 3 and x
    // 0.
    if (sx0 < 0) {
        dx0 -= sx0;
        sx0 = 0;
    }
    if (sy0 < 0) {
        dy0 -= sy0;
        sy0 = 0;
    }
    if (dx0 < 0) {
        sx0 -= dx0;
        dx0 = 0;
    }
    if (dy0 < 0) {
        sy0 -= dy0;
        dy0 = 0;
    }
    sx1 = std::min<int64_t>({sx1, source.width_, sx0 + (width_ - dx0)});
    sy1 = std::min<int64_t>({sy1, source.height_, sy0 + (height_ - dy0)});
    if (sx0 >= sx1 || sy0 >= sy1) {
        return;
    }
    Expand();
    MakeWritable();
    source.Materialize(int(sy1));
    Materialize(int(dy0 + (sy1 - sy0)));
    MarkDirty(int(dy0), int(dy0 + (sy1 - sy0)), int(dx0), int(dx0 + (sx1 - sx0)));
    const size_t count = static_cast<size_t>(sx1 - sx0);
    for (int64_t sy = sy0; sy < sy1; ++sy) {
        QRgb* out = Row(int(dy0 + (sy - sy0))) + dx0;
        if (source.compact_) {
            // Only the part of the row that may hold ink is looked up; the
            // rest of it is known to be white.
            const size_t row = static_cast<size_t>(sy);
            const int64_t inkFrom = std::clamp<int64_t>(source.dirtyFrom_[row], sx0, sx1);
            // The lower bound is inkFrom, so an empty span gives no columns to look up and the row
            // is filled white.
            const int64_t inkTo = std::clamp<int64_t>(source.dirtyTo_[row], inkFrom, sx1);
            const size_t from = static_cast<size_t>(inkFrom - sx0);
            const size_t to = static_cast<size_t>(inkTo - sx0);
            const uint8_t* in = source.Row8(int(sy)) + sx0;
            const QRgb* colors = source.colors_.data();
            std::fill(out, out + from, kWhite);
            for (size_t i = from; i < to; ++i) {
                out[i] = colors[in[i]];
            }
            std::fill(out + to, out + count, kWhite);
        } else {
            const QRgb* in = source.Row(int(sy)) + sx0;
            std::copy(in, in + count, out);
        }
    }
}

void Surface::StretchFrom(const Surface& source, const Rect& sourceRect, const Rect& destRect) {
    if (sourceRect.Width() <= 0 || sourceRect.Height() <= 0 || destRect.Width() <= 0 ||
        destRect.Height() <= 0) {
        return;
    }
    Expand();
    MakeWritable();
    source.Materialize(source.height_);
    Materialize(height_);
    // The painter writes without reporting to the spans, so every row is taken as inked from edge
    // to edge.
    MarkAllDirty();
    {
        // The painter works in this surface's logical pixels; the source
        // rectangle is in the source's device pixels. Only a change of
        // density is smoothed.
        QPainter p(&image_);
        p.setRenderHint(QPainter::SmoothPixmapTransform, source.scale_ != scale_);
        const Rect from = source.ToPixels(sourceRect);
        p.drawImage(
            QRect(destRect.left, destRect.top, int(destRect.Width()), int(destRect.Height())),
            source.image_, QRect(from.left, from.top, int(from.Width()), int(from.Height())));
    }
    // Runs after the painter has ended, to take the pointers from the image as it was left.
    Attach();
}

bool Surface::SavePng(const std::filesystem::path& path) const {
    // Without this, rows still owed a clear would be saved with their old ink.
    Materialize(height_);
    return image_.save(QString::fromStdString(path.string()), "PNG");
}

}  // namespace ink
