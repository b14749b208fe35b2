#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileLookup.h"
#include "platform/ProgramFiles.h"
#include "platform/TextFile.h"

namespace ink {

// The longest stem the catalogue's line holds.
inline constexpr size_t kMaxStemLength = 78;

// The one rule for a story's stem (its file name with the final full stop),
// kept by the compiler, the content checker and the saved game. The stem
// becomes part of paths inside the program folder, and the lookup of the
// installed story proves the rest, so only what could leave the story
// folder is refused: "/" and "\", "..", a colon (a drive name), control
// bytes, an empty name, or more than kMaxStemLength characters. Letters
// beyond ASCII, blanks, apostrophes and inner full stops are all names.
bool IsStoryStem(std::string_view stem);

struct StoryEntry {
    std::string title;
    std::string stem;
};

// "Items\game.dat": the code prefix, the selection dialog's title suffix,
// then title and stem lines in pairs.
struct StoryCatalogue {
    static constexpr size_t kMaxStories = 34;
    static constexpr size_t kLineBuffer = 80;  // 78 characters and the line end
    static constexpr const char* kPath = kCatalogueFile;

    std::string codePrefix;
    std::string titleSuffix;
    bool hasTitleSuffix = false;
    std::vector<StoryEntry> stories;

    static StoryCatalogue Read(TextFileReader& reader);
    [[nodiscard]] static std::optional<StoryCatalogue> Load(const FileLookup& files,
                                                            std::string_view path = kPath);
};

}  // namespace ink
