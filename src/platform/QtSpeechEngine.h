#pragma once

#include "platform/Scheduler.h"
#include "platform/SoundHost.h"
#include "platform/SpeechEngine.h"

#include <QTextToSpeech>

#include <memory>
#include <optional>
#include <vector>

// The program's speech engine: Qt TextToSpeech on speech-dispatcher ("speechd", espeak-ng voices,
// Hungarian among them), with "flite" for English when speech-dispatcher has no English voice.
// Without a sound device speech-dispatcher may start a text and never end it, so a text that has
// not ended within a bound of its length is reported complete (logged once).
class QtSpeechEngine : public SpeechEngine {
public:
    // Raises an error through the host when no engine is installed.
    explicit QtSpeechEngine(const SoundHost &host);
    ~QtSpeechEngine() override;

    void setListener(std::function<void(Event)> listener) override { m_listener = std::move(listener); }
    QStringList languages() const override;
    void setLanguage(const QString &language) override;
    void say(const QString &text) override;
    void stop() override;

    // How long a text may take before it counts as spoken.
    static int64_t speakingBoundMs(const QString &text) { return 5000 + 150 * text.size(); }
    // Whether a voice locale of that name serves the language ("hu", "hu_HU", "hu-HU", any case).
    static bool localeMatches(const QString &localeName, const QString &language);
    // A locale's name and its bare language.
    static QStringList localeNames(const QLocale &locale);

private:
    void stateChanged(QTextToSpeech::State state);
    void endBound();
    void cancelBound();
    [[noreturn]] void raise(const QString &message) const;

    SoundHost m_host;

    std::vector<std::unique_ptr<QTextToSpeech>> m_backends;  // speech-dispatcher first
    QTextToSpeech *m_current = nullptr;
    std::function<void(Event)> m_listener;
    bool m_speaking = false;
    std::optional<Scheduler::TimerId> m_bound;
};
