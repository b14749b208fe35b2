#include "game/StoryCatalogue.h"

namespace ink {

StoryCatalogue StoryCatalogue::Read(TextFileReader& reader) {
    StoryCatalogue catalogue;
    if (auto first = reader.ReadWholeLine()) {
        catalogue.codePrefix = TrimRight(*first);
    }
    if (auto suffix = reader.ReadLine(kLineBuffer)) {
        catalogue.titleSuffix = TrimRight(*suffix);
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

std::optional<StoryCatalogue> StoryCatalogue::Load(const FileLookup& files, std::string_view path) {
    auto reader = TextFileReader::Open(files, path);
    if (!reader) {
        return std::nullopt;
    }
    return Read(*reader);
}

}  // namespace ink
