#pragma once

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QElapsedTimer>

#include <algorithm>
#include <utility>

namespace bench {

// Runs the task that start begins by turning the event loop as a window would; gives the task's
// result and the longest the loop waited for its next turn, in seconds (the part of the task
// before its first turn counts as a wait).
template <typename Start> auto runTurningTheLoop(Start &&start)
{
    QElapsedTimer clock;
    clock.start();
    auto task = start();
    double longest = double(clock.nsecsElapsed()) / 1e9;
    qint64 lastTurn = clock.nsecsElapsed();
    while (!task.isReady()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, double(now - lastTurn) / 1e9);
        lastTurn = now;
    }
    return std::pair(QCoro::waitFor(task), longest);
}

} // namespace bench
