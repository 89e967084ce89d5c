#pragma once

#include "platform/AudioPlayer.h"
#include "platform/SoundHost.h"
#include "platform/SpeechEngine.h"

#include <QString>

#include <memory>

// Makes the program's players and speech engines from the sound module, a file beside the
// program that is loaded on the first one made: start-up then does not load Qt Multimedia, Qt
// TextToSpeech and their sound libraries. A module that is missing or cannot be loaded raises an
// error naming it; the program then stays silent.
class SoundModule {
public:
    static std::unique_ptr<AudioPlayer> newAudioPlayer();
    static std::unique_ptr<SpeechEngine> newSpeechEngine();

    // The module file, in the program's own folder.
    static QString filePath();
    // The program's side of the module's calls.
    static SoundHost host();
};
