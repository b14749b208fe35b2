/*
 * Resets a game's counters, sets the level together with its story folder, and builds level names
 * from the words in kLevels.
 */
#include "game/GameState.h"

#include <array>

namespace ink {

void ClearGameCounters(GameState& state) {
    state.fixed.fill(0);
    for (int32_t* counter :
         {&state.hintsTaken, &state.errorlessFound, &state.incorrectButtons, &state.errorsRemaining,
          &state.totalErrors, &state.errorlessFieldCount}) {
        *counter = 0;
    }
}

void SetLevel(GameState& state, int32_t level) {
    state.level = level;
    state.storyFolder = StoryFolderFor(level);
}

const char* LevelName(int32_t level) {
    // Built once, on the first call, so a returned pointer stays valid until the program exits;
    // level 1 gives "Intermediate Level".
    static const std::array<std::string, kLevels.size()> names = [] {
        std::array<std::string, kLevels.size()> n;
        for (size_t i = 0; i < kLevels.size(); ++i) {
            n[i] = std::string(kLevels[i].word) + " Level";
        }
        return n;
    }();
    const LevelRules* l = FindLevel(level);
    return l ? names[size_t(l - kLevels.data())].c_str() : "";
}

}  // namespace ink
