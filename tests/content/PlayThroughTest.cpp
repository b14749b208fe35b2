/*
 * Plays the compiled kite story with the game's own state and session, held in a PlayRig, to show
 * that the sources give a story that can be finished. One test answers each field directly, one
 * follows the hints to the end, and one checks which pages a hint passes through. The Items folder
 * is built once for a suite, while each test gets a new rig and starts the story at its own level.
 */
#include <gtest/gtest.h>

#include "content/ContentTestSupport.h"
#include "game/AnswerCode.h"
#include "tools/content/PlayRig.h"

namespace ink::content {
namespace {

class PlayThrough : public ::testing::TestWithParam<int> {
protected:
    // Runs before the first fixture of a suite is made, which the constructor needs because it
    // reads folder_. HintEscalation inherits it and builds a folder of its own; ASSERT failures in
    // the build do not stop the tests.
    static void SetUpTestSuite() {
        static const GameMetrics metrics;
        folder_ = new test::TempDir;
        test::BuildGoodItems(folder_->Path() / "Items", metrics);
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }

    // The lookup starts at the folder that holds Items, as the game's names begin with Items.
    // files must be declared before rig, which is given it.
    PlayThrough() : files(folder_->Path()), rig(files, "K") {}

    static inline test::TempDir* folder_ = nullptr;
    FileLookup files;
    PlayRig rig;
};

// Counts the messages instead of looking for one, so that a second congratulation is noticed too.
int Congratulations(const ScriptedMessages& messages) {
    int n = 0;
    for (const MessageRequest& m : messages.Shown()) {
        n += m.caption == "Congratulations!" ? 1 : 0;
    }
    return n;
}

// Each field answered with its own code, the errorless ones with the
// Errorless command: the story ends at its last error, once.
TEST_P(PlayThrough, AnsweringEachFieldWithItsCodeFinishesTheStory) {
    const int level = GetParam();
    ASSERT_EQ(rig.StartStory("kite.", level), "");
    GameState& s = rig.state;
    const int32_t errors = s.totalErrors;
    EXPECT_EQ(errors, level == kBeginning ? 9 : 12);
    size_t errorsLeft = 0;
    // Counts the open fields that are true errors. It must agree with the game's own total before
    // the loop below can be trusted to use them up.
    for (const auto& f : rig.story.Fields()) {
        errorsLeft += (!f->corrected && !AnswerCode(f->code).Errorless()) ? 1 : 0;
    }
    ASSERT_EQ(errorsLeft, size_t(errors));
    int errorlessTaken = 0;
    for (const auto& f : rig.story.Fields()) {
        // A field may be corrected before its turn. Such fields were left out of the count above
        // as well.
        if (f->corrected) {
            continue;
        }
        // Errorless fields may still be found after the last error.
        EXPECT_EQ(s.rewardAvailable, s.errorsRemaining == 0 ? 1 : 0);
        // OnErrorless takes no field and CheckAnswer only a code, so the field has to be selected
        // first.
        rig.story.SelectField(*f);
        if (AnswerCode(f->code).Errorless()) {
            rig.session.OnErrorless();
            ++errorlessTaken;
        } else {
            // A right answer takes three calls: check, count, then score. The check is fatal, so a
            // refused code is never counted or scored as right.
            ASSERT_EQ(rig.session.CheckAnswer(f->code), 1) << f->code;
            rig.session.CountCorrection();
            rig.session.ScoreAnswer(f->code);
        }
        EXPECT_EQ(f->corrected, 1) << f->code;
    }
    EXPECT_EQ(s.errorsRemaining, 0);
    EXPECT_EQ(s.rewardAvailable, 1);
    EXPECT_EQ(Congratulations(rig.messages), 1);
    EXPECT_EQ(s.incorrectButtons, 0);
    EXPECT_EQ(s.grammarFixed(), s.grammarTotal());
    EXPECT_EQ(s.usageFixed(), s.usageTotal());
    EXPECT_EQ(s.punctuationFixed(), s.punctuationTotal());
    EXPECT_EQ(s.vocabularyFixed(), s.vocabularyTotal());
    EXPECT_EQ(s.capitalizationFixed(), s.capitalizationTotal());
    EXPECT_EQ(s.contentFixed(), s.contentTotal());
    EXPECT_EQ(s.errorlessFound, s.errorlessFieldCount);
    // Below the advanced level the loop must meet no open errorless field, so the count is 0
    // there.
    EXPECT_EQ(errorlessTaken, level == kAdvanced ? s.errorlessFieldCount : 0);
}

// The same with the hints: every error's hint ends at a flashing button,
// on a rule page or on the chart, and pressing it corrects the error.
TEST_P(PlayThrough, TheHintsLeadToEveryAnswer) {
    const int level = GetParam();
    ASSERT_EQ(rig.StartStory("kite.", level), "");
    const PlayResult play = rig.PlayToEnd();
    EXPECT_TRUE(play.finished) << play.failure;
    // The same totals as when answering directly, so the hints neither miss an error nor correct
    // one twice.
    EXPECT_EQ(play.corrections, level == kBeginning ? 9 : 12);
    EXPECT_EQ(rig.state.incorrectButtons, 0);
    EXPECT_EQ(Congratulations(rig.messages), 1);
}

// The levels at which the chart error and the content error take part.
class HintEscalation : public PlayThrough {};

TEST_P(HintEscalation, ThroughThePagesTheGameNames) {
    const int level = GetParam();
    ASSERT_EQ(rig.StartStory("kite.", level), "");
    // An unknown code is reported without stopping, and the first field is returned so that the
    // reference stays valid. ASSERT cannot be used here because the lambda returns a value.
    auto find = [&](const std::string& code) -> StoryField& {
        for (auto& f : rig.story.Fields()) {
            if (f->code == code) {
                return *f;
            }
        }
        ADD_FAILURE() << code;
        return *rig.story.Fields().front();
    };
    struct Case {
        const char* code;
        std::vector<std::string> pages;
        bool onChart;
    };
    // Pages stand in the order the hint visits them. K1.2 needs one page, K31.2 passes through K3
    // first, K3x.1 ends on a chart picture, and K2.1 goes by way of K9.
    const Case cases[] = {
        {"K1.2", {"Items\\data\\K1.htf"}, false},
        {"K31.2", {"Items\\data\\K3.htf", "Items\\data\\K31.htf"}, false},
        {"K3x.1", {"Items\\data\\K3.htf", "Items\\data\\K3x.dib"}, true},
        {"K2.1", {"Items\\data\\K9.htf", "Items\\data\\K2.htf"}, false},
    };
    for (const Case& c : cases) {
        const HintResult hint = rig.FollowHint(find(c.code));
        EXPECT_TRUE(hint.ok) << c.code << ": " << hint.failure;
        EXPECT_EQ(hint.pages, c.pages) << c.code;
        EXPECT_EQ(hint.onChart, c.onChart) << c.code;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, PlayThrough,
                         ::testing::Values(kBeginning, kIntermediate, kAdvanced));
// Parameters belong to a fixture class, so the derived class can leave out the beginning level
// while PlayThrough keeps all three.
INSTANTIATE_TEST_SUITE_P(Levels, HintEscalation, ::testing::Values(kIntermediate, kAdvanced));

}  // namespace
}  // namespace ink::content
