#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileLookup.h"
#include "platform/TextFile.h"

namespace ink {

struct StoryEntry {
    std::string title;
    std::string stem;
};

// "Items\game.dat": the code prefix, the selection dialog's title suffix,
// then title and stem lines in pairs.
struct StoryCatalogue {
    static constexpr size_t kMaxStories = 34;
    static constexpr size_t kLineBuffer = 80;  // 78 characters and the line end
    static constexpr const char* kPath = "Items\\game.dat";

    std::string codePrefix;
    std::string titleSuffix;
    bool hasTitleSuffix = false;
    std::vector<StoryEntry> stories;

    static StoryCatalogue Read(TextFileReader& reader);
    [[nodiscard]] static std::optional<StoryCatalogue> Load(const FileLookup& files,
                                                            std::string_view path = kPath);
};

}  // namespace ink
