// The entry points of the sound module, the one piece of the program that links Qt Multimedia and
// Qt TextToSpeech.
#include "platform/QtAudioPlayer.h"
#include "platform/QtSpeechEngine.h"
#include "platform/SoundHost.h"

extern "C" {

Q_DECL_EXPORT AudioPlayer *lexoraNewAudioPlayer() { return new QtAudioPlayer(); }

Q_DECL_EXPORT SpeechEngine *lexoraNewSpeechEngine(const SoundHost &host) { return new QtSpeechEngine(host); }

}
