/*
 * Flies one word over and over: Respawn picks a side, speed, spelling and delay, and Step counts
 * the delay down, moves the word and respawns it once it has left the field. The flights share
 * tables through which each avoids spellings on show and misspellings already corrected. Hit
 * changes colour, text and speed but leaves the score to the caller. Init must come first, since
 * it supplies the tables and generator that Respawn uses.
 */
#include "reward/WordFlight.h"

namespace ink {

void WordFlight::Init(int windowIndex, const Rect& rect, int width, const WordTables& tables,
                      RandomService& random, WordWindow* window) {
    index = windowIndex;
    wordRect = rect;
    clientWidth = width;
    tables_ = tables;
    random_ = &random;
    window_ = window;
    Respawn();
}

void WordFlight::SetFace(Rgb face) {
    faceColor = face;
    if (window_) {
        window_->SetWordFace(face);
    }
}

bool WordFlight::Clashes(int candidate) const {
    const int entry = (*tables_.gameWords)[candidate];
    const std::string& correct = tables_.words->wordList[entry];
    const std::string& misspelled = tables_.words->misspellings[entry];
    // Includes this word's own entry, which Respawn overwrites after the choice, so a word does
    // not come straight back with the spelling it last showed.
    for (int j = 1; j <= kFlyingWordCount; ++j) {
        const std::string& shown = (*tables_.shownText)[j];
        if (showsCorrect ? shown == correct : shown == misspelled) {
            return true;
        }
    }
    // A corrected word's misspelling is not offered again.
    return !showsCorrect && (*tables_.corrected)[candidate];
}

void WordFlight::Respawn() {
    wasHit = false;
    SetFace(kWordFace);
    const int32_t w = Wrap32(wordRect.Width());
    if (Rnd(*random_, 10) < 5) {
        wordRect = {Wrap32(int64_t{0} - w), wordRect.top, 0, wordRect.bottom};
        // Rnd with 2 gives 0 or 1, and 2 just for the generator's largest value, so speeds are
        // nearly always 2 or 3.
        dx = 2 + Rnd(*random_, 2);
    } else {
        wordRect = {clientWidth, wordRect.top, Wrap32(int64_t{clientWidth} + w), wordRect.bottom};
        dx = -2 - Rnd(*random_, 2);
    }
    if (window_) {
        window_->MoveWord(wordRect, false);
    }
    showsCorrect = Rnd(*random_, 10) < 4;
    // Every slot can clash only when spellings repeat; once even the correct
    // spellings clash everywhere, the first slot is taken.
    slot = 0;
    while (true) {
        ++slot;
        if (!Clashes(slot)) {
            break;
        }
        // With all ten misspellings blocked, the search starts over from slot 1 with correct
        // spellings, which corrected words may show again.
        if (slot == kGameWordCount) {
            if (showsCorrect) {
                slot = 1;
                break;
            }
            showsCorrect = true;
            slot = 0;
        }
    }
    const int entry = (*tables_.gameWords)[slot];
    correctText = tables_.words->wordList[entry];
    misspelledText = tables_.words->misspellings[entry];
    const std::string& text = showsCorrect ? correctText : misspelledText;
    (*tables_.shownText)[index] = text;
    if (window_) {
        window_->SetWordText(text);
    }
    // Separate statements fix the order of the two draws. Draws of 12 and 30 give -42: the 42nd
    // step shows the word and the 43rd moves it.
    const int first = Rnd(*random_, 40);
    delay = -first - Rnd(*random_, 50);
}

void WordFlight::Step() {
    if (delay < 0) {
        ++delay;
        if (delay == 0) {
            shown = true;
            if (window_) {
                window_->ShowWord();
            }
        }
        return;
    }
    // Reached unshown when the very first delay was drawn as 0, which skips the countdown above.
    if (!shown) {
        shown = true;
        if (window_) {
            window_->ShowWord();
        }
    }
    wordRect.left = Wrap32(int64_t{wordRect.left} + dx);
    wordRect.right = Wrap32(int64_t{wordRect.right} + dx);
    // A fresh word has its right edge at 0 or its left edge at clientWidth. Both tests are strict,
    // so neither sends it back before it has flown.
    if (wordRect.left > clientWidth) {
        Respawn();
    }
    if (wordRect.right < 0) {
        Respawn();
    }
    if (window_) {
        window_->MoveWord(wordRect, true);
    }
}

bool WordFlight::Hit(bool& wasCorrect) {
    bool counts = false;
    if (!wasHit) {
        wasHit = true;
        wasCorrect = showsCorrect;
        if (showsCorrect) {
            SetFace(kWrongShotFace);
        } else {
            if (window_) {
                window_->SetWordText(correctText);
            }
            SetFace(kCorrectedFace);
        }
        counts = true;
    }
    // Keeps the direction, and applies to repeated hits too. Those leave wasCorrect untouched, so
    // callers must look at the result first.
    dx = dx < 0 ? -7 : 7;
    return counts;
}

}  // namespace ink
