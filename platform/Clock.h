#pragma once

#include <cstdint>

#include "platform/LocalTime.h"

namespace ink {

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
