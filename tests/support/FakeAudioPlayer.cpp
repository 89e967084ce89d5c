#include "support/FakeAudioPlayer.h"

#include "platform/PlatformRegistry.h"
#include "support/VirtualScheduler.h"
#include "util/MyException.h"

#include <algorithm>

FakeAudioPlayer::FakeAudioPlayer(FakeAudio &audio, int id) : m_audio(audio), m_id(id), m_clip(audio.next) {}

FakeAudioPlayer::~FakeAudioPlayer()
{
    *m_alive = false;
    m_audio.record(m_id, QStringLiteral("destroyed"));
}

int64_t FakeAudioPlayer::now() const { return m_audio.scheduler->nowMs(); }

void FakeAudioPlayer::play(const QString &path)
{
    m_audio.record(m_id, QStringLiteral("play ") + path.section(u'/', -1));
    m_loadTime = now();
    m_positionBefore = 0;
    m_playingSince.reset();
    if (m_clip.neverStarts)
        return;
    m_audio.scheduler->postDelayed(
        [this, alive = std::weak_ptr<bool>(m_alive)] {
            if (alive.lock())
                started();
        },
        m_clip.startAfterMs);
}

void FakeAudioPlayer::started()
{
    if (!m_clip.error.isEmpty()) {
        m_error = m_clip.error;
        m_audio.record(m_id, QStringLiteral("error"));
    } else {
        m_playingSince = now();
        m_audio.record(m_id, QStringLiteral("playing"));
    }
    if (m_listener)
        m_listener();
}

void FakeAudioPlayer::pause()
{
    m_audio.record(m_id, QStringLiteral("pause at %1").arg(positionMs()));
    m_positionBefore = positionMs();
    m_playingSince.reset();
}

void FakeAudioPlayer::resume()
{
    m_audio.record(m_id, QStringLiteral("resume"));
    if (m_loadTime && m_error.isEmpty() && m_positionBefore < m_clip.lengthMs)
        m_playingSince = now();
}

void FakeAudioPlayer::stop()
{
    m_audio.record(m_id, QStringLiteral("stop"));
    m_positionBefore = 0;
    m_playingSince.reset();
}

bool FakeAudioPlayer::isPlaying() const { return m_playingSince && positionMs() < m_clip.lengthMs; }

int64_t FakeAudioPlayer::positionMs() const
{
    const int64_t running = m_playingSince ? now() - *m_playingSince : 0;
    return std::min(m_clip.lengthMs, m_positionBefore + running);
}

int64_t FakeAudioPlayer::durationMs() const
{
    const auto known = m_clip.durationKnownAfterMs;
    return m_loadTime && known && now() >= *m_loadTime + *known ? m_clip.lengthMs : 0;
}

FakeAudio &installFakeAudio(VirtualScheduler &scheduler)
{
    static FakeAudio audio;
    audio = FakeAudio{};
    audio.scheduler = &scheduler;
    PlatformRegistry::setAudioPlayerFactory([]() -> std::unique_ptr<AudioPlayer> {
        if (audio.createFails)
            throw MyStateError(QStringLiteral("No sound device"));
        return std::make_unique<FakeAudioPlayer>(audio, ++audio.created);
    });
    return audio;
}
