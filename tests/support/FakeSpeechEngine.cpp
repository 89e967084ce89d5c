#include "support/FakeSpeechEngine.h"

#include "mp3/MyPlayMp3.h"
#include "platform/PlatformRegistry.h"
#include "support/VirtualScheduler.h"
#include "util/MyException.h"

FakeSpeechEngine::FakeSpeechEngine(FakeSpeech &speech, int id)
    : m_speech(speech), m_id(id), m_madeAtMs(speech.scheduler->nowMs())
{
}

bool FakeSpeechEngine::opened() const
{
    return m_speech.openAfterMs && m_speech.scheduler->nowMs() >= m_madeAtMs + *m_speech.openAfterMs;
}

void FakeSpeechEngine::setLanguage(const QString &language)
{
    if (!languages().contains(language, Qt::CaseInsensitive))
        throw MyStateError(QStringLiteral("No voice for ") + language);
    m_speech.record(m_id, QStringLiteral("language ") + language);
}

void FakeSpeechEngine::say(const QString &text)
{
    m_speech.record(m_id, QStringLiteral("say ") + text);
    const uint64_t current = ++m_text;
    if (m_speech.startAfterMs) {
        later(*m_speech.startAfterMs, current, Event::Started);
        later(*m_speech.startAfterMs + m_speech.completeAfterMs, current, Event::Completed);
    }
}

void FakeSpeechEngine::stop()
{
    m_speech.record(m_id, QStringLiteral("stop"));
    ++m_text;
    if (m_speaking && m_speech.stopCompletes)
        send(Event::Completed);
    m_speaking = false;
}

void FakeSpeechEngine::later(int64_t ms, uint64_t text, Event event)
{
    m_speech.scheduler->postDelayed(
        [this, alive = std::weak_ptr<bool>(m_alive), text, event] {
            if (alive.lock() && m_text == text)
                send(event);
        },
        ms);
}

void FakeSpeechEngine::send(Event event)
{
    m_speaking = event == Event::Started;
    m_speech.record(m_id, m_speaking ? QStringLiteral("started") : QStringLiteral("completed"));
    if (m_listener)
        m_listener(event);
}

FakeSpeech &installFakeSpeech(VirtualScheduler &scheduler)
{
    static FakeSpeech speech;
    speech = FakeSpeech{};
    speech.scheduler = &scheduler;
    MyPlayMp3::forgetTTS();
    PlatformRegistry::setSpeechEngineFactory([]() -> std::unique_ptr<SpeechEngine> {
        if (speech.createFails)
            throw MyStateError(QStringLiteral("No speech engine"));
        return std::make_unique<FakeSpeechEngine>(speech, ++speech.created);
    });
    return speech;
}
