#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

// Runs the real event loop until done() holds or the time limit passes; returns done().
template <typename Done> bool spinUntil(Done done, int limitMs = 10'000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}
