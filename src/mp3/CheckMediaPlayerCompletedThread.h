#pragma once

#include "mp3/MyPlayMp3Watcher.h"

#include <QCoro/QCoroTask>

#include <cstdint>

// The clip being played: waits up to about 2 s for it to start (a failure to play it is
// reported once), then polls its position every 100 ms and pauses it at its end (no end event is
// used), and asks for the next step.
class CheckMediaPlayerCompletedThread : public MyPlayMp3Watcher {
public:
    CheckMediaPlayerCompletedThread(std::weak_ptr<MyPlayMp3> outer, int64_t maxMillis)
        : MyPlayMp3Watcher(std::move(outer)), maxMillis(maxMillis)
    {
    }

    QCoro::Task<> start();

    // A bound on the position; below 1 none.
    int64_t maxMillis;
    // The length of a clip whose player reports none.
    static constexpr int64_t unknownDurationMs = 3000;

private:
    void forgetIn(MyPlayMp3 &player) const override;
    bool playing() const;
    void reportFailure();
    // Pauses the clip when its position reached its end.
    void pauseAtEnd() const;

    bool m_failureReported = false;
};
