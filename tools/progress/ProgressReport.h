#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "records/StatisticsLog.h"

namespace ink::progress {

// The error categories in the order the log lists them, by their log labels.
inline constexpr int kCategories = static_cast<int>(kCategoryCount);
inline constexpr std::array<const char*, kCategories> kCategoryLabels = [] {
    std::array<const char*, kCategories> labels{};
    for (int c = 0; c < kCategories; ++c) {
        labels[size_t(c)] = ::ink::kCategories[size_t(c)].logLabel;
    }
    return labels;
}();

// One child's log: the user ID is the file's name without ".txt".
struct ChildLog {
    std::string userId;  // UTF-8
    std::string fileName;
    StatsLogContents log;  // records in the order they were played
};

struct ClassLogs {
    std::vector<ChildLog> children;   // by user ID
    std::vector<std::string> errors;  // files that could not be read at all
};

// Reads every "*.txt" log of the folder (any letter case).
ClassLogs ReadClassLogs(const std::filesystem::path& folder);

// A child's stories as played: records where nothing was played (no
// correction, no hint, no button, no minute: the record a level change or
// the restart after the reward game writes for the story it leaves) are left
// out, and a saved game's record is joined with the record of its
// continuation, which carries the saved counts on: the next record of the
// same story at the same level whose every count is at least as high.
struct PlayedStory {
    StatsRecord record;  // the last sitting's counts, the first's start
    int sittings = 1;
    int minutes = 0;  // of every sitting
};
struct PlayedStories {
    std::vector<PlayedStory> stories;  // in the order they were played
    int nothingPlayed = 0;             // records left out
    int joined = 0;                    // records joined to an earlier one
};
PlayedStories CombinePlays(const std::vector<StatsRecord>& records);

// How a child does with one kind of error lately: the stories counted are the
// last kRecentStories that had errors of that kind.
inline constexpr int kRecentStories = 10;
struct CategorySummary {
    int64_t fixed = 0;  // corrected, at most the total of each story
    int64_t total = 0;
    int stories = 0;
    // Under two thirds corrected.
    bool NeedsHelp() const { return total > 0 && fixed * 3 < total * 2; }
    int Percent() const { return total > 0 ? int((fixed * 100 + total / 2) / total) : 0; }
};
CategorySummary Summarize(const std::vector<StatsRecord>& records, int category);
CategorySummary Summarize(const PlayedStories& played, int category);

// "1 child", "2 children": a count with its noun in good English.
std::string CountOf(int64_t count, const char* one, const char* many);

// One self-contained page: the class summary, the problems found in the
// logs, and a section per child with a table of its stories as played and a
// chart per kind of error over those stories in order (inline SVG, no
// scripts, nothing fetched).
std::string RenderProgressReport(const ClassLogs& logs);

}  // namespace ink::progress
