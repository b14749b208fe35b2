#pragma once

#include <cstdint>

#include "platform/ui/CommandState.h"

namespace ink {

// What the frame's enabling rules look at, gathered each time they are asked.
struct FrameFacts {
    int32_t level = 0;
    bool storyExists = false;
    bool storyVisible = false;
    int32_t errorsRemaining = 0;
    // Uncorrected errors in the story itself, whatever its error list counts.
    int32_t storyErrorsLeft = 0;
    bool guideExists = false;
    bool guideHasPage = false;
    bool illustrationExists = false;
    bool illustrationVisible = false;
    int32_t rewardAvailable = 0;
    int32_t lastCorrectionAvailable = 0;
    bool statusBarVisible = true;
    bool categoryBarVisible = true;
    bool guideBarVisible = true;
    bool largePrint = false;
};

// Applies the frame's rule for the command; false when the frame has none.
bool UpdateFrameCommand(int command, const FrameFacts& facts, CommandState& state);

}  // namespace ink
