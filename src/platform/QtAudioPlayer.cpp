#include "platform/QtAudioPlayer.h"

#include <QUrl>

QtAudioPlayer::QtAudioPlayer()
{
    m_player.setAudioOutput(&m_output);
    QObject::connect(&m_player, &QMediaPlayer::playbackStateChanged, [this] { changed(); });
    QObject::connect(&m_player, &QMediaPlayer::durationChanged, [this] { changed(); });
    QObject::connect(&m_player, &QMediaPlayer::errorOccurred, [this](QMediaPlayer::Error, const QString &text) {
        m_error = text.isEmpty() ? QStringLiteral("The sound could not be played") : text;
        changed();
    });
}

void QtAudioPlayer::setListener(std::function<void()> listener) { m_listener = std::move(listener); }

void QtAudioPlayer::play(const QString &path)
{
    m_error.clear();
    m_player.setSource(QUrl::fromLocalFile(path));
    m_player.play();
}

void QtAudioPlayer::release()
{
    m_player.stop();
    m_player.setSource(QUrl());
}

bool QtAudioPlayer::isPlaying() const { return m_player.playbackState() == QMediaPlayer::PlayingState; }

void QtAudioPlayer::changed() const
{
    if (m_listener)
        m_listener();
}
