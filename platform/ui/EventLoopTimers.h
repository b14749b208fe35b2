/*
 * Runs each client's timer as a QTimer, keyed by client and id, and passes its timeouts to
 * Deliver.
 */
#pragma once

#include <QObject>
#include <map>
#include <memory>
#include <utility>

#include "platform/ui/TimerService.h"

class QTimer;

namespace ink {

// Timers of the Qt event loop.
class EventLoopTimers : public TimerService {
public:
    EventLoopTimers();
    ~EventLoopTimers() override;

protected:
    void StartTimer(TimerClient& client, int id, int periodMs) override;
    void StopTimer(TimerClient& client, int id) override;

private:
    // These timers have no Qt parent, so the destructor deletes those left.
    std::map<std::pair<TimerClient*, int>, QTimer*> timers_;
};

}  // namespace ink
