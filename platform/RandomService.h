#pragma once

#include <cstdint>

namespace ink {

// The C library's generator as the game knows it: values 0 to 32767.
class RandomService {
public:
    static constexpr int kMax = 32767;

    virtual ~RandomService() = default;
    virtual void Seed(uint32_t seed) = 0;
    virtual int Next() = 0;
};

}  // namespace ink
