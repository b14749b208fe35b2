#pragma once

#include <string>
#include <string_view>

#include "platform/FileLookup.h"

namespace ink {

// What a listener is told of a picture: its title and one line saying what
// it shows. A story's picture has them in a .pic file beside it (the
// story's title, then the source's "Picture:" line); a picture without
// one, as in Items made before, has none, and its window keeps its caption.
struct PictureDescription {
    std::string title;
    std::string line;
};

inline constexpr size_t kPictureDescriptionLimit = 511;

// The description file's name for a picture's: its extension made "pic".
std::string PictureDescriptionPath(std::string_view picturePath);
// Reads the two lines from any bytes; each is cut at the limit, trailing
// blanks dropped. A missing file gives an empty description.
PictureDescription ParsePictureDescription(std::string_view bytes);
PictureDescription ReadPictureDescription(const FileLookup& files, std::string_view picturePath);
// The file's text as the content compiler writes it.
std::string PictureDescriptionText(const PictureDescription& description);

}  // namespace ink
