#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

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

// Where a category's counter shows in "Game Statistics": the value's
// control and the rows of its label and value, in dialog units.
struct DialogRow {
    int valueId;
    int labelTop;
    int valueTop;
    int labelWidth;
};

// One category of planted error. Every user of a category (the answer codes,
// the category bar, the rule pages, the counters, the error list, the saved
// game, the statistics log and dialog, the content tools) reads it from here.
struct Category {
    char digit;                   // the second character of an answer code
    const char* name;             // in running text: "vocabulary/spelling"
    const char* title;            // as a heading: "Vocabulary/Spelling"
    const char* abbreviation;     // a table's narrow column: "Voc"
    int command;                  // its button on the category bar
    const char* rulePage;         // its rules in the guide
    const char* rulesWhat;        // what the page holds, as the content checker says it
    const char* fixedName;        // its corrections, as the saved game's tool names them
    const char* totalName;        // its errors planted at the level, likewise
    ErrorListLine errorListLine;  // the line of the error list that counts it
    // Error lists older than the category end before its line: its count is
    // then 0, where a missing line of the others keeps the count as it was.
    bool zeroWithoutLine;
    size_t savedGameOrder;    // among the saved game's lines of corrections
    const char* logLabel;     // in the statistics log, before ": "
    const char* dialogLabel;  // in "Game Statistics"
    DialogRow dialogRow;
};

// In the order the statistics log, the dialog and the reports list them;
// the game state's counters are kept in this order too.
inline constexpr std::array<Category, 6> kCategories = {{
    {.digit = '1',
     .name = "capitalization",
     .title = "Capitalization",
     .abbreviation = "Cap",
     .command = cmd::kCapitalization,
     .rulePage = "1.htf",
     .rulesWhat = "the capitalization rules (the Capitals button)",
     .fixedName = "capitalizationFixed",
     .totalName = "capitalizationTotal",
     .errorListLine = kCapitalizationLine,
     .zeroWithoutLine = true,
     .savedGameOrder = 5,
     .logLabel = "Capitalization",
     .dialogLabel = "Capitalization",
     .dialogRow = {1055, 12, 12, 65}},
    {.digit = '2',
     .name = "content",
     .title = "Content",
     .abbreviation = "Con",
     .command = cmd::kContent,
     .rulePage = "2.htf",
     .rulesWhat = "the content rules (the Fix Content button and the hints for content errors)",
     .fixedName = "contentFixed",
     .totalName = "contentTotal",
     .errorListLine = kContentLine,
     .zeroWithoutLine = false,
     .savedGameOrder = 0,
     .logLabel = "Fix Content",
     .dialogLabel = "Content",
     .dialogRow = {1052, 21, 21, 65}},
    {.digit = '3',
     .name = "grammar",
     .title = "Grammar",
     .abbreviation = "Gra",
     .command = cmd::kGrammar,
     .rulePage = "3.htf",
     .rulesWhat = "the grammar rules (the Grammar button)",
     .fixedName = "grammarFixed",
     .totalName = "grammarTotal",
     .errorListLine = kGrammarLine,
     .zeroWithoutLine = false,
     .savedGameOrder = 3,
     .logLabel = "Grammar",
     .dialogLabel = "Grammar",
     .dialogRow = {1049, 31, 30, 65}},
    {.digit = '5',
     .name = "punctuation",
     .title = "Punctuation",
     .abbreviation = "Pun",
     .command = cmd::kPunctuation,
     .rulePage = "5.htf",
     .rulesWhat = "the punctuation rules (the Punctuation button)",
     .fixedName = "punctuationFixed",
     .totalName = "punctuationTotal",
     .errorListLine = kPunctuationLine,
     .zeroWithoutLine = false,
     .savedGameOrder = 1,
     .logLabel = "Punctuation",
     .dialogLabel = "Punctuation",
     .dialogRow = {1051, 40, 40, 65}},
    {.digit = '4',
     .name = "usage",
     .title = "Usage",
     .abbreviation = "Use",
     .command = cmd::kUsage,
     .rulePage = "4.htf",
     .rulesWhat = "the usage rules (the Usage button)",
     .fixedName = "usageFixed",
     .totalName = "usageTotal",
     .errorListLine = kUsageLine,
     .zeroWithoutLine = false,
     .savedGameOrder = 2,
     .logLabel = "Usage",
     .dialogLabel = "Usage ",
     .dialogRow = {1054, 49, 50, 65}},
    {.digit = '6',
     .name = "vocabulary/spelling",
     .title = "Vocabulary/Spelling",
     .abbreviation = "Voc",
     .command = cmd::kVocabulary,
     .rulePage = "6.htf",
     .rulesWhat = "the vocabulary and spelling rules (the Vocab/Spell button)",
     .fixedName = "vocabularyFixed",
     .totalName = "vocabularyTotal",
     .errorListLine = kVocabularyLine,
     .zeroWithoutLine = false,
     .savedGameOrder = 4,
     .logLabel = "Vocab/Spell",
     .dialogLabel = "Vocabulary/Spelling",
     .dialogRow = {1048, 59, 59, 72}},
}};
inline constexpr size_t kCategoryCount = kCategories.size();

// The positions in kCategories of the categories that code names.
enum CategoryIndex : size_t {
    kCapitalizationIndex = 0,
    kContentIndex,
    kGrammarIndex,
    kPunctuationIndex,
    kUsageIndex,
    kVocabularyIndex,
};

constexpr size_t IndexOf(const Category& category) {
    return static_cast<size_t>(&category - kCategories.data());
}

// The digit of an errorless field's code: not an error, but counted.
inline constexpr char kErrorlessDigit = '0';

// Content errors are the Beginning level's exception (they are left out of
// its stories) and the hint's (it opens the hint page first).
inline constexpr const Category& kContentCategory = kCategories[kContentIndex];
static_assert(kContentCategory.command == cmd::kContent);
static_assert(kCategories[kGrammarIndex].command == cmd::kGrammar &&
              kCategories[kVocabularyIndex].command == cmd::kVocabulary &&
              kCategories[kUsageIndex].command == cmd::kUsage &&
              kCategories[kPunctuationIndex].command == cmd::kPunctuation &&
              kCategories[kCapitalizationIndex].command == cmd::kCapitalization);

// The category of an answer code's digit, or null (the errorless digit too).
constexpr const Category* CategoryOfDigit(char digit) {
    for (const Category& c : kCategories) {
        if (c.digit == digit) {
            return &c;
        }
    }
    return nullptr;
}

// The category an error list's line counts, or null (the total, the
// errorless fields).
constexpr const Category* CategoryOfListLine(size_t line) {
    for (const Category& c : kCategories) {
        if (c.errorListLine == line) {
            return &c;
        }
    }
    return nullptr;
}

}  // namespace ink
