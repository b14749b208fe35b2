#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ink::content {

// One thing wrong in an Items folder: the file, the line where it applies
// (0 when none does), what is wrong and how to mend it.
struct Problem {
    std::string file;
    int line = 0;
    std::string what;
    std::string mend;

    // "file:line: what; mend"
    std::string Format() const;
};

// A story's illustration takes the rule guide's place beside the story
// window: it shows whole when it is no wider than the 300-pixel page and,
// with its caption and borders, no taller than the 398-pixel story window.
inline constexpr int32_t kStoryPictureWidth = 300;
inline constexpr int32_t kStoryPictureHeight = 360;

// What the checker holds against a picture of this size as a story's
// picture, as a finding's what and mend; empty when it fits.
struct SizeProblem {
    std::string what;
    std::string mend;
};
std::optional<SizeProblem> StoryPictureSizeProblem(int32_t width, int32_t height);

struct LintReport {
    std::vector<Problem> problems;
    // Findings that do not make the folder wrong to ship: the catalogue's
    // order by reading grade, and how thickly errors are planted.
    std::vector<Problem> warnings;
};

// Checks a whole Items folder the way the game will use it: the catalogue
// and its stories in both story folders, every story's error list at each
// level, the answer buttons that the hints lead to (run with the game's own
// hint logic), the rule pages with their links, charts and pictures, the
// sound cues, the reward word list, and the width of every row.
//
// Given the sources of its stories, a finding in a story's page file that
// was compiled from one of them (its bytes are what the source compiles to)
// names the source and its line, the line the author wrote.
LintReport LintItems(const std::filesystem::path& itemsFolder,
                     const std::vector<std::filesystem::path>& storySources = {});

}  // namespace ink::content
