#pragma once

#include <cstdint>
#include <string>

#include "game/Levels.h"
#include "platform/LocalTime.h"

namespace ink {

// The game in progress, with the settings and the user ID that live beside it.
struct GameState {
    // Folders, built with backslashes.
    std::string basePath;
    std::string dataFolder = "Items\\data\\";
    // In step with the level below; SetLevel keeps them so.
    std::string storyFolder = StoryFolderFor(kBeginning);
    std::string pictureFolder = "Items\\problems\\";

    std::string storyName;
    std::string codePrefix;
    int32_t level = kBeginning;
    int32_t errorlessFieldsOn = 0;

    int32_t totalErrors = 0;
    int32_t errorlessFieldCount = 0;
    int32_t capitalizationTotal = 0;
    int32_t contentTotal = 0;
    int32_t grammarTotal = 0;
    int32_t usageTotal = 0;
    int32_t punctuationTotal = 0;
    int32_t vocabularyTotal = 0;
    int32_t errorsRemaining = 0;

    int32_t errorlessFound = 0;
    int32_t capitalizationFixed = 0;
    int32_t contentFixed = 0;
    int32_t grammarFixed = 0;
    int32_t usageFixed = 0;
    int32_t punctuationFixed = 0;
    int32_t vocabularyFixed = 0;

    int32_t hintsTaken = 0;
    int32_t incorrectButtons = 0;
    int32_t lastCorrectionAvailable = 0;
    std::string lastUncorrected;
    std::string lastCorrected;
    std::string lastCode;
    int32_t rewardAvailable = 0;
    LocalTime gameStartTime;
    bool gameStartTimeSet = false;
    int32_t showQuickInstructions = 1;

    // Settings and user.
    int32_t playSounds = 1;
    int32_t readAloud = 1;
    int32_t recordData = 0;
    std::string userId;
};

// Sets to 0 what a story begun again starts from: the hints, the incorrect
// buttons, every corrected counter, the errors remaining and the totals of
// errors and errorless fields.
void ClearGameCounters(GameState& state);

// Sets the level and, with it, the folder its story texts and error lists
// come from; the two never go apart.
void SetLevel(GameState& state, int32_t level);

// Status pane 2's name for a level; empty for any other value.
const char* LevelName(int32_t level);

}  // namespace ink
