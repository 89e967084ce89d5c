#include "platform/QtSpeechBackend.h"

QtSpeechBackend::QtSpeechBackend(std::unique_ptr<QTextToSpeech> tts) : m_tts(std::move(tts)) {}

QStringList QtSpeechBackend::installedEngines()
{
    const QStringList available = QTextToSpeech::availableEngines();
    QStringList engines;
    for (const char *name : {"speechd", "flite"})
        if (available.contains(QLatin1String(name)))
            engines.append(QLatin1String(name));
    return engines;
}

std::unique_ptr<SpeechBackend> QtSpeechBackend::open(const QString &engineName)
{
    auto tts = std::make_unique<QTextToSpeech>(engineName);
    if (tts->state() == QTextToSpeech::Error)
        return nullptr;
    return std::make_unique<QtSpeechBackend>(std::move(tts));
}

void QtSpeechBackend::setListener(std::function<void(SpeechEngine::Event)> listener)
{
    // The engine object as context: a state the library reports from a thread of its own still
    // reaches the listener on the backend's thread.
    QObject::connect(m_tts.get(), &QTextToSpeech::stateChanged, m_tts.get(),
                     [listener = std::move(listener)](QTextToSpeech::State state) {
                         if (state == QTextToSpeech::Speaking)
                             listener(SpeechEngine::Event::Started);
                         else if (state == QTextToSpeech::Ready || state == QTextToSpeech::Error)
                             listener(SpeechEngine::Event::Completed);
                     });
}
