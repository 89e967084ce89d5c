#pragma once

#include "platform/Scheduler.h"

#include <map>
#include <memory>

class QTimer;

// The program's scheduler: one precise QTimer per pending run.
class QtScheduler : public Scheduler {
public:
    QtScheduler();
    ~QtScheduler() override;
    TimerId postDelayed(std::function<void()> action, int64_t delayMs) override;
    TimerId schedulePeriodic(std::function<void()> action, int64_t periodMs) override;
    void cancel(TimerId id) override;

private:
    TimerId start(std::function<void()> action, int64_t ms, bool singleShot);

    TimerId m_nextId = 1;
    std::map<TimerId, std::unique_ptr<QTimer>> m_timers;
};
