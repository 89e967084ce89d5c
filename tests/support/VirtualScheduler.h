#pragma once

#include "platform/Scheduler.h"

#include <map>
#include <utility>

// Virtual time: nothing runs until the test advances the time. Runs with equal due times keep
// the order they were scheduled in. Install with installVirtualScheduler().
class VirtualScheduler : public Scheduler {
public:
    TimerId postDelayed(std::function<void()> action, int64_t delayMs) override;
    TimerId schedulePeriodic(std::function<void()> action, int64_t periodMs) override;
    void cancel(TimerId id) override;

    // Moves the time on by ms, running everything that falls due on the way, in time order;
    // work scheduled by that work runs too when it falls due within the span.
    void advance(int64_t ms);
    // Runs what is due now (delays of 0) without moving the time.
    void runDue() { advance(0); }
    // Runs the first waiting action, moving the time to when it falls due, so a test sees each
    // step of the event loop; false when nothing waits.
    bool runOne();
    int64_t nowMs() const { return m_now; }
    // Number of single runs and periodic timers still waiting.
    size_t pendingCount() const { return m_queue.size(); }

private:
    struct Entry {
        TimerId id;
        std::function<void()> action;
        int64_t periodMs; // 0 for a single run
    };
    using Key = std::pair<int64_t, uint64_t>; // due time, order of scheduling

    TimerId add(std::function<void()> action, int64_t delayMs, int64_t periodMs);
    void runFirst();

    int64_t m_now = 0;
    uint64_t m_sequence = 0;
    TimerId m_nextId = 1;
    std::map<Key, Entry> m_queue;
};

VirtualScheduler &installVirtualScheduler();
