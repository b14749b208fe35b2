#include "game/GameState.h"

namespace ink {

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
