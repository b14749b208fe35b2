#pragma once

#include <cstdio>
#include <cstdlib>

// A property every input must keep. Unlike assert it also holds in release
// builds, and the abort makes libFuzzer save the input.
#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (false)
