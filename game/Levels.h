#pragma once

#include <cstdint>

namespace ink {

// The levels of play, and what each level has. Every user of a level's rules
// (the page loader, the error list, the frame's buttons, the settings, the
// content tools) reads them from here.
enum Level : int32_t { kBeginning = 0, kIntermediate = 1, kAdvanced = 2 };

// The folders of story texts and error lists: the Beginning level has its own
// version of every story, without content errors.
inline constexpr const char* kBeginningStoryFolder = "Items\\problem2\\";
inline constexpr const char* kStoryFolder = "Items\\problems\\";
// The same folders inside the Items folder.
inline constexpr const char* kBeginningStorySubfolder = "problem2\\";
inline constexpr const char* kStorySubfolder = "problems\\";

constexpr const char* StoryFolderFor(int32_t level) {
    return level == kBeginning ? kBeginningStoryFolder : kStoryFolder;
}

// Content fields are errors at every level but the Beginning one.
constexpr bool LevelHasContentErrors(int32_t level) {
    return level != kBeginning;
}
// The Fix Content button. A level read from a damaged file that is below the
// Beginning level keeps it off, as it always has.
constexpr bool LevelHasContentButton(int32_t level) {
    return level > kBeginning;
}
// Errorless stretches (their fields and the Errorless button) are the
// Advanced level's alone.
constexpr bool LevelHasErrorless(int32_t level) {
    return level == kAdvanced;
}

// "Beginning", "Intermediate", "Advanced"; empty for any other number.
constexpr const char* LevelWord(int32_t level) {
    switch (level) {
        case kBeginning:
            return "Beginning";
        case kIntermediate:
            return "Intermediate";
        case kAdvanced:
            return "Advanced";
        default:
            return "";
    }
}

}  // namespace ink
