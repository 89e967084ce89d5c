#pragma once

#include "platform/Scheduler.h"
#include "platform/SoundHost.h"
#include "platform/SpeechBackend.h"
#include "platform/SpeechEngine.h"

#include <QList>
#include <QLocale>
#include <QObject>

#include <memory>
#include <optional>
#include <vector>

class QThread;

// The program's speech engine: the speech backends (by default Qt TextToSpeech's, see
// QtSpeechBackend) live on a thread of the engine's own, since speech-dispatcher takes seconds to
// open and, without a working sound output, blocks the call after a text for good. This side only
// posts commands there and gets the backends' events back on the event loop; it opens at once and
// knows its voices when the thread has opened the backends. A text that has not ended within a
// bound of its length is reported complete (logged once), so a hung backend only makes the
// engine silent.
class QtSpeechEngine : public SpeechEngine {
public:
    // Raises an error through the host when no engine is installed.
    explicit QtSpeechEngine(const SoundHost &host);
    // The named backends, each made by open on the engine's thread; the first one that has the
    // language's voice speaks it. Raises an error when no name is given.
    QtSpeechEngine(const SoundHost &host, const QStringList &engineNames, SpeechBackendOpener open);
    ~QtSpeechEngine() override;

    void setListener(std::function<void(Event)> listener) override { m_listener = std::move(listener); }
    bool opened() const override { return m_voices.has_value(); }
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
    class Link;
    class Worker;
    // The voices of each opened backend, in the order of the backends.
    using Voices = std::vector<QList<QLocale>>;

    void post(std::function<void(Worker &)> command);
    void backendsOpened(const Voices &voices);
    void backendEvent(uint64_t text, Event event);
    void endBound();
    void cancelBound();
    void notify(Event event);
    [[noreturn]] void raise(const QString &message) const;

    SoundHost m_host;
    // Receives the events the thread posts back; goes with the engine, and its events with it.
    QObject m_receiver;
    std::shared_ptr<Link> m_link;
    QThread *m_thread = nullptr;
    Worker *m_worker = nullptr;

    std::optional<Voices> m_voices;
    std::function<void(Event)> m_listener;
    // The number of the last text said; the events of earlier texts are late and dropped.
    uint64_t m_text = 0;
    bool m_pending = false;   // the last text has not ended
    bool m_speaking = false;  // and it has started
    // A text ended by the bound: the backend may hang in its next call.
    bool m_boundEnded = false;
    std::optional<Scheduler::TimerId> m_bound;
};
