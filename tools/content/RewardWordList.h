#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "reward/WordList.h"

// The reward game's word list as the checker sees it: the game's own reading
// of each line, with where the line stands in the file.
namespace ink::content {

struct RewardEntry {
    std::string correct;      // trailing blanks removed, leading ones kept
    std::string misspelling;  // blanks removed at both ends
    bool hasComma = false;
    int line = 0;
};

struct RewardWordList {
    std::vector<RewardEntry> entries;
    // The empty line that ends the list, and whether lines follow it that the
    // game therefore never reads.
    int endLine = 0;
    bool linesAfterEnd = false;
};

// Reads "correct, misspelling" lines up to the end of the file or the first
// empty line.
RewardWordList ReadRewardWordList(std::string_view bytes);

// An entry whose correct word an earlier entry has already (letter case
// aside), or whose correct word stands inside another entry's: the list
// should ask each word once, and never let one word be found in another.
struct RewardOverlap {
    int line = 0;       // the repeat, or the entry whose word stands inside
    int otherLine = 0;  // the first entry, or the one whose word holds it
    std::string word;
    std::string other;
    bool repeat = false;
};
std::vector<RewardOverlap> RewardOverlaps(const RewardWordList& list);

}  // namespace ink::content
