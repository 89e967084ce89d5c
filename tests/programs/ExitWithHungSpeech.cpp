// Speech-dispatcher without a sound output hangs for good in the call after a text, on the speech
// engine's thread. The program must still end at once when it closes, with code 0: nothing waits
// for that thread, and Qt does not abort over a thread that still runs at the end.

#include "mp3/MyPlayMp3.h"
#include "platform/PlatformRegistry.h"
#include "platform/QtSpeechEngine.h"
#include "platform/SoundModule.h"

#include "support/FakeSpeechBackend.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    auto library = std::make_shared<FakeSpeechLibrary>();
    library->voices[u"speechd"_s] = {QLocale(u"hu_HU"_s)};
    library->endingTexts = 0;
    library->hangs = true;
    PlatformRegistry::setSpeechEngineFactory([library]() -> std::unique_ptr<SpeechEngine> {
        return std::make_unique<QtSpeechEngine>(SoundModule::host(), QStringList{u"speechd"_s}, library->opener());
    });
    // The program's own engines, forgotten as the application goes.
    MyPlayMp3::createTTS();
    SpeechEngine &engine = *MyPlayMp3::cache1TTS->engine;
    bool spoken = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!spoken && engine.opened()) {
            spoken = true;
            engine.setLanguage(u"hu"_s);
            engine.say(u"alma"_s);
            engine.say(u"körte"_s);
        }
        if (library->waiting() > 0)
            QCoreApplication::quit();
    });
    poll.start(10);
    QTimer::singleShot(20'000, [] {
        std::fputs("the speech thread never hung\n", stderr);
        QCoreApplication::exit(3);
    });
    return QApplication::exec();
}
