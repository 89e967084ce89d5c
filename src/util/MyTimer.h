#pragma once

#include "platform/Scheduler.h"

#include <functional>
#include <optional>

// The 100 ms periodic tick. One object runs at most one timer; destroying it stops the timer,
// so a tick never reaches an owner that is gone.
class MyTimer {
public:
    static constexpr int64_t periodMs = 100;

    MyTimer() = default;
    MyTimer(const MyTimer &) = delete;
    MyTimer &operator=(const MyTimer &) = delete;
    ~MyTimer();

    // Calls action on every tick, the first one 100 ms from now, until cancel().
    void schedule(std::function<void()> action);
    void cancel();
    bool isRunning() const { return m_timer.has_value(); }

private:
    std::optional<Scheduler::TimerId> m_timer;
};
