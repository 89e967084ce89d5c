#include "platform/SoundModule.h"

#include "platform/PlatformRegistry.h"
#include "platform/ProgramModule.h"
#include "util/MyException.h"

namespace {

const ProgramModule &module()
{
    static const ProgramModule sound(QStringLiteral(LEXORA_SOUND_MODULE), QStringLiteral("sound"),
                                     QStringLiteral("sound and speech are off"));
    return sound;
}

[[noreturn]] void raiseStateError(const QString &message) { throw MyStateError(message); }

template <typename Entry> Entry entry(size_t index)
{
    return reinterpret_cast<Entry>(module().entries({newAudioPlayerEntry, newSpeechEngineEntry}).at(index));
}

} // namespace

std::unique_ptr<AudioPlayer> SoundModule::newAudioPlayer()
{
    return std::unique_ptr<AudioPlayer>(entry<NewAudioPlayerEntry>(0)());
}

std::unique_ptr<SpeechEngine> SoundModule::newSpeechEngine()
{
    return std::unique_ptr<SpeechEngine>(entry<NewSpeechEngineEntry>(1)(host()));
}

QString SoundModule::filePath() { return module().filePath(); }

SoundHost SoundModule::host() { return {&PlatformRegistry::scheduler, &raiseStateError}; }
