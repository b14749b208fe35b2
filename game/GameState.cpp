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
    static const std::string names[] = {std::string(LevelWord(kBeginning)) + " Level",
                                        std::string(LevelWord(kIntermediate)) + " Level",
                                        std::string(LevelWord(kAdvanced)) + " Level"};
    return *LevelWord(level) ? names[level].c_str() : "";
}

}  // namespace ink
