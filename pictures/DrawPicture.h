#pragma once

#include <memory>
#include <string>

#include "pictures/DibBlock.h"
#include "pictures/Palette.h"
#include "platform/Geometry.h"
#include "platform/Surface.h"

namespace ink {

// Why the picture's pixels cannot be drawn, or an empty text. Uncompressed
// rows of 1, 4, 8 (through the colour table), 16, 24 and 32 bits per pixel
// are drawn; top-down rows (a negative height) are not.
std::string DrawProblem(const DibBlock& block);
// Why the game refuses to show the picture at all (no palette can be built,
// or its pixels cannot be drawn), or an empty text.
std::string ShowProblem(const DibBlock& block);

// Draws the source rectangle of the picture (rows counted from its top) onto
// the destination rectangle of the target, clipped by the target. Equal sizes
// copy pixel for pixel; other sizes stretch, dropping eliminated rows and
// columns. Colours come from the picture's own colour table; an index beyond
// it draws black, and pixels missing from the end of the block read as zero.
// The palette only stands for the one the window has selected. Returns
// non-zero on success, 0 without a block or when the picture cannot be drawn.
int DrawPicture(Surface& target, const Rect& dest, const DibBlock* block, const Rect& source,
                const Palette* palette);

// The whole picture drawn at its natural size, for views that want it as an
// image of their own.
struct RenderedPicture {
    std::unique_ptr<Surface> surface;
    std::string error;
};
RenderedPicture RenderPicture(const DibBlock& block);

}  // namespace ink
