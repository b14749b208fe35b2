#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "pictures/DibBlock.h"
#include "platform/FileLookup.h"
#include "platform/Geometry.h"

namespace ink {

// The picture an illustration window shows: the file's block and its bounds
// (0, 0, width, height; all zero while no picture is held).
class DibPicture {
public:
    explicit DibPicture(const FileLookup& files) : files_(files) {}
    DibPicture(const DibPicture&) = delete;
    DibPicture& operator=(const DibPicture&) = delete;

    // Replaces what was held. On failure nothing is held, the bounds are
    // empty and Error() says why.
    bool Load(std::string_view path);

    int32_t Width() const { return bounds.right; }
    int32_t Height() const { return bounds.bottom; }
    const std::string& Error() const { return error_; }

    std::unique_ptr<DibBlock> dib;
    Rect bounds;

private:
    const FileLookup& files_;
    std::string error_;
};

}  // namespace ink
