/*
 * Tests the rules of the reward game without a window: scoring, movement, the pace of steps and
 * the choice of words. RewardGame takes its random numbers, sounds and clock from scripted objects
 * and reports to a RecordingView and five WordText objects, so a test can set its public state,
 * call Step and read the result. Step acts only when the clock says that a step is due, so the
 * tests advance the clock between calls. Many shots are staged: the pencil is set flying, a word
 * is laid in its path, and one step brings them together.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/FixedClock.h"
#include "platform/RecordingSound.h"
#include "platform/ScriptedRandom.h"
#include "reward/RewardGame.h"
#include "reward/RewardSupport.h"

namespace ink {
namespace {

// Keeps the last value the game sent for each part of the display, except that hidden slots are
// listed in order and wins are counted, so a second call of GameWon would show.
class RecordingView : public RewardView {
public:
    void MoveLauncher(const Rect& r) override { launcher = r; }
    void MoveProjectile(const Rect& r, bool, bool) override { projectile = r; }
    void InvalidateProjectile() override {}
    void ShowScore(int32_t s) override { shownScore = s; }
    void HideScoreSlot(int slot) override { hiddenSlots.push_back(slot); }
    void ShowCorrectedWords(const std::string& text) override { corrected = text; }
    void GameWon() override { ++won; }

    Rect launcher;
    Rect projectile;
    // Differs from the 0 a game starts with, so a score that was never shown is noticed.
    int32_t shownScore = -1;
    std::vector<int> hiddenSlots;
    std::string corrected;
    int won = 0;
};

class WordText : public WordWindow {
public:
    void MoveWord(const Rect&, bool) override {}
    void ShowWord() override {}
    void SetWordText(const std::string& t) override { text = t; }
    void SetWordFace(Rgb) override {}
    std::string text;
};

// The game's dialog in client pixels: 364 wide, the launcher at the bottom
// with the pencil resting on it.
RewardLayout Layout() {
    RewardLayout l;
    l.clientWidth = 364;
    // 83 pixels wide; half of that, 41 in whole pixels, recurs in the pencil positions expected
    // below.
    l.launcher = {141, 239, 224, 273};
    l.projectile = {177, 177, 188, 238};
    for (int i = 0; i < kFlyingWordCount; ++i) {
        // Rows are 23 high and start 26 apart, from 31 to 158, so they never overlap and leave a
        // gap of 3.
        l.words[i] = {6, 31 + 26 * i, 99, 54 + 26 * i};
    }
    return l;
}

class RewardGameTest : public ::testing::Test {
protected:
    RewardGameTest() : game(random, sound, clock) {
        game.soundsOn = true;
        std::array<WordWindow*, kFlyingWordCount> windows{&texts[0], &texts[1], &texts[2],
                                                          &texts[3], &texts[4]};
        // The 0 is the score to reach for the high scores, so winning here makes them.
        EXPECT_TRUE(game.Start(test::NumberedWords(30), Layout(), 0, &view, windows));
        // A fresh game waits 25 ms before its first step.
        clock.Advance(kRewardStepMs);
    }

    // Puts word i, with a new word, where the flying pencil will be after
    // its next step, and keeps the other words waiting outside.
    void Aim(int i, bool showsCorrect) {
        // A waiting word counts up towards 0 by one a step, so -1000 keeps it out for as long as a
        // staged shot lasts.
        for (WordFlight& f : game.flights) {
            f.delay = -1000;
        }
        WordFlight& f = game.flights[i];
        // Respawn picks a new word and clears the last hit, but it also sets delay, dx,
        // showsCorrect and the rectangle, so the staged values must come after it.
        f.Respawn();
        f.delay = 0;
        f.dx = 0;
        f.showsCorrect = showsCorrect;
        const Rect p = game.projectileRect;
        // The word's lower edge is 5 above the tip and a step lifts the pencil by 6, so the two
        // overlap after exactly one step.
        f.wordRect = {p.left, p.top - 30, p.right, p.top - 5};
    }
    void StepNow() {
        // Step first, then the clock: the constructor has already advanced it once, so a call
        // finds its step due and leaves the next one due.
        game.Step();
        clock.Advance(kRewardStepMs);
    }
    int Played(const char* cue) const {
        int n = 0;
        for (const auto& p : sound.PlayedSounds()) {
            n += p.name == cue;
        }
        return n;
    }
    // Fire, then the pencil meets word 0.
    void ShootWord(bool showsCorrect) {
        // Fire must come before Aim, because it resets the pencil and Aim measures from the
        // pencil's place.
        game.Fire();
        Aim(0, showsCorrect);
        StepNow();
    }

    // These three have to come before game, which is built from them; view and texts also stand
    // before it and so outlive it.
    ScriptedRandom random;
    RecordingSound sound;
    FixedClock clock;
    RecordingView view;
    std::array<WordText, kFlyingWordCount> texts;
    RewardGame game;
};

TEST_F(RewardGameTest, AShotCostsFiveOnlyWhileTheScoreStaysAboveZero) {
    // 5 stays 5 because paying would leave 0, while 6 pays and keeps 1.
    const struct { int32_t before, after; } cases[] = {{0, 0}, {5, 5}, {6, 1}, {100, 95}};
    for (const auto& c : cases) {
        game.score = c.before;
        game.projectileReady = true;
        game.Fire();
        EXPECT_EQ(game.score, c.after) << c.before;
        EXPECT_EQ(view.shownScore, c.after);
        EXPECT_FALSE(game.projectileReady);
    }
    EXPECT_EQ(Played(rewardcue::kLaunch), 4);
}

TEST_F(RewardGameTest, TheKthCorrectionAddsTenTimesKAndAPerfectGameEndsAt505) {
    int32_t expected = 0;
    for (int k = 1; k <= kCorrectionsToWin; ++k) {
        ShootWord(false);
        // The parentheses are the shot and 10 * k the award: 0 stays 0 and gives 10, then 5 + 20 =
        // 25. The ten awards make 550, nine shots cost 45, and 505 is left.
        expected = (expected - 5 > 0 ? expected - 5 : expected) + 10 * k;
        ASSERT_EQ(game.hits, k);
        ASSERT_EQ(game.score, expected) << k;
        EXPECT_TRUE(game.projectileReady);
        EXPECT_EQ(game.flights[0].faceColor, kCorrectedFace);
        EXPECT_EQ(texts[0].text, game.flights[0].correctText);
        EXPECT_EQ(view.won, k == kCorrectionsToWin ? 1 : 0);
    }
    EXPECT_EQ(game.score, 505);
    EXPECT_TRUE(game.Over());
    EXPECT_TRUE(game.madeHighScores);
    EXPECT_EQ(view.hiddenSlots, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(Played(rewardcue::kGood), 10);
    // The corrected words in the order of their corrections.
    EXPECT_EQ(view.corrected, game.correctedWords);
    EXPECT_EQ(std::count(view.corrected.begin(), view.corrected.end(), ','), 9);

    // Nothing moves once the game is over.
    const Rect launcher = game.launcherRect;
    game.Fire();
    StepNow();
    EXPECT_EQ(game.score, 505);
    EXPECT_EQ(game.launcherRect, launcher);
}

TEST_F(RewardGameTest, AWrongShotCostsFivePerCorrectionWhileTheScoreStaysAboveZero) {
    // With three corrections the price is 15. 20 pays and keeps 5, 16 keeps 1, but 15 would fall
    // to 0 and so stays whole.
    const struct { int32_t before, after; } cases[] = {{20, 5}, {15, 15}, {16, 1}};
    for (const auto& c : cases) {
        game.hits = 3;
        game.score = c.before;
        // Sets the pencil flying without Fire, so the shot's own 5 points do not enter the sum.
        game.projectileReady = false;
        Aim(1, true);
        StepNow();
        EXPECT_EQ(game.score, c.after) << c.before;
        EXPECT_EQ(game.hits, 3);
        EXPECT_EQ(game.flights[1].faceColor, kWrongShotFace);
    }
    EXPECT_EQ(Played(rewardcue::kBad), 3);
    EXPECT_TRUE(view.hiddenSlots.empty());
}

TEST_F(RewardGameTest, FireDuringFlightRestartsTheShotAndCostsAgain) {
    game.score = 100;
    const Rect resting = game.projectileRect;
    game.Fire();
    for (int i = 0; i < 3; ++i) {
        StepNow();
    }
    EXPECT_EQ(game.projectileRect.top, resting.top - 18);
    game.Fire();
    // 100 - 5 - 5: the second shot is charged although the first is still in the air.
    EXPECT_EQ(game.score, 90);
    EXPECT_FALSE(game.projectileReady);
    // Back above the launcher: right edge at its middle plus 3.
    EXPECT_EQ(game.projectileRect.right, 141 + 83 / 2 + 3);
    EXPECT_EQ(game.projectileRect.bottom, 239);
    EXPECT_EQ(view.projectile, game.projectileRect);

    // A miss leaves the top edge and rests again.
    for (int i = 0; i < 200 && !game.projectileReady; ++i) {
        StepNow();
    }
    // The loop gives up after 200 steps, so a pencil that never comes to rest fails here.
    EXPECT_TRUE(game.projectileReady);
    EXPECT_EQ(game.projectileRect.bottom, 239);
}

TEST_F(RewardGameTest, ASecondHitOnAWordPlaysNoAndChangesNothing) {
    ShootWord(false);
    ASSERT_EQ(game.hits, 1);
    const int32_t score = game.score;
    game.Fire();
    // Undoes the 5 points that Fire took, so the comparison below sees only the effect of the hit.
    game.score = score;
    // The same word again, still carrying its first hit.
    WordFlight& f = game.flights[0];
    // Placed by hand rather than with Aim, whose Respawn would clear the first hit.
    const Rect p = game.projectileRect;
    f.wordRect = {p.left, p.top - 30, p.right, p.top - 5};
    f.dx = -2;
    StepNow();
    EXPECT_EQ(game.hits, 1);
    EXPECT_EQ(game.score, score);
    EXPECT_EQ(Played(rewardcue::kNo), 1);
    EXPECT_EQ(Played(rewardcue::kGood), 1);
    // The word was going left at 2; the hit adds 5 in the same direction.
    EXPECT_EQ(f.dx, -7);
    EXPECT_TRUE(game.projectileReady);
}

TEST_F(RewardGameTest, TheLauncherFollowsThePointerWithinTheClientAreaOnly) {
    // This point is outside the launcher, so no drag begins and the move after it does nothing.
    game.MouseDown(10, 10);
    game.MouseMove(0, 0);
    EXPECT_FALSE(game.dragging);
    EXPECT_EQ(game.launcherRect, Layout().launcher);

    game.MouseDown(150, 250);
    ASSERT_TRUE(game.dragging);
    game.MouseMove(130, 100);  // 20 left; the height is ignored
    EXPECT_EQ(game.launcherRect, (Rect{121, 239, 204, 273}));
    EXPECT_EQ(view.launcher, game.launcherRect);
    EXPECT_EQ(game.projectileRect.right, 121 + 41 + 3);
    game.MouseMove(-500, 250);
    EXPECT_EQ(game.launcherRect, (Rect{0, 239, 83, 273}));
    game.MouseMove(2000, 250);
    EXPECT_EQ(game.launcherRect, (Rect{364 - 83, 239, 364, 273}));
    // There is no release: the launcher keeps following.
    game.MouseMove(1900, 700);
    // Moves count from the last pointer position, even one beyond the edge: from 2000 to 1900 is
    // 100 left, and 281 - 100 = 181. The launcher leaves the edge at once, without waiting for the
    // pointer to come back inside.
    EXPECT_EQ(game.launcherRect, (Rect{181, 239, 264, 273}));

    // A flying pencil does not follow.
    game.Fire();
    const Rect flying = game.projectileRect;
    clock.Advance(kRewardStepMs);
    game.MouseMove(1850, 250);
    // The pointer went 50 to the left. Only the left edge is compared, since the pencil's own
    // flight changes its height.
    EXPECT_EQ(game.projectileRect.left, flying.left);
}

TEST_F(RewardGameTest, TheArrowKeysStepTheLauncherWithinTheClientArea) {
    const int32_t step = RewardGame::kLauncherKeyStep;
    game.StepLauncher(-1);
    EXPECT_EQ(game.launcherRect, (Rect{141 - step, 239, 224 - step, 273}));
    EXPECT_EQ(view.launcher, game.launcherRect);
    EXPECT_EQ(game.projectileRect.right, 141 - step + 41 + 3);
    game.StepLauncher(1);
    game.StepLauncher(1);
    EXPECT_EQ(game.launcherRect.left, 141 + step);
    for (int i = 0; i < 100; ++i) {
        game.StepLauncher(1);
    }
    EXPECT_EQ(game.launcherRect, (Rect{364 - 83, 239, 364, 273}));
    // The whole way back is 281 pixels, so a hundred steps reach the edge only if kLauncherKeyStep
    // is at least 3.
    for (int i = 0; i < 100; ++i) {
        game.StepLauncher(-1);
    }
    EXPECT_EQ(game.launcherRect, (Rect{0, 239, 83, 273}));
    // No drag is needed, and none is started.
    EXPECT_FALSE(game.dragging);
}

// Which calls of Step, at these times after the game was made, took a step.
std::vector<uint32_t> StepsTaken(uint32_t start, const std::vector<uint32_t>& calls) {
    ScriptedRandom random;
    RecordingSound sound;
    FixedClock clock;
    clock.SetTickCount(start);
    RewardGame game(random, sound, clock);
    EXPECT_TRUE(game.Start(test::NumberedWords(30), Layout(), 0, nullptr, {}));
    // Word 1 counts the steps while it waits.
    for (WordFlight& f : game.flights) {
        // Far enough below 0 that no word enters during the run. A step raises delay by one, so a
        // changed value means that a step was taken.
        f.delay = -1000000;
    }
    std::vector<uint32_t> taken;
    for (uint32_t at : calls) {
        const int before = game.flights[0].delay;
        // The sum may pass the top of 32 bits, where unsigned addition wraps as a tick counter
        // does. From 0xFFFFFFC0, 64 below the wrap, that happens between the calls at 50 and 75.
        clock.SetTickCount(start + at);
        game.Step();
        if (game.flights[0].delay != before) {
            taken.push_back(at);
        }
    }
    return taken;
}

std::vector<uint32_t> Every(uint32_t first, uint32_t gap, uint32_t until) {
    std::vector<uint32_t> times;
    // until itself is included when a multiple of gap lands on it; gap must not be 0.
    for (uint32_t t = first; t <= until; t += gap) {
        times.push_back(t);
    }
    return times;
}

TEST(RewardPace, OnTimeTicksAllStepAndNothingRunsTheGameFaster) {
    // Ticks 24 and 26 ms apart, as the timer and the counter round them.
    std::vector<uint32_t> jittered;
    for (uint32_t k = 1; k <= 40; ++k) {
        // Odd ticks come 1 ms early: 24, 50, 74, 100.
        jittered.push_back(25 * k - (k % 2));
    }
    // A step is accepted from 5 ms before it is due, so 19 is refused and 20 taken. The beat then
    // runs from the due time, not from the call: moves every millisecond step at 20, 45 and 70,
    // and a step due at 75 but taken at 90 still lets the one at 100 through. After the stall 300
    // and 301 both step, 302 to 320 are refused, and 325 is taken.
    const struct {
        const char* name;
        uint32_t start;
        std::vector<uint32_t> calls;
        std::vector<uint32_t> steps;
    } cases[] = {
        {"ticks jittering around the period", 1000, jittered, jittered},
        {"a move every millisecond keeps the beat", 1000, Every(1, 1, 100), {20, 45, 70, 95}},
        {"not before the first beat", 1000, {19, 20}, {20}},
        {"a late tick is made up by the next",
         1000,
         {25, 50, 90, 100, 125},
         {25, 50, 90, 100, 125}},
        {"after a stall one step is owed, no more",
         1000,
         {25, 300, 301, 302, 303, 320, 325},
         {25, 300, 301, 325}},
        {"the counter wraps harmlessly", 0xFFFFFFC0u, Every(25, 25, 150), Every(25, 25, 150)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StepsTaken(c.start, c.calls), c.steps);
    }
    // Pointer moves all the while: still 40 steps a second.
    EXPECT_EQ(StepsTaken(1000, Every(1, 1, 1000)).size(), 40u);
}

TEST_F(RewardGameTest, TheTableIsMadeOnlyWhenTheScoreReachesTheSeventh) {
    for (int32_t threshold : {506, 505}) {
        SCOPED_TRACE(threshold);
        RewardGame other(random, sound, clock);
        ASSERT_TRUE(other.Start(test::NumberedWords(30), Layout(), threshold, nullptr, {}));
        clock.Advance(kRewardStepMs);
        other.hits = 9;
        // Nine corrections and 405 points are where a perfect game stands once its tenth shot is
        // paid; the last award of 100 brings 505. Clearing projectileReady by hand avoids paying
        // for a shot again.
        other.score = 405;
        other.projectileReady = false;
        for (WordFlight& f : other.flights) {
            f.delay = -1000;
        }
        WordFlight& f = other.flights[2];
        f.Respawn();
        f.delay = 0;
        f.showsCorrect = false;
        f.dx = 0;
        // Fills the column from the top edge down to the tip, so the pencil's first movement meets
        // it.
        f.wordRect = {other.projectileRect.left, 0, other.projectileRect.right,
                      other.projectileRect.top};
        other.Step();
        EXPECT_TRUE(other.Over());
        EXPECT_EQ(other.score, 505);
        EXPECT_EQ(other.madeHighScores, threshold == 505);
    }
}

TEST_F(RewardGameTest, ACorrectedWordsMisspellingIsNotOfferedAgain) {
    for (int i = 1; i <= kGameWordCount; ++i) {
        game.correctedSlots[i] = true;
    }
    for (int n = 0; n < 200; ++n) {
        WordFlight& f = game.flights[n % kFlyingWordCount];
        f.Respawn();
        // With no misspelling left to offer, a respawn has to give a correct spelling, whatever
        // the random draw says.
        ASSERT_TRUE(f.showsCorrect);
        EXPECT_EQ(game.shownText[f.index], f.correctText);
    }
}

TEST_F(RewardGameTest, ACorrectionBlocksOnlyItsOwnWordNotOneInsideItOrTheSameWordAgain) {
    WordList list = test::NumberedWords(30);
    // The draw with this seed; the game words of slots 1 to 3 are renamed.
    random.Seed(7);
    // Makes in advance the draw that Start will make, since the generator is seeded again before
    // it. This tells which list entries will land in slots 1 to 3, so they can be renamed first;
    // the check of gameWords confirms that both draws agree.
    const GameWords drawn = *ChooseGameWords(list.Size(), random);
    list.wordList[drawn[1]] = "mother";
    list.wordList[drawn[2]] = "other";
    list.wordList[drawn[3]] = "mother";
    RewardGame other(random, sound, clock);
    random.Seed(7);
    ASSERT_TRUE(other.Start(list, Layout(), 0, nullptr, {}));
    ASSERT_EQ(other.gameWords, drawn);
    other.projectileReady = false;
    for (WordFlight& f : other.flights) {
        f.delay = -1000;
    }
    // Word 1 shows slot 1's misspelling and is shot.
    WordFlight& f = other.flights[0];
    f.showsCorrect = false;
    // The hit marks this slot as corrected, not the text: slot 3 carries the same word and must
    // stay open.
    f.slot = 1;
    f.correctText = "mother";
    f.delay = 0;
    f.dx = 0;
    f.wordRect = {other.projectileRect.left, 0, other.projectileRect.right,
                  other.projectileRect.top};
    clock.Advance(kRewardStepMs);
    other.Step();
    ASSERT_EQ(other.hits, 1);
    EXPECT_EQ(other.correctedWords, "mother");
    // Every other slot's misspelling is still offered, the slot's own never.
    std::set<int> offered;
    // Enough draws for the open slots to turn up; they follow from the seed, so the outcome is the
    // same on each run.
    for (int n = 0; n < 2000; ++n) {
        WordFlight& w = other.flights[n % kFlyingWordCount];
        w.Respawn();
        if (!w.showsCorrect) {
            offered.insert(w.slot);
        }
    }
    EXPECT_EQ(offered.count(1), 0u);
    EXPECT_EQ(offered.count(2), 1u);
    EXPECT_EQ(offered.count(3), 1u);
}

// The shipped list repeats words ("again" twice, misspelled two ways) and
// nests them ("other" in "mother"): every game must still offer ten words
// to correct. The player shoots a misspelled word whenever one is wholly in
// sight; the shot spans the word's row, so it meets that word alone.
TEST(RewardGameReplay, APlayerWhoShootsMisspelledWordsFinishesEverySeededGame) {
    const FileLookup repository(std::filesystem::path(INKWARDEN_FIXTURES) / ".." / "..");
    const std::optional<WordList> shipped = LoadWordList(repository);
    ASSERT_TRUE(shipped);
    const RewardLayout layout = Layout();
    std::vector<uint32_t> unfinished;
    for (uint32_t seed = 1; seed <= 3000; ++seed) {
        ScriptedRandom random;
        RecordingSound sound;
        FixedClock clock;
        RewardGame game(random, sound, clock);
        random.Seed(seed);
        ASSERT_TRUE(game.Start(*shipped, layout, 0, nullptr, {}));
        // At 25 ms a step this is 500 seconds of play, a bound that turns a game without words to
        // correct into a recorded seed rather than an endless loop.
        for (int step = 0; step < 20000 && !game.Over(); ++step) {
            clock.Advance(kRewardStepMs);
            if (game.projectileReady) {
                for (const WordFlight& f : game.flights) {
                    if (f.shown && f.delay >= 0 && !f.wasHit && !f.showsCorrect &&
                        f.wordRect.left >= 0 && f.wordRect.right <= layout.clientWidth) {
                        game.Fire();
                        // The shot is widened to the whole client and put one step below the
                        // word's row. The next Step lifts it by kProjectileSpeed onto exactly that
                        // row, and the gap between rows keeps it off the neighbours.
                        game.projectileRect = {0, f.wordRect.top + kProjectileSpeed,
                                               layout.clientWidth,
                                               f.wordRect.bottom + kProjectileSpeed};
                        break;
                    }
                }
            }
            game.Step();
        }
        if (!game.Over()) {
            // Collected rather than failed at once, so the message names every seed that gets
            // stuck.
            unfinished.push_back(seed);
        }
    }
    EXPECT_EQ(unfinished, std::vector<uint32_t>{});
}

TEST_F(RewardGameTest, RepeatedSpellingsStillGiveEveryWordAWord) {
    WordList same;
    for (int i = 0; i < 30; ++i) {
        same.wordList.push_back("same");
        same.misspellings.push_back("same");
    }
    RewardGame other(random, sound, clock);
    ASSERT_TRUE(other.Start(same, Layout(), 0, nullptr, {}));
    for (WordFlight& f : other.flights) {
        // With thirty equal spellings there are no five different words to fly, and both Start and
        // Respawn settle on slot 1.
        EXPECT_EQ(f.slot, 1);
        EXPECT_EQ(f.correctText, "same");
        f.Respawn();
        EXPECT_EQ(f.slot, 1);
    }
}

TEST_F(RewardGameTest, WordsWaitOutsideThenCrossAndComeBack) {
    WordFlight& f = game.flights[0];
    f.Respawn();
    // A negative delay is the number of steps still to wait.
    const int wait = -f.delay;
    EXPECT_LE(wait, 90);
    EXPECT_TRUE(f.wordRect.right == 0 || f.wordRect.left == 364);
    // The sign follows the side: a word from the left edge goes right and one from the right edge
    // goes left, at 2 to 4 pixels a step.
    EXPECT_TRUE(f.wordRect.right == 0 ? f.dx >= 2 && f.dx <= 4 : f.dx <= -2 && f.dx >= -4);
    EXPECT_FALSE(f.wasHit);
    const Rect start = f.wordRect;
    for (int i = 0; i < wait; ++i) {
        f.Step();
    }
    EXPECT_EQ(f.wordRect, start);
    // The wait ends with the word still in its starting place; this step is the first to move it.
    f.Step();
    EXPECT_EQ(f.wordRect.left, start.left + f.dx);
    // Across and out: then a new word from one side or the other.
    for (int i = 0; i < 400 && f.delay >= 0; ++i) {
        f.Step();
    }
    // Even at 2 pixels a step a word 93 wide crosses 364 in about 230 steps, so 400 are enough; a
    // delay below 0 shows that the word is waiting again.
    EXPECT_LT(f.delay, 0);
}

}  // namespace
}  // namespace ink
