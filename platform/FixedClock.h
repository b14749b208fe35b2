#pragma once

#include "platform/Clock.h"

namespace ink {

// For tests: a clock that moves only when told.
class FixedClock : public Clock {
public:
    LocalTime Now() const override { return now_; }
    uint32_t TickCount() const override { return tick_; }
    int64_t SecondsSinceEpoch() const override { return seconds_; }

    void SetNow(const LocalTime& now) { now_ = now; }
    void SetTickCount(uint32_t tick) { tick_ = tick; }
    // Wraps as the real counter does.
    void Advance(uint32_t ms) { tick_ += ms; }
    void SetSecondsSinceEpoch(int64_t seconds) { seconds_ = seconds; }

private:
    LocalTime now_{2024, 1, 1, 12, 0, 0};
    uint32_t tick_ = 0;
    int64_t seconds_ = 0;
};

}  // namespace ink
