#include "mp3/CheckMediaPlayerCompletedThread.h"

#include "mp3/MyPlayMp3.h"
#include "util/MyException.h"

QCoro::Task<> CheckMediaPlayerCompletedThread::start()
{
    const auto keep = shared_from_this();
    for (int64_t count = 0; !cancelled && !playing() && count <= startBoundMs; count += stepMs) {
        reportFailure();
        co_await step(stepMs);
    }
    while (!cancelled && playing()) {
        pauseAtEnd();
        co_await step(stepMs);
    }
    finish();
}

bool CheckMediaPlayerCompletedThread::playing() const
{
    const auto player = outer.lock();
    return player && player->mediaPlayer_isPlaying();
}

void CheckMediaPlayerCompletedThread::reportFailure()
{
    const auto player = outer.lock();
    if (!player || m_failureReported)
        return;
    const QString error = player->mediaPlayer_getError();
    if (error.isEmpty())
        return;
    m_failureReported = true;
    player->reportLoadError(std::make_exception_ptr(MyException(error)));
}

void CheckMediaPlayerCompletedThread::pauseAtEnd() const
{
    const auto player = outer.lock();
    const int64_t position = player->mediaPlayer_getCurrentPosition();
    int64_t duration = player->mediaPlayer_getDuration();
    if (duration < 1)
        duration = unknownDurationMs;
    if ((maxMillis >= 1 && position >= maxMillis) || position >= duration)
        player->mediaPlayer_pause();
}

void CheckMediaPlayerCompletedThread::forgetIn(MyPlayMp3 &player) const
{
    if (player.mediaThread.get() == this)
        player.mediaThread.reset();
}
