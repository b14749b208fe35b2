#include "platform/ui/ScriptedTimers.h"

namespace ink {

bool ScriptedTimers::Fire(TimerClient& client, int id) {
    if (!IsRunning(client, id)) {
        return false;
    }
    Deliver(client, id);
    return true;
}

void ScriptedTimers::FireAll() {
    // A tick may stop or start timers; take the list as it is now.
    const std::vector<Running> running = RunningTimers();
    for (const Running& r : running) {
        Deliver(*r.client, r.id);
    }
}

}  // namespace ink
