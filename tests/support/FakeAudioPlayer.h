#pragma once

#include "platform/AudioPlayer.h"
#include "support/FakeDeviceRecord.h"

#include <memory>
#include <optional>

class VirtualScheduler;

// What the fake players made from now on do, and what all of them did.
struct FakeAudio : FakeDeviceRecord {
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

    // Logs "p<n> <event>": play <file name>, playing, error, pause, resume, stop, release,
    // destroyed.
    void record(int id, const QString &event) { FakeDeviceRecord::record(u'p', id, event); }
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
