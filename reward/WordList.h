#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileLookup.h"
#include "platform/RandomService.h"
#include "platform/TextFile.h"

namespace ink {

inline constexpr const char* kWordListFile = "Items\\GLF\\reward.dat";

// The ten words of a game are distinct entries from the third on, no two of
// them neighbours in the file: that takes 21 entries.
inline constexpr int kGameWordCount = 10;
inline constexpr size_t kWordsNeeded = 21;

// The reward game's word list, entry by entry in the file's order.
struct WordList {
    std::vector<std::string> wordList;      // correct spellings
    std::vector<std::string> misspellings;  // same indexes
    size_t Size() const { return wordList.size(); }
};

// One "correct, misspelling" line, its break already gone. Blanks before the
// comma go, blanks at the start of the line stay; the misspelling is trimmed
// at both ends. A line without a comma is all misspelling.
struct WordListLine {
    std::string correct;
    std::string misspelling;
    bool hasComma = false;
};
WordListLine ParseWordListLine(std::string_view line);

// Such lines, up to the end of the file or the first empty line.
WordList ReadWordList(TextFileReader& reader);
// Nothing when the file cannot be read.
[[nodiscard]] std::optional<WordList> LoadWordList(const FileLookup& files);

// 0 to n: n × r ÷ 32767 over the next generator value r, unsigned and
// truncated; n itself only when r is 32767.
int Rnd(RandomService& random, int n);

// Entry indexes of the game's words in slots 1 to 10; slot 0 is unused.
using GameWords = std::array<int, kGameWordCount + 1>;

// Draws the ten words of a game. Nothing, and no draw at all, when the list
// has fewer than kWordsNeeded entries: the draw could never finish.
[[nodiscard]] std::optional<GameWords> ChooseGameWords(size_t entries, RandomService& random);

}  // namespace ink
