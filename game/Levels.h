#pragma once

#include <array>
#include <cstdint>

namespace ink {

// The levels of play, and what each level has. Every user of a level's rules
// (the story page, the error list, the frame's buttons, the settings and the
// Setup dialog, the statistics log, the content tools) reads them from here.
enum Level : int32_t { kBeginning = 0, kIntermediate = 1, kAdvanced = 2 };

// The folders of story texts and error lists: the Beginning level has its own
// version of every story, without content errors.
inline constexpr const char* kBeginningStoryFolder = "Items\\problem2\\";
inline constexpr const char* kStoryFolder = "Items\\problems\\";
// The same folders inside the Items folder.
inline constexpr const char* kBeginningStorySubfolder = "problem2\\";
inline constexpr const char* kStorySubfolder = "problems\\";

struct LevelRules {
    int32_t number;           // in the settings and saved games
    const char* word;         // "Beginning", as the log and the status pane name it
    const char* storyFolder;  // its story texts and error lists
    bool contentErrors;       // content fields are errors (and the Fix Content button)
    bool errorless;           // errorless stretches and the Errorless button
    const char* setupLabel;   // its choice in the Setup dialog
};

// In the order of their numbers, from 0.
inline constexpr std::array<LevelRules, 3> kLevels = {{
    {kBeginning, "Beginning", kBeginningStoryFolder, false, false,
     "Beginning Level: No content errors, no errorless fields"},
    {kIntermediate, "Intermediate", kStoryFolder, true, false,
     "Intermediate Level: Content errors, no errorless fields"},
    {kAdvanced, "Advanced", kStoryFolder, true, true,
     "Advanced Level: Content errors and errorless fields"},
}};

// The level of a number, or null for one no level has (a damaged file's).
constexpr const LevelRules* FindLevel(int32_t level) {
    for (const LevelRules& l : kLevels) {
        if (l.number == level) {
            return &l;
        }
    }
    return nullptr;
}

// Any other number plays the stories of the other levels, as it always has.
constexpr const char* StoryFolderFor(int32_t level) {
    const LevelRules* l = FindLevel(level);
    return l ? l->storyFolder : kStoryFolder;
}

// Content fields are errors at every level but the Beginning one.
constexpr bool LevelHasContentErrors(int32_t level) {
    const LevelRules* l = FindLevel(level);
    return l ? l->contentErrors : true;
}
// The Fix Content button. A level read from a damaged file that is below the
// Beginning level keeps it off, as it always has.
constexpr bool LevelHasContentButton(int32_t level) {
    const LevelRules* l = FindLevel(level);
    return l ? l->contentErrors : level > kBeginning;
}
// Errorless stretches (their fields and the Errorless button) are the
// Advanced level's alone.
constexpr bool LevelHasErrorless(int32_t level) {
    const LevelRules* l = FindLevel(level);
    return l && l->errorless;
}

// "Beginning", "Intermediate", "Advanced"; empty for any other number.
constexpr const char* LevelWord(int32_t level) {
    const LevelRules* l = FindLevel(level);
    return l ? l->word : "";
}

}  // namespace ink
