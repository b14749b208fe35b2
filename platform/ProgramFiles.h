#pragma once

#include <array>

namespace ink {

// Names in the program folder that more than one part of the program uses,
// as the game writes them (backslashes, any letter case on disk).

// The story catalogue; a folder that has it is a program folder.
inline constexpr const char* kCatalogueFile = "Items\\game.dat";
// The same file inside the Items folder, as the content tools name it.
inline constexpr const char* kCatalogueName = "game.dat";

// The help file of the Instructions, the topics and the reward's dialogs.
inline constexpr const char* kHelpFile = "Items\\IKW.hlp";

// What the game writes: the settings, the high-score table, the saved games'
// folder and the statistics logs' folder.
inline constexpr const char* kSettingsFile = "Items\\setup.dat";
inline constexpr const char* kScoreFile = "Items\\GLF\\score.dat";
inline constexpr const char* kSavedFolder = "Saved";
inline constexpr const char* kStatsFolder = "stats";

struct PlayerFile {
    const char* name;
    bool folder;  // a folder of the player's files, made at set-up
};

// Every file and folder the game writes into the program folder. The set-up
// of the folder never overwrites them, makes the folders, and removes the
// temporary files that writes killed half-way left of them; a writer the
// game gains is listed here, or the next update would overwrite its file.
inline constexpr std::array<PlayerFile, 4> kPlayerFiles = {{
    {kSettingsFile, false},
    {kScoreFile, false},
    {kSavedFolder, true},
    {kStatsFolder, true},
}};

}  // namespace ink
