#include "game/GameState.h"

namespace ink {

void ClearGameCounters(GameState& state) {
    for (int32_t* counter :
         {&state.hintsTaken, &state.vocabularyFixed, &state.grammarFixed, &state.usageFixed,
          &state.punctuationFixed, &state.contentFixed, &state.errorlessFound,
          &state.capitalizationFixed, &state.incorrectButtons, &state.errorsRemaining,
          &state.totalErrors, &state.errorlessFieldCount}) {
        *counter = 0;
    }
}

const char* LevelName(int32_t level) {
    switch (level) {
        case kBeginning:
            return "Beginning Level";
        case kIntermediate:
            return "Intermediate Level";
        case kAdvanced:
            return "Advanced Level";
        default:
            return "";
    }
}

}  // namespace ink
