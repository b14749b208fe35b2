#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/progress/StatsLog.h"

namespace ink::progress {

// A record in the log's own form, its blank lines included.
std::string FormatRecord(const StatsRecord& record);

// A class's logs as the game writes them, made up from a seed: every child
// plays one to three stories each school day (Monday to Friday) from
// 1 September 2026, with a skill of its own in each kind of error.
struct GeneratedChild {
    std::string userId;
    std::string log;
    std::vector<StatsRecord> records;
};
std::vector<GeneratedChild> GenerateClass(int children, int schoolDays, uint32_t seed);

}  // namespace ink::progress
