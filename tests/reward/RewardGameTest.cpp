#include <gtest/gtest.h>

#include "platform/FixedClock.h"
#include "platform/RecordingSound.h"
#include "platform/ScriptedRandom.h"
#include "reward/RewardGame.h"
#include "reward/RewardSupport.h"

namespace ink {
namespace {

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
    l.launcher = {141, 239, 224, 273};
    l.projectile = {177, 177, 188, 238};
    for (int i = 0; i < kFlyingWordCount; ++i) {
        l.words[i] = {6, 31 + 26 * i, 99, 54 + 26 * i};
    }
    return l;
}

class RewardGameTest : public ::testing::Test {
protected:
    RewardGameTest() : game(random, sound, clock) {
        clock.SetTickCount(1000);
        game.soundsOn = true;
        std::array<WordWindow*, kFlyingWordCount> windows{&texts[0], &texts[1], &texts[2],
                                                          &texts[3], &texts[4]};
        EXPECT_TRUE(game.Start(test::NumberedWords(30), Layout(), 0, &view, windows));
        // A fresh game waits 25 ms before its first step.
        clock.Advance(kRewardStepMs);
    }

    // Puts word i, with a new word, where the flying pencil will be after
    // its next step, and keeps the other words waiting outside.
    void Aim(int i, bool showsCorrect) {
        for (WordFlight& f : game.flights) {
            f.delay = -1000;
        }
        WordFlight& f = game.flights[i];
        f.Respawn();
        f.delay = 0;
        f.dx = 0;
        f.showsCorrect = showsCorrect;
        const Rect p = game.projectileRect;
        f.wordRect = {p.left, p.top - 30, p.right, p.top - 5};
    }
    void StepNow() {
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
        game.Fire();
        Aim(0, showsCorrect);
        StepNow();
    }

    ScriptedRandom random;
    RecordingSound sound;
    FixedClock clock;
    RecordingView view;
    std::array<WordText, kFlyingWordCount> texts;
    RewardGame game;
};

TEST_F(RewardGameTest, AShotCostsFiveOnlyWhileTheScoreStaysAboveZero) {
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
    const struct { int32_t before, after; } cases[] = {{20, 5}, {15, 15}, {16, 1}};
    for (const auto& c : cases) {
        game.hits = 3;
        game.score = c.before;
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
    EXPECT_TRUE(game.projectileReady);
    EXPECT_EQ(game.projectileRect.bottom, 239);
}

TEST_F(RewardGameTest, ASecondHitOnAWordPlaysNoAndChangesNothing) {
    ShootWord(false);
    ASSERT_EQ(game.hits, 1);
    const int32_t score = game.score;
    game.Fire();
    game.score = score;
    // The same word again, still carrying its first hit.
    WordFlight& f = game.flights[0];
    const Rect p = game.projectileRect;
    f.wordRect = {p.left, p.top - 30, p.right, p.top - 5};
    f.dx = -2;
    StepNow();
    EXPECT_EQ(game.hits, 1);
    EXPECT_EQ(game.score, score);
    EXPECT_EQ(Played(rewardcue::kNo), 1);
    EXPECT_EQ(Played(rewardcue::kGood), 1);
    EXPECT_EQ(f.dx, -7);
    EXPECT_TRUE(game.projectileReady);
}

TEST_F(RewardGameTest, TheLauncherFollowsThePointerWithinTheClientAreaOnly) {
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
    EXPECT_EQ(game.launcherRect, (Rect{181, 239, 264, 273}));

    // A flying pencil does not follow.
    game.Fire();
    const Rect flying = game.projectileRect;
    clock.Advance(kRewardStepMs);
    game.MouseMove(1850, 250);
    EXPECT_EQ(game.projectileRect.left, flying.left);
}

TEST_F(RewardGameTest, PointerMovesKeepTheTimersPace) {
    game.Fire();
    const int32_t top = game.projectileRect.top;
    game.MouseDown(150, 250);
    for (int x = 151; x < 160; ++x) {
        game.MouseMove(x, 250);
    }
    game.Step();
    EXPECT_EQ(game.projectileRect.top, top - 6);
    clock.Advance(24);
    game.Step();
    EXPECT_EQ(game.projectileRect.top, top - 6);
    clock.Advance(1);
    game.Step();
    EXPECT_EQ(game.projectileRect.top, top - 12);

    // The tick counter wraps harmlessly.
    clock.SetTickCount(0xFFFFFFF0u);
    game.lastStepTick = 0xFFFFFFF0u;
    clock.Advance(kRewardStepMs);
    game.Step();
    EXPECT_EQ(game.projectileRect.top, top - 18);
}

TEST_F(RewardGameTest, TheTableIsMadeOnlyWhenTheScoreReachesTheSeventh) {
    for (int32_t threshold : {506, 505}) {
        SCOPED_TRACE(threshold);
        RewardGame other(random, sound, clock);
        ASSERT_TRUE(other.Start(test::NumberedWords(30), Layout(), threshold, nullptr, {}));
        clock.Advance(kRewardStepMs);
        other.hits = 9;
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
        f.wordRect = {other.projectileRect.left, 0, other.projectileRect.right,
                      other.projectileRect.top};
        other.Step();
        EXPECT_TRUE(other.Over());
        EXPECT_EQ(other.score, 505);
        EXPECT_EQ(other.madeHighScores, threshold == 505);
    }
}

TEST_F(RewardGameTest, ACorrectedWordsMisspellingIsNotOfferedAgain) {
    // Every game word counts as corrected, also "word1" inside "word12".
    for (int i = 1; i <= kGameWordCount; ++i) {
        game.correctedWords += (i > 1 ? ", " : "") + game.words.wordList[game.gameWords[i]];
    }
    for (int n = 0; n < 200; ++n) {
        WordFlight& f = game.flights[n % kFlyingWordCount];
        f.Respawn();
        ASSERT_TRUE(f.showsCorrect);
        EXPECT_EQ(game.shownText[f.index], f.correctText);
    }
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
        EXPECT_EQ(f.slot, 1);
        EXPECT_EQ(f.correctText, "same");
        f.Respawn();
        EXPECT_EQ(f.slot, 1);
    }
}

TEST_F(RewardGameTest, WordsWaitOutsideThenCrossAndComeBack) {
    WordFlight& f = game.flights[0];
    f.Respawn();
    const int wait = -f.delay;
    EXPECT_LE(wait, 90);
    EXPECT_TRUE(f.wordRect.right == 0 || f.wordRect.left == 364);
    EXPECT_TRUE(f.wordRect.right == 0 ? f.dx >= 2 && f.dx <= 4 : f.dx <= -2 && f.dx >= -4);
    EXPECT_FALSE(f.wasHit);
    const Rect start = f.wordRect;
    for (int i = 0; i < wait; ++i) {
        f.Step();
    }
    EXPECT_EQ(f.wordRect, start);
    f.Step();
    EXPECT_EQ(f.wordRect.left, start.left + f.dx);
    // Across and out: then a new word from one side or the other.
    for (int i = 0; i < 400 && f.delay >= 0; ++i) {
        f.Step();
    }
    EXPECT_LT(f.delay, 0);
}

}  // namespace
}  // namespace ink
