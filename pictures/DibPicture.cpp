/*
 * Clears the block and bounds before reading, then takes the bounds from the picture header once
 * the read has succeeded.
 */
#include "pictures/DibPicture.h"

namespace ink {

bool DibPicture::Load(std::string_view path) {
    dib.reset();
    bounds = Rect{};
    DibReadResult read = ReadPictureAt(files_, path);
    error_ = std::move(read.error);
    if (!read.block) {
        return false;
    }
    dib = std::move(read.block);
    bounds = Rect{0, 0, PictureWidth(*dib), PictureHeight(*dib)};
    return true;
}

}  // namespace ink
