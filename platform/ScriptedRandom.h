#pragma once

#include <deque>
#include <vector>

#include "platform/ClassicRandom.h"

namespace ink {

// For tests: hands out queued values first, then those of the real generator.
class ScriptedRandom : public RandomService {
public:
    void Seed(uint32_t seed) override {
        seeds_.push_back(seed);
        generator_.Seed(seed);
    }
    int Next() override {
        if (queued_.empty()) {
            return generator_.Next();
        }
        const int value = queued_.front();
        queued_.pop_front();
        return value;
    }

    void Queue(int value) { queued_.push_back(value); }
    const std::vector<uint32_t>& Seeds() const { return seeds_; }

private:
    ClassicRandom generator_;
    std::deque<int> queued_;
    std::vector<uint32_t> seeds_;
};

}  // namespace ink
