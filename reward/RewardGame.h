#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/Clock.h"
#include "platform/Geometry.h"
#include "platform/RandomService.h"
#include "platform/SoundCues.h"
#include "platform/SoundService.h"
#include "reward/WordFlight.h"
#include "reward/WordList.h"

namespace ink {

inline constexpr int kRewardTimerId = 1;
inline constexpr int kRewardStepMs = 25;
// A step may come this much before its beat: the timer and the
// whole-millisecond tick counter jitter around the period.
inline constexpr int kStepEarlyMs = 5;
inline constexpr int kProjectileSpeed = 6;
inline constexpr int kShotCost = 5;
inline constexpr int kCorrectionsToWin = 10;

// The game's beat on the millisecond tick counter: one step every
// kRewardStepMs, whether the timer or pointer moves ask, so moving the mouse
// never runs the game faster. A step may come up to kStepEarlyMs before its
// beat (the timer and the whole-millisecond counter jitter around the
// period); a late one keeps the beat, so the next comes sooner; but never is
// more than one step owed. Differences are taken modulo 2^32, so the
// counter's wrap is harmless.
class StepPace {
public:
    explicit StepPace(uint32_t now) : due_(now + kRewardStepMs) {}
    // Whether a step is due now; if so, it is taken.
    bool TakeStep(uint32_t now);
    uint32_t Due() const { return due_; }

private:
    uint32_t due_;
};

// What the game does to its dialog's windows. Moves never resize.
class RewardView {
public:
    virtual ~RewardView() = default;
    // Keeps the stacking order and repaints at once.
    virtual void MoveLauncher(const Rect& rect) = 0;
    // `toBottom` puts the projectile under the word windows; without
    // `repaintNow` it is only invalidated.
    virtual void MoveProjectile(const Rect& rect, bool toBottom, bool repaintNow) = 0;
    virtual void InvalidateProjectile() = 0;
    virtual void ShowScore(int32_t score) = 0;
    // Slots 1 to 10, slot 1 rightmost.
    virtual void HideScoreSlot(int slot) = 0;
    virtual void ShowCorrectedWords(const std::string& text) = 0;
    // The tenth correction: the step stops here and the game ends.
    virtual void GameWon() = 0;
};

// Where the dialog's windows are when the game starts, in client coordinates.
struct RewardLayout {
    int clientWidth = 0;
    Rect launcher;
    Rect projectile;
    std::array<Rect, kFlyingWordCount> words;
};

// The rules of one game: the launcher and its projectile, the five flying
// words, hits and the score. The dialog feeds it clicks, pointer moves, the
// Fire! button and timer ticks, and shows what it says.
class RewardGame {
public:
    // Seeds the generator with the time, as the dialog does when it is made.
    RewardGame(RandomService& random, SoundService& sound, const Clock& clock);

    // Draws the ten words and sends the five words on their way; false, with
    // nothing drawn, when the list is too short for ten words. Windows and
    // view may be null.
    bool Start(WordList list, const RewardLayout& layout, int32_t threshold, RewardView* view,
               const std::array<WordWindow*, kFlyingWordCount>& windows);

    void Fire();
    // One game step when the pace says one is due.
    void Step();
    void MouseDown(int x, int y);
    void MouseMove(int x, int y);
    // Left (-1) or Right (+1): one step of the launcher a key press; a held
    // key repeats its presses.
    void StepLauncher(int direction);
    static constexpr int32_t kLauncherKeyStep = 8;

    // The score as control 1005 shows it.
    std::string ScoreText() const { return std::to_string(score); }
    bool Over() const { return over_; }

    int32_t score = 0;
    int32_t hits = 0;
    int32_t highScoreThreshold = 0;
    bool madeHighScores = false;
    bool projectileReady = true;
    bool dragging = false;
    int lastMouseX = 0;
    int lastMouseY = 0;
    Rect launcherRect;
    Rect projectileRect;
    int clientWidth = 0;
    StepPace pace;
    bool soundsOn = false;

    WordList words;
    GameWords gameWords{};
    std::array<std::string, kFlyingWordCount + 1> shownText;
    // Control 1003: the words corrected so far.
    std::string correctedWords;
    // The game's words corrected so far, by slot.
    std::array<bool, kGameWordCount + 1> correctedSlots{};
    std::array<WordFlight, kFlyingWordCount> flights;

private:
    void PlaceProjectile();
    // Moves the launcher dx to the left within the client area, the pencil
    // with it while it rests there.
    void ShiftLauncher(int64_t dx);
    void HitWord(WordFlight& word);
    void Play(const char* cue);

    RandomService& random_;
    SoundService& sound_;
    const Clock& clock_;
    RewardView* view_ = nullptr;
    bool over_ = false;
};

// Whether two rectangles overlap with a non-empty intersection.
bool Intersects(const Rect& a, const Rect& b);

}  // namespace ink
