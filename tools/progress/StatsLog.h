#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/Categories.h"

namespace ink::progress {

// The error categories in the order the log lists them, by their log labels.
inline constexpr int kCategories = static_cast<int>(::ink::kCategories.size());
inline constexpr std::array<const char*, kCategories> kCategoryLabels = [] {
    std::array<const char*, kCategories> labels{};
    for (int c = 0; c < kCategories; ++c) {
        labels[size_t(c)] = ::ink::kCategories[size_t(c)].logLabel;
    }
    return labels;
}();

struct CategoryCount {
    int fixed = 0;
    int total = 0;
};

// One story as a statistics log records it.
struct StatsRecord {
    int line = 0;  // of its "Started:" line, from 1
    int year = 0, month = 0, day = 0;
    int startHour = 0, startMinute = 0;
    int endHour = 0, endMinute = 0;
    std::string story;  // UTF-8
    int level = -1;     // 0 Beginning, 1 Intermediate, 2 Advanced, -1 not named
    int errors = 0;
    int corrected = 0;
    std::array<CategoryCount, kCategories> categories{};
    int hints = 0;
    int incorrectButtons = 0;

    // The log keeps no end date: a story that ends before its start time of
    // day went on past midnight.
    int Minutes() const;
    // Days since 1970-01-01, for ordering and charts.
    int DayNumber() const;
};

struct LogProblem {
    int line = 0;
    std::string what;
};

struct StatsLogContents {
    std::vector<StatsRecord> records;
    std::vector<LogProblem> problems;
};

// Reads a log of any bytes: a record that is malformed or cut short is
// reported with its line and left out, and reading goes on with the next.
StatsLogContents ReadStatsLog(std::string_view bytes);

const char* LevelName(int level);

}  // namespace ink::progress
