#pragma once

#include <array>
#include <string>

#include "platform/Geometry.h"
#include "platform/RandomService.h"
#include "reward/WordList.h"

namespace ink {

inline constexpr int kFlyingWordCount = 5;

// Face colours of a word window.
inline constexpr Rgb kWordFace = kFaceColour;
inline constexpr Rgb kCorrectedFace{0, 255, 0};
inline constexpr Rgb kWrongShotFace{255, 0, 0};

// The tables the five flying words share with their game.
struct WordTables {
    const WordList* words = nullptr;
    const GameWords* gameWords = nullptr;
    // What each word shows now, numbered 1 to 5; entry 0 is unused.
    std::array<std::string, kFlyingWordCount + 1>* shownText = nullptr;
    // Which of the game's words, slots 1 to 10, have been corrected; entry 0
    // is unused. Kept per word, not found in the corrected words' text: the
    // list repeats words and nests them ("other" in "mother").
    const std::array<bool, kGameWordCount + 1>* corrected = nullptr;
};

// What a flying word does to its window. Every move repaints at once.
class WordWindow {
public:
    virtual ~WordWindow() = default;
    virtual void MoveWord(const Rect& rect, bool toTop) = 0;
    virtual void ShowWord() = 0;
    virtual void SetWordText(const std::string& text) = 0;
    virtual void SetWordFace(Rgb face) = 0;
};

// One of the five words that fly across the game: it waits outside, flies
// across at 2 to 4 pixels a step, leaves on the far side and comes back with
// a new word; a hit colours it and sends it off at 7 pixels a step.
class WordFlight {
public:
    // Takes the window's place (client coordinates) and the shared tables,
    // then Respawn. The window may be null.
    void Init(int windowIndex, const Rect& rect, int width, const WordTables& tables,
              RandomService& random, WordWindow* window);
    void Respawn();
    void Step();
    // Whether the hit counts; `wasCorrect` tells whether it showed the
    // correct spelling.
    bool Hit(bool& wasCorrect);

    int index = 0;
    Rect wordRect;
    int clientWidth = 0;
    int dx = 0;
    int delay = 0;
    bool showsCorrect = false;
    int slot = 0;
    std::string correctText;
    std::string misspelledText;
    bool wasHit = false;
    bool shown = false;
    Rgb faceColor = kWordFace;

private:
    bool Clashes(int candidate) const;
    void SetFace(Rgb face);

    WordTables tables_;
    RandomService* random_ = nullptr;
    WordWindow* window_ = nullptr;
};

}  // namespace ink
