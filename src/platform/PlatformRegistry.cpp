#include "platform/PlatformRegistry.h"

#include "platform/SeededRandomSource.h"
#include "platform/SystemClock.h"

struct PlatformRegistry::Seams {
    std::unique_ptr<Clock> clock;
    std::unique_ptr<RandomSource> random;
};

PlatformRegistry::Seams &PlatformRegistry::seams()
{
    static Seams s;
    return s;
}

Clock &PlatformRegistry::clock()
{
    auto &slot = seams().clock;
    if (!slot)
        slot = std::make_unique<SystemClock>();
    return *slot;
}

void PlatformRegistry::setClock(std::unique_ptr<Clock> clock) { seams().clock = std::move(clock); }

RandomSource &PlatformRegistry::random()
{
    auto &slot = seams().random;
    if (!slot)
        slot = std::make_unique<SeededRandomSource>();
    return *slot;
}

void PlatformRegistry::setRandom(std::unique_ptr<RandomSource> random) { seams().random = std::move(random); }

void PlatformRegistry::reset() { seams() = Seams{}; }
