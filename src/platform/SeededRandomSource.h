#pragma once

#include "platform/RandomSource.h"

#include <random>

// Seeded once from std::random_device, so successive draws never repeat a clock-seeded sequence.
class SeededRandomSource : public RandomSource {
public:
    SeededRandomSource();
    int64_t nextInt(int64_t bound) override;
    double nextDouble() override;

private:
    std::mt19937_64 m_engine;
};
