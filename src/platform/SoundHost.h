#pragma once

#include "platform/AudioPlayer.h"
#include "platform/SpeechEngine.h"

#include <QString>

class Scheduler;

// What the sound module gets from the program: the program's scheduler, and the way to raise the
// program's own error. The module carries none of the program's code, so both come in here;
// raise never returns.
struct SoundHost {
    Scheduler &(*scheduler)();
    void (*raise)(const QString &message);
};

// The module's entry points, looked up by these names. Each returns a new object the caller owns.
using NewAudioPlayerEntry = AudioPlayer *(*)();
using NewSpeechEngineEntry = SpeechEngine *(*)(const SoundHost &host);
inline constexpr const char *newAudioPlayerEntry = "lexoraNewAudioPlayer";
inline constexpr const char *newSpeechEngineEntry = "lexoraNewSpeechEngine";
