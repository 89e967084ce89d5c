#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

// The platform player of one sound clip. Loading is asynchronous: play() returns at once, and the
// player reports playing, or an error, once its media is open. The listener hears every change of
// state and duration and every error.
class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;
    virtual void setListener(std::function<void()> listener) = 0;
    // Plays the local file at path.
    virtual void play(const QString &path) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void stop() = 0;
    // Frees the media and the sound output; the player is then only destroyed.
    virtual void release() = 0;
    virtual bool isPlaying() const = 0;
    virtual int64_t positionMs() const = 0;
    // 0 while the media does not know its length.
    virtual int64_t durationMs() const = 0;
    // The last error, empty while none happened.
    virtual QString errorText() const = 0;
};

// Makes a new player for each clip; raises an error when none can be made.
using AudioPlayerFactory = std::function<std::unique_ptr<AudioPlayer>()>;
