#pragma once

#include "platform/SpeechBackend.h"

#include <QStringList>
#include <QTextToSpeech>

#include <memory>

// A Qt TextToSpeech engine as a speech backend. Opening "speechd" connects to speech-dispatcher,
// starting it when it does not run: seconds, or for good when a dispatcher hangs.
class QtSpeechBackend : public SpeechBackend {
public:
    explicit QtSpeechBackend(std::unique_ptr<QTextToSpeech> tts);

    // The installed engines the program speaks with, in the order it tries them: speech-dispatcher
    // ("speechd", espeak-ng voices, Hungarian among them), then "flite" for English.
    static QStringList installedEngines();
    // Null when the engine reports an error at once.
    static std::unique_ptr<SpeechBackend> open(const QString &engineName);

    void setListener(std::function<void(SpeechEngine::Event)> listener) override;
    QList<QLocale> locales() const override { return m_tts->availableLocales(); }
    void setLocale(const QLocale &locale) override { m_tts->setLocale(locale); }
    void say(const QString &text) override { m_tts->say(text); }
    void stop() override { m_tts->stop(); }

private:
    std::unique_ptr<QTextToSpeech> m_tts;
};
