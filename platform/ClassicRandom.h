#pragma once

#include <cstdint>

#include "platform/RandomService.h"

namespace ink {

// The old runtime's linear congruential generator. glibc's rand() has a wider
// range and another sequence, so the game gets this one instead.
class ClassicRandom : public RandomService {
public:
    void Seed(uint32_t seed) override { state_ = seed; }
    int Next() override;

    uint32_t State() const { return state_; }

private:
    uint32_t state_ = 1;  // the runtime's state before any seeding
};

}  // namespace ink
