#pragma once

#include <cstdint>
#include <functional>

// Runs work later on the one event loop: single delayed runs and periodic ticks.
// Timers with equal due times fire in the order they were scheduled.
class Scheduler {
public:
    using TimerId = uint64_t;

    virtual ~Scheduler() = default;
    // Runs action once, delayMs from now (0: after the current event).
    virtual TimerId postDelayed(std::function<void()> action, int64_t delayMs) = 0;
    // Runs action every periodMs, the first time periodMs from now, until cancelled.
    virtual TimerId schedulePeriodic(std::function<void()> action, int64_t periodMs) = 0;
    // Stops a pending or periodic timer; an unknown or finished id is ignored.
    virtual void cancel(TimerId id) = 0;
};
