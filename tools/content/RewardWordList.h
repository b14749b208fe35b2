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

}  // namespace ink::content
