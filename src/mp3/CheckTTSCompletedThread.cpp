#include "mp3/CheckTTSCompletedThread.h"


QCoro::Task<> CheckTTSCompletedThread::start()
{
    const auto keep = shared_from_this();
    for (int64_t count = 0; !cancelled && !speaking() && !ended() && count <= startBoundMs; count += stepMs)
        co_await step(stepMs);
    while (!cancelled && speaking() && !ended())
        co_await step(stepMs);
    finish();
}

bool CheckTTSCompletedThread::speaking() const
{
    const auto tts = m_tts.lock();
    return tts && tts->speaking;
}

bool CheckTTSCompletedThread::ended() const
{
    const auto tts = m_tts.lock();
    return !tts || tts->completions != m_completions;
}

void CheckTTSCompletedThread::forgetIn(MyPlayMp3 &player) const
{
    if (player.ttsThread.get() == this)
        player.ttsThread.reset();
}
