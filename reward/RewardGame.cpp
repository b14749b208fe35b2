/*
 * Runs the shooting game: Start draws the words and sets the flights going, Fire releases the
 * projectile, and Step moves projectile and words. Timer ticks and launcher moves both lead to
 * Step, where the pace decides whether anything advances. An overlap goes to HitWord, which
 * returns the projectile to the launcher, asks the flight for its verdict and settles the score
 * and the win. Once over_ is set, firing, stepping and launcher moves do nothing. The view may be
 * null, so the rules also run without windows.
 */
#include "reward/RewardGame.h"

#include <algorithm>

namespace ink {

// Strict comparisons: rectangles that merely share an edge, such as right 50 and left 50, do not
// overlap.
bool Intersects(const Rect& a, const Rect& b) {
    return std::max(a.left, b.left) < std::min(a.right, b.right) &&
           std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

bool StepPace::TakeStep(uint32_t now) {
    const int32_t late = static_cast<int32_t>(now - due_);
    if (late < -kStepEarlyMs) {
        return false;
    }
    // The next beat, unless this step is so late that the next would be
    // owed already: then it may come at once, and no more are owed.
    const uint32_t next = due_ + kRewardStepMs;
    // With due_ at 1000, a call at 994 is refused. One at 1010 is taken and leaves 1025, on the
    // beat. One at 1030 finds 1025 already past and leaves 1035, so a second call at 1030 also
    // passes, and the one after waits for 1060.
    const uint32_t soonest = now + kStepEarlyMs;
    due_ = static_cast<int32_t>(next - soonest) < 0 ? soonest : next;
    return true;
}

RewardGame::RewardGame(RandomService& random, SoundService& sound, const Clock& clock)
    : pace(clock.TickCount()), random_(random), sound_(sound), clock_(clock) {
    random_.Seed(static_cast<uint32_t>(clock.SecondsSinceEpoch()));
}

bool RewardGame::Start(WordList list, const RewardLayout& layout, int32_t threshold,
                       RewardView* view, const std::array<WordWindow*, kFlyingWordCount>& windows) {
    // Drawn before anything is stored, so a refused list leaves the words and the layout as they
    // were.
    auto drawn = ChooseGameWords(list.Size(), random_);
    if (!drawn) {
        return false;
    }
    words = std::move(list);
    gameWords = *drawn;
    view_ = view;
    highScoreThreshold = threshold;
    clientWidth = layout.clientWidth;
    correctedSlots.fill(false);
    // The flights keep these addresses of the game's own members, so a copied game's flights would
    // still read the first one's tables. The words and drawn slots must be in place by now,
    // because Init already picks a word through them.
    const WordTables tables{&words, &gameWords, &shownText, &correctedSlots};
    for (int i = 0; i < kFlyingWordCount; ++i) {
        flights[i].Init(i + 1, layout.words[i], clientWidth, tables, random_, windows[i]);
    }
    launcherRect = layout.launcher;
    projectileRect = layout.projectile;
    dragging = false;
    return true;
}

void RewardGame::Play(const char* cue) {
    if (soundsOn) {
        sound_.Play(cue, SoundMode::Asynchronous);
    }
}

void RewardGame::PlaceProjectile() {
    const int32_t w = Wrap32(projectileRect.Width());
    const int32_t h = Wrap32(projectileRect.Height());
    // The size is read above because the edges are overwritten one by one. The right edge lands 3
    // past the launcher's middle: a launcher from 100 to 140 gives 123, and a projectile 6 wide
    // then starts at 117.
    projectileRect.right =
        Wrap32(int64_t{launcherRect.left} + Wrap32(launcherRect.Width()) / 2 + 3);
    projectileRect.left = Wrap32(int64_t{projectileRect.right} - w);
    projectileRect.bottom = launcherRect.top;
    projectileRect.top = Wrap32(int64_t{projectileRect.bottom} - h);
}

void RewardGame::Fire() {
    if (over_) {
        return;
    }
    // A shot never takes the score to zero: 6 becomes 1, while 5 stays 5 and the shot is free.
    if (score - kShotCost > 0) {
        score -= kShotCost;
    }
    if (view_) {
        view_->ShowScore(score);
    }
    if (!projectileReady) {
        // A shot in flight starts again from the launcher.
        PlaceProjectile();
        if (view_) {
            view_->MoveProjectile(projectileRect, false, true);
        }
    } else {
        projectileReady = false;
    }
    Play(rewardcue::kLaunch);
}

void RewardGame::Step() {
    if (over_) {
        return;
    }
    if (!pace.TakeStep(clock_.TickCount())) {
        return;
    }
    if (!projectileReady) {
        projectileRect.top -= kProjectileSpeed;
        projectileRect.bottom -= kProjectileSpeed;
        if (projectileRect.bottom <= 0) {
            // A miss: the window stays out of sight until something moves it.
            projectileReady = true;
            PlaceProjectile();
            if (view_) {
                view_->InvalidateProjectile();
            }
        }
    }
    for (WordFlight& word : flights) {
        word.Step();
        // HitWord puts the projectile back at the launcher, so the words still to come in this
        // step are tested against that resting place, not the spot of the hit.
        if (Intersects(projectileRect, word.wordRect)) {
            HitWord(word);
            if (over_) {
                return;
            }
        }
    }
    if (!projectileReady && view_) {
        view_->MoveProjectile(projectileRect, true, true);
    }
}

void RewardGame::HitWord(WordFlight& word) {
    projectileReady = true;
    PlaceProjectile();
    if (view_) {
        view_->MoveProjectile(projectileRect, false, false);
    }
    bool wasCorrect = false;
    // A word already hit neither scores nor costs anything until it respawns; the shot is still
    // used up.
    if (!word.Hit(wasCorrect)) {
        Play(rewardcue::kNo);
        return;
    }
    if (!wasCorrect) {
        ++hits;
        // The reward grows with each correction: 10, then 20, up to 100 for the tenth, 550 in all
        // before costs.
        score += 10 * hits;
        Play(rewardcue::kGood);
        // Must come before the flight respawns, while slot still names the word that was hit;
        // Clashes reads this mark.
        correctedSlots[word.slot] = true;
        correctedWords =
            correctedWords.empty() ? word.correctText : correctedWords + ", " + word.correctText;
        if (view_) {
            view_->ShowScore(score);
            view_->HideScoreSlot(hits);
            view_->ShowCorrectedWords(correctedWords);
        }
        if (hits >= kCorrectionsToWin) {
            madeHighScores = highScoreThreshold <= score;
            // Set before GameWon, so a Fire or Step made from within that call returns at once.
            over_ = true;
            if (view_) {
                view_->GameWon();
            }
        }
        return;
    }
    // The penalty grows with the corrections made: nothing at 0 hits, 15 at 3. With 3 hits a score
    // of 20 drops to 5, but 15 stays, since the result must remain above zero.
    if (score - kShotCost * hits > 0) {
        score -= kShotCost * hits;
    }
    if (view_) {
        view_->ShowScore(score);
    }
    Play(rewardcue::kBad);
}

void RewardGame::MouseDown(int x, int y) {
    if (launcherRect.Contains(x, y)) {
        dragging = true;
        lastMouseX = x;
        lastMouseY = y;
    }
}

void RewardGame::MouseMove(int x, int y) {
    if (!dragging || over_) {
        return;
    }
    ShiftLauncher(int64_t{lastMouseX} - x);
    // Updated even when the launcher is held at an edge, so it moves again as soon as the pointer
    // turns back.
    lastMouseX = x;
    lastMouseY = y;
}

void RewardGame::StepLauncher(int direction) {
    if (over_ || direction == 0) {
        return;
    }
    ShiftLauncher(direction < 0 ? kLauncherKeyStep : -kLauncherKeyStep);
}

void RewardGame::ShiftLauncher(int64_t dx) {
    const int32_t w = Wrap32(launcherRect.Width());
    // Positive dx means left. Both edges are tested before moving and the width is kept: in a
    // field of 400, a launcher at 355 to 395 asked to go 8 right stops at 360 to 400.
    if (launcherRect.left - dx <= 0) {
        launcherRect.left = 0;
        launcherRect.right = w;
    } else if (launcherRect.right - dx >= clientWidth) {
        launcherRect.right = clientWidth;
        launcherRect.left = Wrap32(int64_t{clientWidth} - w);
    } else {
        launcherRect.left = Wrap32(launcherRect.left - dx);
        launcherRect.right = Wrap32(launcherRect.right - dx);
    }
    if (view_) {
        view_->MoveLauncher(launcherRect);
    }
    if (projectileReady) {
        PlaceProjectile();
        if (view_) {
            view_->MoveProjectile(projectileRect, false, true);
        }
    }
    // Gives the game a chance to advance during a stream of pointer moves; the pace turns down
    // calls that come too early.
    Step();
}

}  // namespace ink
