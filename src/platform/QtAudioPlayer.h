#pragma once

#include "platform/AudioPlayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>

// The program's audio player: Qt Multimedia on its GStreamer backend.
class QtAudioPlayer : public AudioPlayer {
public:
    QtAudioPlayer();

    void setListener(std::function<void()> listener) override;
    void play(const QString &path) override;
    void pause() override { m_player.pause(); }
    void resume() override { m_player.play(); }
    void stop() override { m_player.stop(); }
    void release() override;
    bool isPlaying() const override;
    int64_t positionMs() const override { return m_player.position(); }
    int64_t durationMs() const override { return m_player.duration(); }
    QString errorText() const override { return m_error; }

private:
    void changed() const;

    QAudioOutput m_output;
    QMediaPlayer m_player;
    std::function<void()> m_listener;
    QString m_error;
};
