#include "platform/SoundModule.h"

#include "platform/PlatformRegistry.h"
#include "util/MyException.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

#include <map>

namespace {

struct Entries {
    NewAudioPlayerEntry newAudioPlayer = nullptr;
    NewSpeechEngineEntry newSpeechEngine = nullptr;
};

QString &folderSlot()
{
    static QString folder;
    return folder;
}

[[noreturn]] void raiseStateError(const QString &message) { throw MyStateError(message); }

// The entries of the module at the path, loaded once; a loaded module stays for the program's
// life, as the objects made from it may.
Entries load(const QString &path)
{
    static std::map<QString, Entries> loaded;
    if (const auto found = loaded.find(path); found != loaded.end())
        return found->second;
    if (!QFileInfo(path).isFile())
        raiseStateError(QStringLiteral("The sound module %1 is missing: sound and speech are off").arg(path));
    QLibrary library(path);
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!library.load())
        raiseStateError(QStringLiteral("The sound module could not be loaded: %1").arg(library.errorString()));
    const Entries entries{reinterpret_cast<NewAudioPlayerEntry>(library.resolve(newAudioPlayerEntry)),
                          reinterpret_cast<NewSpeechEngineEntry>(library.resolve(newSpeechEngineEntry))};
    if (!entries.newAudioPlayer || !entries.newSpeechEngine)
        raiseStateError(QStringLiteral("The sound module %1 is not the program's own").arg(path));
    loaded.emplace(path, entries);
    return entries;
}

} // namespace

std::unique_ptr<AudioPlayer> SoundModule::newAudioPlayer()
{
    return std::unique_ptr<AudioPlayer>(load(filePath()).newAudioPlayer());
}

std::unique_ptr<SpeechEngine> SoundModule::newSpeechEngine()
{
    return std::unique_ptr<SpeechEngine>(load(filePath()).newSpeechEngine(host()));
}

QString SoundModule::filePath()
{
    const QString &folder = folderSlot();
    return (folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder) + QStringLiteral("/" LEXORA_SOUND_MODULE);
}

SoundHost SoundModule::host() { return {&PlatformRegistry::scheduler, &raiseStateError}; }

void SoundModule::setFolder(const QString &folder) { folderSlot() = folder; }
