/*
 * Turns a snapshot of the frame's state into the enabled or checked look of one command. It reads
 * only the FrameFacts it is given, so the caller must gather them anew for each call; a command
 * without a case leaves the state untouched.
 */
#include "shell/FrameCommandRules.h"

#include "game/Levels.h"
#include "resources/CommandIds.h"

namespace ink {

bool UpdateFrameCommand(int command, const FrameFacts& f, CommandState& state) {
    switch (command) {
        case cmd::kContent:
            state.Enable(LevelHasContentButton(f.level));
            return true;
        case cmd::kErrorless:
            state.Enable(LevelHasErrorless(f.level));
            return true;
        case cmd::kSeeErrorRule:
            // Either count is enough: with errorsRemaining at 0 and storyErrorsLeft at 1 the
            // command is still enabled, provided the story window is showing.
            state.Enable(f.storyExists && f.storyVisible &&
                         (f.errorsRemaining != 0 || f.storyErrorsLeft != 0));
            return true;
        case cmd::kBack:
            state.Enable(f.guideExists && f.guideHasPage);
            return true;
        case cmd::kReward:
            state.Enable(f.rewardAvailable != 0);
            return true;
        case cmd::kLastCorrection:
            state.Enable(f.lastCorrectionAvailable != 0);
            return true;
        case cmd::kToggleStoryWindow:
            // Without a window the check mark is not touched either way.
            if (f.storyExists) {
                state.Check(f.storyVisible);
            }
            return true;
        case cmd::kToggleIllustration:
            if (f.illustrationExists) {
                state.Check(f.illustrationVisible);
            }
            return true;
        case cmd::kToggleStatusBar:
            state.Check(f.statusBarVisible);
            return true;
        case cmd::kShowCategoryBar:
            // The command only shows the bar, so it is enabled just while the bar is hidden.
            state.Enable(!f.categoryBarVisible);
            return true;
        case cmd::kShowGuideBar:
            state.Enable(!f.guideBarVisible);
            return true;
        case cmd::kLargePrint:
            state.Check(f.largePrint);
            return true;
        default:
            return false;
    }
}

}  // namespace ink
