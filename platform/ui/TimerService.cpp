/*
 * Keeps the list of running timers and passes a tick on only while its timer is in that list; the
 * real timers belong to a derived class, reached through StartTimer and StopTimer. Clients hold
 * links back to the services that run timers for them, so whichever side is destroyed first can
 * unhook itself from the other.
 */
#include "platform/ui/TimerService.h"

#include <algorithm>

namespace ink {

TimerClient::~TimerClient() {
    // Stopping changes services_; work on a copy.
    const std::vector<TimerService*> services = services_;
    for (TimerService* service : services) {
        service->StopAll(*this);
    }
}

TimerService::~TimerService() {
    // Derived timers are gone by now; only the clients' links remain.
    for (const Running& r : running_) {
        std::erase(r.client->services_, this);
    }
}

void TimerService::Start(TimerClient& client, int id, int periodMs) {
    if (IsRunning(client, id)) {
        // A restart goes through Stop, so the derived timer ends and a client and id never have
        // two entries.
        Stop(client, id);
    }
    running_.push_back({&client, id, periodMs});
    if (std::find(client.services_.begin(), client.services_.end(), this) ==
        client.services_.end()) {
        client.services_.push_back(this);
    }
    StartTimer(client, id, periodMs);
}

void TimerService::Stop(TimerClient& client, int id) {
    auto it = std::find_if(running_.begin(), running_.end(),
                           [&](const Running& r) { return r.client == &client && r.id == id; });
    if (it == running_.end()) {
        return;
    }
    // The entry goes before the real timer stops, so a tick arriving late finds nothing in Deliver
    // and is dropped.
    running_.erase(it);
    StopTimer(client, id);
    Detach(client);
}

void TimerService::StopAll(TimerClient& client) {
    // Stop erases from running_, which would invalidate a loop over it, so the ids are collected
    // first.
    std::vector<int> ids;
    for (const Running& r : running_) {
        if (r.client == &client) {
            ids.push_back(r.id);
        }
    }
    for (int id : ids) {
        Stop(client, id);
    }
    Detach(client);
}

void TimerService::Detach(TimerClient& client) {
    // With timers 1 and 2 running, stopping 1 keeps the client's link and stopping 2 removes it.
    const bool stillUsed = std::any_of(running_.begin(), running_.end(),
                                       [&](const Running& r) { return r.client == &client; });
    if (!stillUsed) {
        std::erase(client.services_, this);
    }
}

bool TimerService::IsRunning(const TimerClient& client, int id) const {
    return std::any_of(running_.begin(), running_.end(),
                       [&](const Running& r) { return r.client == &client && r.id == id; });
}

int TimerService::Period(const TimerClient& client, int id) const {
    for (const Running& r : running_) {
        if (r.client == &client && r.id == id) {
            return r.periodMs;
        }
    }
    return 0;
}

void TimerService::Deliver(TimerClient& client, int id) {
    if (IsRunning(client, id)) {
        client.OnTimer(id);
    }
}

}  // namespace ink
