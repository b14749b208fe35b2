/*
 * Checks when commands are enabled and ticked from plain FrameFacts values, with no frame or
 * window built. A helper makes the facts of a story in progress, a test changes the few that
 * matter to it, and UpdateFrameCommand turns command and facts into a CommandState. Its return
 * value tells whether the command has a rule at all, so that is checked too.
 */
#include <gtest/gtest.h>

#include "resources/CommandIds.h"
#include "shell/FrameCommandRules.h"

namespace ink {
namespace {

struct RuleCase {
    const char* what;
    int command;
    FrameFacts facts;
    bool enabled;
};

// Fields not set here keep their FrameFacts defaults, and the table leans on them: no page in the
// guide, no reward yet, and the category bar visible.
FrameFacts At(int level) {
    FrameFacts f;
    f.level = level;
    f.storyExists = f.storyVisible = true;
    f.errorsRemaining = 3;
    f.guideExists = true;
    return f;
}

TEST(FrameCommandRules, EnablingByLevelAndWindowState) {
    FrameFacts hiddenStory = At(1);
    hiddenStory.storyVisible = false;
    FrameFacts finished = At(1);
    finished.errorsRemaining = 0;
    FrameFacts withPage = At(0);
    withPage.guideHasPage = true;
    // Still claims a page, so the missing guide alone has to disable Back.
    FrameFacts noGuide = withPage;
    noGuide.guideExists = false;
    FrameFacts rewarded = At(0);
    rewarded.rewardAvailable = 1;
    FrameFacts barsHidden = At(0);
    barsHidden.categoryBarVisible = barsHidden.guideBarVisible = false;
    const RuleCase cases[] = {
        {"content at Beginning", cmd::kContent, At(0), false},
        {"content at Intermediate", cmd::kContent, At(1), true},
        {"errorless at Intermediate", cmd::kErrorless, At(1), false},
        {"errorless at Advanced", cmd::kErrorless, At(2), true},
        {"hint with errors left", cmd::kSeeErrorRule, At(0), true},
        {"hint with the story hidden", cmd::kSeeErrorRule, hiddenStory, false},
        {"hint when finished", cmd::kSeeErrorRule, finished, false},
        {"back without a page", cmd::kBack, At(0), false},
        {"back with a page", cmd::kBack, withPage, true},
        {"back without a guide", cmd::kBack, noGuide, false},
        {"reward before the end", cmd::kReward, At(0), false},
        {"reward after the end", cmd::kReward, rewarded, true},
        {"compare before a correction", cmd::kLastCorrection, At(0), false},
        {"category bar shown", cmd::kShowCategoryBar, At(0), false},
        {"category bar hidden", cmd::kShowCategoryBar, barsHidden, true},
        {"guide bar hidden", cmd::kShowGuideBar, barsHidden, true},
    };
    for (const RuleCase& c : cases) {
        // A new state per row keeps one result out of the next. A command without a rule ends the
        // test, while a wrong enabling is reported and the later rows still run.
        CommandState state;
        ASSERT_TRUE(UpdateFrameCommand(c.command, c.facts, state)) << c.what;
        EXPECT_EQ(state.Enabled(), c.enabled) << c.what;
    }
}

TEST(FrameCommandRules, ChecksFollowVisibility) {
    FrameFacts f = At(0);
    f.illustrationExists = true;
    f.illustrationVisible = false;
    f.statusBarVisible = true;
    CommandState story, picture, status, unknown;
    UpdateFrameCommand(cmd::kToggleStoryWindow, f, story);
    UpdateFrameCommand(cmd::kToggleIllustration, f, picture);
    UpdateFrameCommand(cmd::kToggleStatusBar, f, status);
    // Checked is optional: comparing with a filled value tells an unticked command from one that
    // was given no tick state.
    EXPECT_EQ(story.Checked(), std::optional<bool>(true));
    EXPECT_EQ(picture.Checked(), std::optional<bool>(false));
    EXPECT_EQ(status.Checked(), std::optional<bool>(true));
    EXPECT_FALSE(UpdateFrameCommand(cmd::kGrammar, f, unknown));  // no rule: enabled by routing
}

}  // namespace
}  // namespace ink
