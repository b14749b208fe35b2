#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A small reader of the reward game's word list, kept apart from the checker
// so that the game's own reader can take its place when there is one.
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

// The ten words of a game are distinct entries from the third on, no two of
// them neighbours in the file, which takes 21 entries.
inline constexpr size_t kRewardEntriesNeeded = 21;

// Reads "correct, misspelling" lines up to the end of the file or the first
// empty line.
RewardWordList ReadRewardWordList(std::string_view bytes);

}  // namespace ink::content
