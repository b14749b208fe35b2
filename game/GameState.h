#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/Categories.h"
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
    // Errors planted at the level, per category in the order of kCategories.
    std::array<int32_t, kCategoryCount> total{};
    int32_t errorsRemaining = 0;

    int32_t errorlessFound = 0;
    // Corrections, per category in the order of kCategories.
    std::array<int32_t, kCategoryCount> fixed{};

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
    // Pages drawn at half as large again; off by default.
    int32_t largePrint = 0;
    std::string userId;

    // The counters by the names the game's rules use.
    int32_t& capitalizationFixed() { return fixed[kCapitalizationIndex]; }
    int32_t capitalizationFixed() const { return fixed[kCapitalizationIndex]; }
    int32_t& capitalizationTotal() { return total[kCapitalizationIndex]; }
    int32_t capitalizationTotal() const { return total[kCapitalizationIndex]; }
    int32_t& contentFixed() { return fixed[kContentIndex]; }
    int32_t contentFixed() const { return fixed[kContentIndex]; }
    int32_t& contentTotal() { return total[kContentIndex]; }
    int32_t contentTotal() const { return total[kContentIndex]; }
    int32_t& grammarFixed() { return fixed[kGrammarIndex]; }
    int32_t grammarFixed() const { return fixed[kGrammarIndex]; }
    int32_t& grammarTotal() { return total[kGrammarIndex]; }
    int32_t grammarTotal() const { return total[kGrammarIndex]; }
    int32_t& punctuationFixed() { return fixed[kPunctuationIndex]; }
    int32_t punctuationFixed() const { return fixed[kPunctuationIndex]; }
    int32_t& punctuationTotal() { return total[kPunctuationIndex]; }
    int32_t punctuationTotal() const { return total[kPunctuationIndex]; }
    int32_t& usageFixed() { return fixed[kUsageIndex]; }
    int32_t usageFixed() const { return fixed[kUsageIndex]; }
    int32_t& usageTotal() { return total[kUsageIndex]; }
    int32_t usageTotal() const { return total[kUsageIndex]; }
    int32_t& vocabularyFixed() { return fixed[kVocabularyIndex]; }
    int32_t vocabularyFixed() const { return fixed[kVocabularyIndex]; }
    int32_t& vocabularyTotal() { return total[kVocabularyIndex]; }
    int32_t vocabularyTotal() const { return total[kVocabularyIndex]; }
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
