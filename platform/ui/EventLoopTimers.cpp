#include "platform/ui/EventLoopTimers.h"

#include <QTimer>

namespace ink {

EventLoopTimers::EventLoopTimers() = default;

EventLoopTimers::~EventLoopTimers() {
    for (auto& [key, timer] : timers_) {
        delete timer;
    }
}

void EventLoopTimers::StartTimer(TimerClient& client, int id, int periodMs) {
    auto* timer = new QTimer;
    // The reward game steps every 25 ms; coarse timers would stretch that.
    timer->setTimerType(periodMs < 100 ? Qt::PreciseTimer : Qt::CoarseTimer);
    timer->setInterval(periodMs);
    QObject::connect(timer, &QTimer::timeout, [this, &client, id] { Deliver(client, id); });
    timers_[{&client, id}] = timer;
    timer->start();
}

void EventLoopTimers::StopTimer(TimerClient& client, int id) {
    auto it = timers_.find({&client, id});
    if (it == timers_.end()) {
        return;
    }
    // The tick being delivered may be the one that stops its own timer.
    it->second->stop();
    it->second->deleteLater();
    timers_.erase(it);
}

}  // namespace ink
