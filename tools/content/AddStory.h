#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/content/LineWidths.h"

namespace ink::content {

struct AddStoryResult {
    bool ok = false;
    // The story as the catalogue lists it.
    std::string title;
    std::string stem;
    bool replaced = false;  // a story of the same stem was in Local already
    // Why the story was refused: the compiler's and the checker's messages,
    // one a line, or the reason alone.
    std::vector<std::string> refusals;
    // The files written, in Local and in Items.
    std::vector<std::filesystem::path> written;
};

// Puts a teacher's story into a program folder's Local folder, where no
// update of the game writes, and into its Items folder at once: compiles the
// source, checks a copy of the Items folder with the story and its picture in
// it (only what the story adds is held against it), and refuses the story
// when the checker finds anything, when the stem is an installed story's, or
// when the catalogue's places are full. A story already in Local is
// replaced in its place in the list.
AddStoryResult AddStory(const std::filesystem::path& source, const std::filesystem::path& picture,
                        const std::filesystem::path& programFolder, const GameMetrics& metrics);

}  // namespace ink::content
