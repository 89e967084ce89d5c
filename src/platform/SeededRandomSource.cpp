#include "platform/SeededRandomSource.h"

SeededRandomSource::SeededRandomSource()
{
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device()};
    m_engine.seed(seed);
}

SeededRandomSource::SeededRandomSource(uint64_t seed) : m_engine(seed) {}

int64_t SeededRandomSource::nextInt(int64_t bound)
{
    return std::uniform_int_distribution<int64_t>(0, bound - 1)(m_engine);
}

double SeededRandomSource::nextDouble() { return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine); }
