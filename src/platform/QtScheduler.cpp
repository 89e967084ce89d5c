#include "platform/QtScheduler.h"

#include <QDebug>
#include <QTimer>

#include <exception>

namespace {

// Nothing may be thrown into Qt's event loop; callers guard their own work, this is the last stop.
void runGuarded(const std::function<void()> &action)
{
    try {
        action();
    } catch (const std::exception &e) {
        qCritical() << "Unhandled error in a timer:" << e.what();
    } catch (...) {
        qCritical() << "Unhandled error in a timer";
    }
}

} // namespace

QtScheduler::QtScheduler() = default;

QtScheduler::~QtScheduler() = default;

Scheduler::TimerId QtScheduler::postDelayed(std::function<void()> action, int64_t delayMs)
{
    return start(std::move(action), delayMs, true);
}

Scheduler::TimerId QtScheduler::schedulePeriodic(std::function<void()> action, int64_t periodMs)
{
    return start(std::move(action), periodMs, false);
}

void QtScheduler::cancel(TimerId id)
{
    const auto it = m_timers.find(id);
    if (it == m_timers.end())
        return;
    // The timer may be the one whose timeout is running right now.
    it->second->stop();
    it->second.release()->deleteLater();
    m_timers.erase(it);
}

Scheduler::TimerId QtScheduler::start(std::function<void()> action, int64_t ms, bool singleShot)
{
    const TimerId id = m_nextId++;
    auto timer = std::make_unique<QTimer>();
    timer->setTimerType(Qt::PreciseTimer);
    timer->setSingleShot(singleShot);
    timer->setInterval(std::chrono::milliseconds(std::max<int64_t>(ms, 0)));
    QObject::connect(timer.get(), &QTimer::timeout, [this, id, singleShot, action = std::move(action)] {
        if (!singleShot) {
            runGuarded(action);
            return;
        }
        // Keep the action alive while it runs: cancelling deletes the timer later, not now.
        const auto keep = action;
        cancel(id);
        runGuarded(keep);
    });
    timer->start();
    m_timers.emplace(id, std::move(timer));
    return id;
}
