/*
 * Derives a picture's description path and turns up to two lines of text into a title and a line;
 * bytes in memory and files on disk go through the same reading and cleaning.
 */
#include "pictures/PictureDescription.h"

#include "platform/TextFile.h"

namespace ink {
namespace {

// Two short lines; anything far larger is no description.
constexpr uint64_t kMaxDescriptionBytes = uint64_t{16} * 1024;

// Cuts before trimming, so blanks left at the end by the cut go too; leading blanks stay.
std::string Clean(std::string line) {
    if (line.size() > kPictureDescriptionLimit) {
        line.resize(kPictureDescriptionLimit);
    }
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' ' ||
                             line.back() == '\t')) {
        line.pop_back();
    }
    return line;
}

PictureDescription ReadFrom(TextFileReader& reader) {
    PictureDescription d;
    if (auto title = reader.ReadWholeLine()) {
        d.title = Clean(*title);
        if (auto line = reader.ReadWholeLine()) {
            d.line = Clean(*line);
        }
    }
    return d;
}

}  // namespace

std::string PictureDescriptionPath(std::string_view picturePath) {
    const size_t slash = picturePath.find_last_of("\\/");
    const size_t dot = picturePath.rfind('.');
    // A dot counts only after the last slash: "v1.2\cat" has its dot at 2 and its slash at 4, so
    // it becomes "v1.2\cat.pic".
    const bool hasExtension =
        dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
    return std::string(hasExtension ? picturePath.substr(0, dot) : picturePath) + ".pic";
}

PictureDescription ParsePictureDescription(std::string_view bytes) {
    TextFileReader reader{std::string(bytes)};
    return ReadFrom(reader);
}

PictureDescription ReadPictureDescription(const FileLookup& files, std::string_view picturePath) {
    std::optional<TextFileReader> reader =
        TextFileReader::Open(files, PictureDescriptionPath(picturePath), kMaxDescriptionBytes);
    return reader ? ReadFrom(*reader) : PictureDescription{};
}

std::string PictureDescriptionText(const PictureDescription& description) {
    // An empty title still gets its line end, which keeps the line second.
    return description.title + "\r\n" + description.line + "\r\n";
}

}  // namespace ink
