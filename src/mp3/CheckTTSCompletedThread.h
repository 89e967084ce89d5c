#pragma once

#include "mp3/MyPlayMp3.h"
#include "mp3/MyPlayMp3Watcher.h"

#include <QCoro/QCoroTask>

// The text being spoken by one engine: waits up to about 2 s for its start, then for its end, and
// asks for the next step.
class CheckTTSCompletedThread : public MyPlayMp3Watcher {
public:
    CheckTTSCompletedThread(std::weak_ptr<MyPlayMp3> outer, const std::shared_ptr<MyPlayMp3::Tts> &tts)
        : MyPlayMp3Watcher(std::move(outer)), m_tts(tts), m_completions(tts->completions)
    {
    }

    QCoro::Task<> start();

private:
    void forgetIn(MyPlayMp3 &player) const override;
    bool ended() const;
    bool speaking() const;

    std::weak_ptr<MyPlayMp3::Tts> m_tts;
    uint64_t m_completions;
};
