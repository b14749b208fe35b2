#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/GameState.h"
#include "platform/LocalTime.h"
#include "records/StatisticsLog.h"

namespace ink::progress {

// A story left as `record` says: the game state at its end, the story
// window's caption and the time it was left.
struct PlayedGame {
    GameState state;
    std::string caption;
    LocalTime ended;
};
PlayedGame GameOfRecord(const StatsRecord& record);
// The record the game's own writer writes for it.
std::string GameRecordText(const StatsRecord& record);

// A class's logs as the game's writer writes them, made up from a seed: every child
// plays one to three stories each school day (Monday to Friday) from
// 1 September 2026, with a skill of its own in each kind of error.
struct GeneratedChild {
    std::string userId;
    std::string log;
    std::vector<StatsRecord> records;
};
std::vector<GeneratedChild> GenerateClass(int children, int schoolDays, uint32_t seed);

}  // namespace ink::progress
