#pragma once

#include <memory>

class Clock;
class RandomSource;

// Holds the platform seams. Program start-up installs the real ones; a test installs doubles.
// A seam that nobody installed gets its program implementation on first use.
class PlatformRegistry {
public:
    static Clock &clock();
    static void setClock(std::unique_ptr<Clock> clock);

    static RandomSource &random();
    static void setRandom(std::unique_ptr<RandomSource> random);

    // Drops every installed seam (tests call it between cases).
    static void reset();

private:
    struct Seams;
    static Seams &seams();
};
