/*
 * Declares the clock that answers Clock's calls from the system's time.
 */
#pragma once

#include "platform/Clock.h"

namespace ink {

class SystemClock : public Clock {
public:
    LocalTime Now() const override;
    uint32_t TickCount() const override;
    int64_t SecondsSinceEpoch() const override;
};

}  // namespace ink
