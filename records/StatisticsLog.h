#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/Categories.h"
#include "game/GameState.h"
#include "platform/FileLookup.h"
#include "platform/FileStore.h"
#include "platform/LocalTime.h"
#include "platform/Messages.h"

namespace ink {

// The log a teacher or parent reads: "stats\" + user ID + ".txt" in the
// program folder, one record appended each time a story is left.
std::string StatisticsLogName(std::string_view userId);

// The story's title in its caption: the text before the first colon.
std::string StoryTitle(std::string_view caption);

// One record, CR LF line ends: an empty line, "Started: ", story, level,
// counts per category, hints, wrong buttons, "Ended at ", and an empty line,
// so two empty lines part consecutive records.
std::string StatisticsRecordText(const GameState& state, std::string_view storyCaption,
                                 const LocalTime& ended);

// Appends a record for the game state to the user's log; does nothing when
// no user ID is set. The "stats" folder is made when missing and the log
// when it does not exist; nothing already in it changes. On success the next
// game is timed from `now`; on failure "Unable to save :stats:<ID>.txt file."
// is shown and the record is dropped.
bool AppendStatisticsRecord(GameState& state, std::string_view storyCaption, const LocalTime& now,
                            const FileLookup& files, FileStore& store, MessageService& messages);

// The log as the teachers' report reads it back.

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
    int level = -1;     // a level's number (kLevels), -1 not named
    int errors = 0;
    int corrected = 0;
    std::array<CategoryCount, kCategoryCount> categories{};  // in the order of kCategories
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

}  // namespace ink
