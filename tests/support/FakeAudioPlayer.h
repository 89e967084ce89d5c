#pragma once

#include "platform/AudioPlayer.h"

#include <QStringList>

#include <memory>
#include <optional>

class VirtualScheduler;

// What the fake players made from now on do, and what all of them did.
struct FakeAudio {
    struct Clip {
        int64_t lengthMs = 1000;
        int64_t startAfterMs = 0;
        // When the player knows the duration after the start of loading; never when unset.
        std::optional<int64_t> durationKnownAfterMs = 0;
        bool neverStarts = false;
        // The error the player reports instead of starting; none when empty.
        QString error;
    };
    Clip next;
    bool createFails = false;
    int created = 0;
    // "p<n> <event>" per event, in order: play <file name>, playing, error, pause, resume, stop,
    // release, destroyed.
    QStringList log;
    // Times (virtual ms) of the events, aligned with log.
    QList<int64_t> times;
    VirtualScheduler *scheduler = nullptr;

    void record(int id, const QString &event);
};

// A player on virtual time: it starts playing startAfterMs after play(), its position runs with
// the virtual time while it plays, and it stops by itself at the clip's length.
class FakeAudioPlayer : public AudioPlayer {
public:
    FakeAudioPlayer(FakeAudio &audio, int id);
    ~FakeAudioPlayer() override;

    void setListener(std::function<void()> listener) override { m_listener = std::move(listener); }
    void play(const QString &path) override;
    void pause() override;
    void resume() override;
    void stop() override;
    void release() override { m_audio.record(m_id, QStringLiteral("release")); }
    bool isPlaying() const override;
    int64_t positionMs() const override;
    int64_t durationMs() const override;
    QString errorText() const override { return m_error; }

private:
    int64_t now() const;
    void started();

    FakeAudio &m_audio;
    int m_id;
    FakeAudio::Clip m_clip;
    std::function<void()> m_listener;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    std::optional<int64_t> m_loadTime;
    std::optional<int64_t> m_playingSince;  // set while playing
    int64_t m_positionBefore = 0;           // played before the last resume
    QString m_error;
};

// Installs fake players in the registry; each install starts a fresh record.
FakeAudio &installFakeAudio(VirtualScheduler &scheduler);
