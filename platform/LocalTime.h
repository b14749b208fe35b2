/*
 * Holds a date and time of day as plain comparable numbers, zero until filled.
 */
#pragma once

namespace ink {

struct LocalTime {
    int year = 0;
    int month = 0;  // 1 to 12
    int day = 0;
    int hour = 0;  // 0 to 23
    int minute = 0;
    int second = 0;
    bool operator==(const LocalTime&) const = default;
};

}  // namespace ink
