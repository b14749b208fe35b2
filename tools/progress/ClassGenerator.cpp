/*
 * Turns statistics records into finished games and their log text, and makes up whole classes of
 * such records from a seed. GenerateClass walks the school days of each child, fills a StatsRecord
 * per story and passes it through GameRecordText, which rebuilds the game with GameOfRecord and
 * has StatisticsRecordText write it. A child thus holds the same stories twice, as log text and as
 * records, in the same order. One random engine serves all children, so a draw added or moved
 * changes whatever is drawn after it.
 */
#include "tools/progress/ClassGenerator.h"

#include <cstdio>
#include <random>

namespace ink::progress {
namespace {

// The civil date of a day number (days since 1970-01-01).
void CivilDate(int days, int* year, int* month, int* day) {
    // Counts from 1 March of year 0, which puts the leap day at the end of a year. Day 0 becomes
    // 719468: era 4, day 135080 of the era, year 369 of it, day 306 of that year, month index 10,
    // hence 1 January 1970. January and February belong to the year before in this count, so they
    // add one.
    days += 719468;
    // Division truncates towards zero; the shift for negative days makes it round down instead.
    const int era = (days >= 0 ? days : days - 146096) / 146097;
    const int doe = days - era * 146097;
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    *day = doy - (153 * mp + 2) / 5 + 1;
    *month = mp < 10 ? mp + 3 : mp - 9;
    *year = yoe + era * 400 + (*month <= 2 ? 1 : 0);
}

// GenerateClass picks a title with uniform(0, 7), so that range must follow the length of this
// list.
constexpr const char* kStories[] = {
    "Max and the Muddy Puddle", "The Lighthouse Cat",
    "Saturday at the Market",   "The Class Trip to the Farm",
    "The Sports Day Race",      "The Night of the Storm",
    "Rocket to the Red Planet", "The Case of the Missing Robot",
};

}  // namespace

PlayedGame GameOfRecord(const StatsRecord& r) {
    PlayedGame game;
    GameState& s = game.state;
    s.level = r.level;
    s.totalErrors = r.errors;
    s.errorsRemaining = r.errors - r.corrected;
    for (size_t c = 0; c < kCategoryCount; ++c) {
        s.fixed[c] = r.categories[c].fixed;
        s.total[c] = r.categories[c].total;
    }
    s.hintsTaken = r.hints;
    s.incorrectButtons = r.incorrectButtons;
    s.gameStartTime = {r.year, r.month, r.day, r.startHour, r.startMinute, 0};
    s.gameStartTimeSet = true;
    // The window's caption, as the log's title is cut from it.
    game.caption = r.story + ": " + std::to_string(r.errors - r.corrected) + " Errors";
    game.ended = {r.year, r.month, r.day, r.endHour, r.endMinute, 0};
    return game;
}

std::string GameRecordText(const StatsRecord& record) {
    const PlayedGame game = GameOfRecord(record);
    return StatisticsRecordText(game.state, game.caption, game.ended);
}

// The standard fixes the engine's sequence but not how uniform_int_distribution uses it, so one
// seed can give different classes with different standard libraries.
std::vector<GeneratedChild> GenerateClass(int children, int schoolDays, uint32_t seed) {
    std::mt19937 random(seed);
    auto uniform = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    int firstDay = 0;
    {
        StatsRecord start;
        start.year = 2026;
        start.month = 9;
        start.day = 1;
        firstDay = start.DayNumber();
    }
    std::vector<GeneratedChild> klass;
    for (int child = 0; child < children; ++child) {
        GeneratedChild g;
        char id[16];
        std::snprintf(id, sizeof id, "child%02d", child + 1);
        g.userId = id;
        std::array<int, kCategoryCount> skill{};  // percent chance to correct an error
        for (int& s : skill) {
            s = uniform(35, 98);
        }
        int day = firstDay;
        // The day moves on at weekends too, but only school days count as played.
        for (int played = 0; played < schoolDays; ++day) {
            // 1970-01-01 was a Thursday: day % 7 == 2 is Saturday, 3 Sunday.
            const int weekday = ((day % 7) + 7) % 7;
            if (weekday == 2 || weekday == 3) {
                continue;
            }
            ++played;
            int minuteOfDay = uniform(8 * 60, 10 * 60);
            const int stories = uniform(1, 3);
            for (int n = 0; n < stories; ++n) {
                StatsRecord r;
                CivilDate(day, &r.year, &r.month, &r.day);
                r.startHour = minuteOfDay / 60;
                r.startMinute = minuteOfDay % 60;
                r.story = kStories[uniform(0, 7)];
                r.level = kLevels[size_t(uniform(0, int(kLevels.size()) - 1))].number;
                for (size_t c = 0; c < kCategoryCount; ++c) {
                    const int total = uniform(0, 4);
                    int fixed = 0;
                    for (int e = 0; e < total; ++e) {
                        // A skill of 70 succeeds on draws 1 to 70 of 100.
                        fixed += uniform(1, 100) <= skill[c] ? 1 : 0;
                    }
                    r.categories[c] = {fixed, total};
                    r.errors += total;
                    r.corrected += fixed;
                }
                r.hints = uniform(0, 5);
                r.incorrectButtons = uniform(0, 8);
                // The latest possible end is 600 + 3 * 40 + 2 * 30 = 780 minutes, or 13:00, so a
                // story cannot run past midnight.
                minuteOfDay += uniform(4, 40);
                r.endHour = (minuteOfDay / 60) % 24;
                r.endMinute = minuteOfDay % 60;
                minuteOfDay += uniform(1, 30);
                g.log += GameRecordText(r);
                g.records.push_back(r);
            }
        }
        klass.push_back(std::move(g));
    }
    return klass;
}

}  // namespace ink::progress
