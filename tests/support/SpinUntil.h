#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

// Runs the real event loop until done() holds or the time limit passes; returns what done() said
// last. It is not asked again: a done() that moves virtual time on would pass what it saw.
template <typename Done> bool spinUntil(Done done, int limitMs = 10'000)
{
    QElapsedTimer clock;
    clock.start();
    bool met = done();
    while (!met && clock.elapsed() < limitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        met = done();
    }
    return met;
}
