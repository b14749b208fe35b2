#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "game/GameState.h"
#include "resources/CommandIds.h"

namespace ink {

// The lines of a story's error list, in the file's own order.
enum ErrorListLine : size_t {
    kTotalLine = 0,
    kUsageLine,
    kGrammarLine,
    kPunctuationLine,
    kVocabularyLine,
    kErrorlessLine,
    kContentLine,
    kCapitalizationLine,
};
inline constexpr size_t kErrorListLines = 8;

// One category of planted error. Every user of a category (the answer codes,
// the category bar, the rule pages, the counters, the error list, the
// statistics log and dialog, the content tools) reads it from here.
struct Category {
    char digit;                   // the second character of an answer code
    const char* name;             // in running text: "vocabulary/spelling"
    const char* title;            // as a heading: "Vocabulary/Spelling"
    int command;                  // its button on the category bar
    const char* rulePage;         // its rules in the guide
    int32_t GameState::*fixed;    // corrections counted
    int32_t GameState::*total;    // errors planted at the level
    ErrorListLine errorListLine;  // the line of the error list that counts it
    const char* logLabel;         // in the statistics log, before ": "
    const char* dialogLabel;      // in "Game Statistics"
};

// In the order the statistics log, the dialog and the reports list them.
inline constexpr std::array<Category, 6> kCategories = {{
    {'1', "capitalization", "Capitalization", cmd::kCapitalization, "1.htf",
     &GameState::capitalizationFixed, &GameState::capitalizationTotal, kCapitalizationLine,
     "Capitalization", "Capitalization"},
    {'2', "content", "Content", cmd::kContent, "2.htf", &GameState::contentFixed,
     &GameState::contentTotal, kContentLine, "Fix Content", "Content"},
    {'3', "grammar", "Grammar", cmd::kGrammar, "3.htf", &GameState::grammarFixed,
     &GameState::grammarTotal, kGrammarLine, "Grammar", "Grammar"},
    {'5', "punctuation", "Punctuation", cmd::kPunctuation, "5.htf", &GameState::punctuationFixed,
     &GameState::punctuationTotal, kPunctuationLine, "Punctuation", "Punctuation"},
    {'4', "usage", "Usage", cmd::kUsage, "4.htf", &GameState::usageFixed, &GameState::usageTotal,
     kUsageLine, "Usage", "Usage "},
    {'6', "vocabulary/spelling", "Vocabulary/Spelling", cmd::kVocabulary, "6.htf",
     &GameState::vocabularyFixed, &GameState::vocabularyTotal, kVocabularyLine, "Vocab/Spell",
     "Vocabulary/Spelling"},
}};

// The digit of an errorless field's code: not an error, but counted.
inline constexpr char kErrorlessDigit = '0';

// Content errors are the Beginning level's exception (they are left out of
// its stories) and the hint's (it opens the hint page first).
inline constexpr const Category& kContentCategory = kCategories[1];
static_assert(kContentCategory.command == cmd::kContent);

// The category of an answer code's digit, or null (the errorless digit too).
constexpr const Category* CategoryOfDigit(char digit) {
    for (const Category& c : kCategories) {
        if (c.digit == digit) {
            return &c;
        }
    }
    return nullptr;
}

}  // namespace ink
