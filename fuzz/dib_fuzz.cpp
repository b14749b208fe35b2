// Reads the bytes as a picture file, builds its palette and draws it the ways
// the windows do: whole, scrolled, clipped by a small window and stretched.

#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz/FuzzCheck.h"
#include "pictures/DibBlock.h"
#include "pictures/DrawPicture.h"
#include "pictures/Palette.h"
#include "platform/Surface.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ink;
    const DibReadResult read = ReadPictureBytes(std::span<const uint8_t>(data, size));
    FUZZ_CHECK(!read.block == !read.error.empty());
    if (!read.block) {
        return 0;
    }
    const DibBlock& block = *read.block;
    FUZZ_CHECK(block.bytes.size() == size);
    FUZZ_CHECK(PixelData(block).size() <= block.bytes.size());

    Palette palette;
    const bool paletteOk = BuildPalette(&block, palette);
    FUZZ_CHECK(paletteOk == (ColorCount(block) != 0));
    FUZZ_CHECK(!paletteOk || palette.entries.size() == ColorCount(block));

    const bool drawable = DrawProblem(block).empty();
    auto window = Surface::Create(48, 40);
    FUZZ_CHECK(window != nullptr);
    const int32_t width = PictureWidth(block);
    const int32_t height = PictureHeight(block);
    const Rect whole{0, 0, width, height};
    FUZZ_CHECK((DrawPicture(*window, whole, &block, whole, &palette) != 0) == drawable);

    // A window shorter than the picture, scrolled to its bottom part.
    const int32_t scrollY = height > 40 ? height - 40 : 0;
    const Rect view{0, scrollY, width, Wrap32(int64_t{scrollY} + 40)};
    DrawPicture(*window, Rect{0, 0, width, 40}, &block, view, &palette);
    DrawPicture(*window, Rect{-7, 5, 30, 29}, &block, Rect{3, -2, 40, 22}, nullptr);
    DrawPicture(*window, Rect{2, 2, 46, 38}, &block, whole, nullptr);

    if (drawable && int64_t{width} * height <= int64_t{256} * 256) {
        const RenderedPicture rendered = RenderPicture(block);
        FUZZ_CHECK(rendered.surface && rendered.surface->Width() == width &&
                   rendered.surface->Height() == height);
    }
    return 0;
}
