#pragma once

#include <cstdint>

// The one source of random draws of the program.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform integer r with 0 <= r < bound; bound is at least 1.
    virtual int64_t nextInt(int64_t bound) = 0;
    // A uniform real in [0, 1).
    virtual double nextDouble() = 0;
};
