#pragma once

#include "platform/RandomSource.h"

#include <cstdint>
#include <random>

// Seeded once from std::random_device, so successive draws never repeat a clock-seeded sequence.
class SeededRandomSource : public RandomSource {
public:
    SeededRandomSource();
    // The same draws on every run, for checks that compare what two versions chose.
    explicit SeededRandomSource(uint64_t seed);
    int64_t nextInt(int64_t bound) override;
    double nextDouble() override;

private:
    std::mt19937_64 m_engine;
};
