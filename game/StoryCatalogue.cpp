/*
 * Turns the catalogue's text lines into a code prefix, an optional title suffix and a list of
 * title and stem pairs, and tests separately whether a string may serve as a stem. Load opens the
 * file and passes the reader to Read, which takes the lines strictly in order and stores stems as
 * written.
 */
#include "game/StoryCatalogue.h"

namespace ink {

bool IsStoryStem(std::string_view stem) {
    if (stem.empty() || stem.size() > kMaxStemLength) {
        return false;
    }
    // One final full stop is set aside just for the empty-name test: "Cat." and "Cat" pass, "."
    // alone does not.
    const std::string_view name = stem.back() == '.' ? stem.substr(0, stem.size() - 1) : stem;
    if (name.empty() || stem.find("..") != std::string_view::npos) {
        return false;
    }
    for (char c : stem) {
        // Where char is signed, an accented letter is negative and would count as a control byte
        // without this cast.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f || c == '/' || c == '\\' || c == ':') {
            return false;
        }
    }
    return true;
}

StoryCatalogue StoryCatalogue::Read(TextFileReader& reader) {
    StoryCatalogue catalogue;
    if (auto first = reader.ReadWholeLine()) {
        catalogue.codePrefix = TrimRight(*first);
    }
    if (auto suffix = reader.ReadLine(kLineBuffer)) {
        catalogue.titleSuffix = TrimRight(*suffix);
        // Tells a blank suffix line from a file that ends before it.
        catalogue.hasTitleSuffix = true;
    }
    // The list has room for 34 stories; further pairs are not read.
    while (catalogue.stories.size() < kMaxStories) {
        auto title = reader.ReadLine(kLineBuffer);
        if (!title) {
            break;
        }
        StoryEntry entry;
        entry.title = TrimRight(*title);
        auto stem = reader.ReadLine(kLineBuffer);
        // A title without its stem line stands for its own stem.
        entry.stem = stem ? TrimRight(*stem) : entry.title;
        catalogue.stories.push_back(std::move(entry));
        if (!stem) {
            break;
        }
    }
    return catalogue;
}

// Empty only when the file cannot be opened; an empty file gives a catalogue without stories.
std::optional<StoryCatalogue> StoryCatalogue::Load(const FileLookup& files, std::string_view path) {
    auto reader = TextFileReader::Open(files, path);
    if (!reader) {
        return std::nullopt;
    }
    return Read(*reader);
}

}  // namespace ink
