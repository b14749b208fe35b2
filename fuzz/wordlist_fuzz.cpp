// The reward game's word list reader, fed any bytes, and a game over what it
// reads: ten words drawn, the five words flying, hit and coming back.

#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "platform/ClassicRandom.h"
#include "platform/FixedClock.h"
#include "platform/RecordingSound.h"
#include "platform/TextFile.h"
#include "reward/RewardGame.h"

namespace {

// The right end is checked in both cases, the left only when asked; the empty test comes first
// because back() and front() need a character.
bool Trimmed(const std::string& s, bool left) {
    return s.empty() || (!ink::IsCSpace(s.back()) && (!left || !ink::IsCSpace(s.front())));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    ink::TextFileReader reader(bytes);
    ink::WordList list = ink::ReadWordList(reader);
    FUZZ_CHECK(list.wordList.size() == list.misspellings.size());
    for (size_t i = 0; i < list.Size(); ++i) {
        FUZZ_CHECK(Trimmed(list.wordList[i], false));
        // Misspellings must be trimmed at both ends, while a correct word may keep leading blanks.
        FUZZ_CHECK(Trimmed(list.misspellings[i], true));
        FUZZ_CHECK(list.wordList[i].find('\n') == std::string::npos);
    }

    ink::ClassicRandom random;
    ink::RecordingSound sound;
    ink::FixedClock clock;
    // Time comes from the input's length, so a replayed input starts at the same clock.
    clock.SetSecondsSinceEpoch(size);
    ink::RewardGame game(random, sound, clock);
    ink::RewardLayout layout;
    layout.clientWidth = 364;
    layout.launcher = {141, 239, 224, 273};
    layout.projectile = {177, 177, 188, 238};
    for (int i = 0; i < ink::kFlyingWordCount; ++i) {
        layout.words[i] = {6, 31 + 26 * i, 99, 54 + 26 * i};
    }
    // Counted now, because the list is moved into the game on the next line.
    const size_t entries = list.Size();
    const bool started = game.Start(std::move(list), layout, 0, nullptr, {});
    FUZZ_CHECK(started == (entries >= ink::kWordsNeeded));
    if (!started) {
        return 0;
    }
    // Draws are numbered from 1. No draw may be entry 0 or 1, and no two may be equal or
    // neighbours: once 5 is drawn, 4, 5 and 6 are all ruled out.
    for (int i = 1; i <= ink::kGameWordCount; ++i) {
        FUZZ_CHECK(game.gameWords[i] >= 2 && static_cast<size_t>(game.gameWords[i]) < entries);
        for (int j = 1; j < i; ++j) {
            const int d = game.gameWords[i] - game.gameWords[j];
            FUZZ_CHECK(d > 1 || d < -1);
        }
    }
    // Hits straight away, then respawns with corrected words about.
    for (int round = 0; round < 40 && !game.Over(); ++round) {
        game.Fire();
        ink::WordFlight& f = game.flights[round % ink::kFlyingWordCount];
        // With no delay left, the word is laid over the projectile's full width, its bottom edge
        // on the projectile's top, so the shot needn't wait for it to fly there.
        f.delay = 0;
        f.wordRect = {game.projectileRect.left, 0, game.projectileRect.right,
                      game.projectileRect.top};
        clock.Advance(ink::kRewardStepMs);
        game.Step();
        // Every flight respawns, not just the one aimed at, and its slot must stay a valid index
        // into gameWords.
        for (ink::WordFlight& w : game.flights) {
            w.Respawn();
            FUZZ_CHECK(w.slot >= 1 && w.slot <= ink::kGameWordCount);
        }
    }
    FUZZ_CHECK(game.hits <= ink::kCorrectionsToWin);
    return 0;
}
