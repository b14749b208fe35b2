#include <gtest/gtest.h>

#include <filesystem>

#include "pictures/CBitmapWindow.h"
#include "pictures/DibBlock.h"
#include "pictures/DrawPicture.h"

namespace ink {
namespace {

// The dialogs size their bitmap controls to these pictures, so the sizes are
// part of the layout: Fire! covers the launcher's bottom 20 rows, the pencil
// rests on the launcher, the table's picture leaves room for the words.
TEST(ShippedRewardPictures, EachBitmapReadsAndDrawsAtItsSize) {
    const FileLookup repository(std::filesystem::path(INKWARDEN_FIXTURES) / ".." / "..");
    const struct {
        int id, width, height;
    } bitmaps[] = {{132, 83, 34}, {133, 11, 61}, {134, 10, 10}, {137, 214, 136}, {138, 214, 34}};
    for (const auto& b : bitmaps) {
        SCOPED_TRACE(b.id);
        DibReadResult read = ReadPictureAt(repository, BitmapResourceName(b.id));
        ASSERT_NE(read.block, nullptr);
        EXPECT_EQ(PictureWidth(*read.block), b.width);
        EXPECT_EQ(PictureHeight(*read.block), b.height);
        EXPECT_EQ(DrawProblem(*read.block), "");
    }
}

}  // namespace
}  // namespace ink
