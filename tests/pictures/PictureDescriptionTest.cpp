/*
 * Checks how the path of a description file follows from the picture's path, and how its first two
 * lines become title and line whatever the bytes are; a description written as text must parse
 * back unchanged.
 */
#include <gtest/gtest.h>

#include "pictures/PictureDescription.h"

namespace ink {
namespace {

TEST(PictureDescription, TheFileBesideAPictureAndAnyBytesInIt) {
    EXPECT_EQ(PictureDescriptionPath("Items\\problems\\kite.dib"), "Items\\problems\\kite.pic");
    // A dot in a folder's name is no extension.
    EXPECT_EQ(PictureDescriptionPath("Items\\v1.2\\kite"), "Items\\v1.2\\kite.pic");

    struct Case {
        std::string bytes;
        std::string title;
        std::string line;
    };
    // Trailing blanks go, and a third line is ignored. The 600-letter title is cut at the limit
    // and its rest dropped, so x is still the second line. The explicit length 6 keeps the NUL
    // inside the title.
    const Case cases[] = {
        {"Kite\r\nA red kite.\r\n", "Kite", "A red kite."},
        {"Kite\nA red kite.", "Kite", "A red kite."},  // line feeds, no last break
        {"Kite", "Kite", ""},
        {"", "", ""},
        {"Kite  \t\r\nA red kite. \r\nmore\r\n", "Kite", "A red kite."},
        {std::string(600, 'T') + "\r\nx\r\n", std::string(kPictureDescriptionLimit, 'T'), "x"},
        {std::string("K\0te\r\n", 6) + "\xe9t\xe9\r\n", std::string("K\0te", 4), "\xe9t\xe9"},
    };
    for (const Case& c : cases) {
        const PictureDescription d = ParsePictureDescription(c.bytes);
        EXPECT_EQ(d.title, c.title) << c.bytes;
        EXPECT_EQ(d.line, c.line) << c.bytes;
    }
    const PictureDescription written = ParsePictureDescription(
        PictureDescriptionText({"The Kite Contest", "A red kite over the hill."}));
    EXPECT_EQ(written.title, "The Kite Contest");
    EXPECT_EQ(written.line, "A red kite over the hill.");
}

}  // namespace
}  // namespace ink
