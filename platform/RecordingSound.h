/*
 * Keeps the Play calls in order and counts the Stop calls until Clear drops both, so a test can
 * compare them with what it expects.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/SoundService.h"

namespace ink {

// For tests: remembers what was played and in which mode.
class RecordingSound : public SoundService {
public:
    struct Played {
        std::string name;
        SoundMode mode;
        bool operator==(const Played&) const = default;
    };

    void Play(std::string_view name, SoundMode mode) override {
        // The name is copied, since the caller's view may not outlive the call.
        played_.push_back({std::string(name), mode});
    }
    void Stop() override { ++stops_; }

    const std::vector<Played>& PlayedSounds() const { return played_; }
    int Stops() const { return stops_; }
    void Clear() {
        played_.clear();
        stops_ = 0;
    }

private:
    std::vector<Played> played_;
    int stops_ = 0;
};

}  // namespace ink
