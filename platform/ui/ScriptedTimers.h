#pragma once

#include "platform/ui/TimerService.h"

namespace ink {

// For tests: timers that tick only when the test says so.
class ScriptedTimers : public TimerService {
public:
    // Returns false when the timer does not run.
    bool Fire(TimerClient& client, int id);
    // One tick for every running timer, in the order they were started.
    void FireAll();
    int RunningCount() const { return static_cast<int>(RunningTimers().size()); }

protected:
    void StartTimer(TimerClient&, int, int) override {}
    void StopTimer(TimerClient&, int) override {}
};

}  // namespace ink
