#pragma once

#include <cstdint>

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

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalTime Now() const = 0;
    // Milliseconds on a 32-bit counter that wraps; only differences matter.
    virtual uint32_t TickCount() const = 0;
    // Whole seconds since 1970, for seeding the random numbers.
    virtual int64_t SecondsSinceEpoch() const = 0;
};

}  // namespace ink
