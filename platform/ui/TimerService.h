#pragma once

#include <vector>

namespace ink {

class TimerService;

// A window that takes timer ticks. Its timers stop when it is destroyed.
class TimerClient {
public:
    TimerClient() = default;
    TimerClient(const TimerClient&) = delete;
    TimerClient& operator=(const TimerClient&) = delete;
    virtual ~TimerClient();

    virtual void OnTimer(int id) {}

private:
    friend class TimerService;
    std::vector<TimerService*> services_;
};

// Timers per window, each with an id and a period in milliseconds. Ticks come
// on the user-interface thread between other work, never in the middle of it.
class TimerService {
public:
    TimerService() = default;
    TimerService(const TimerService&) = delete;
    TimerService& operator=(const TimerService&) = delete;
    virtual ~TimerService();

    // Starting an id that runs already restarts it with the new period.
    void Start(TimerClient& client, int id, int periodMs);
    void Stop(TimerClient& client, int id);
    void StopAll(TimerClient& client);
    bool IsRunning(const TimerClient& client, int id) const;
    // Period of a running timer, 0 when it does not run.
    int Period(const TimerClient& client, int id) const;

protected:
    virtual void StartTimer(TimerClient& client, int id, int periodMs) = 0;
    virtual void StopTimer(TimerClient& client, int id) = 0;
    // Hands a tick to the client if its timer still runs.
    void Deliver(TimerClient& client, int id);

    struct Running {
        TimerClient* client;
        int id;
        int periodMs;
    };
    const std::vector<Running>& RunningTimers() const { return running_; }

private:
    void Detach(TimerClient& client);

    std::vector<Running> running_;
};

}  // namespace ink
