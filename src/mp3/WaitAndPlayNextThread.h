#pragma once

#include "mp3/MyPlayMp3Watcher.h"

#include <QCoro/QCoroTask>

#include <cstdint>

// A "WAIT:" item: waits millis in steps of at most 100 ms, then asks for the next step.
class WaitAndPlayNextThread : public MyPlayMp3Watcher {
public:
    WaitAndPlayNextThread(std::weak_ptr<MyPlayMp3> outer, int64_t millis)
        : MyPlayMp3Watcher(std::move(outer)), millis(millis)
    {
    }

    QCoro::Task<> run();

    // The rest of the wait.
    int64_t millis;

private:
    void forgetIn(MyPlayMp3 &player) const override;
};
