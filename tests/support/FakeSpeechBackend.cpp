#include "support/FakeSpeechBackend.h"

using namespace Qt::StringLiterals;

SpeechBackendOpener FakeSpeechLibrary::opener()
{
    return [library = shared_from_this()](const QString &engine) -> std::unique_ptr<SpeechBackend> {
        if (library->openingHangs) {
            std::unique_lock lock(library->m_mutex);
            library->waitAtGate(lock);
        }
        if (!library->voices.contains(engine))
            return nullptr;
        return std::make_unique<FakeSpeechBackend>(library, engine);
    };
}

QStringList FakeSpeechLibrary::calls() const
{
    const std::lock_guard lock(m_mutex);
    return m_calls;
}

int FakeSpeechLibrary::waiting() const
{
    const std::lock_guard lock(m_mutex);
    return m_waiting;
}

int FakeSpeechLibrary::alive() const
{
    const std::lock_guard lock(m_mutex);
    return m_alive;
}

void FakeSpeechLibrary::openGate()
{
    const std::lock_guard lock(m_mutex);
    m_gateOpen = true;
    m_gateOpened.notify_all();
}

bool FakeSpeechLibrary::enter()
{
    std::unique_lock lock(m_mutex);
    if (!m_hung)
        return false;
    waitAtGate(lock);
    return true;
}

void FakeSpeechLibrary::waitAtGate(std::unique_lock<std::mutex> &lock)
{
    ++m_waiting;
    m_gateOpened.wait(lock, [this] { return m_gateOpen; });
    --m_waiting;
}

bool FakeSpeechLibrary::startText()
{
    const std::lock_guard lock(m_mutex);
    const bool ends = m_texts++ < endingTexts;
    m_hung = !ends && hangs;
    return ends;
}

void FakeSpeechLibrary::record(const QString &engine, const QString &call)
{
    const std::lock_guard lock(m_mutex);
    m_calls.append(engine + u' ' + call);
}

FakeSpeechBackend::FakeSpeechBackend(std::shared_ptr<FakeSpeechLibrary> library, QString engine)
    : m_library(std::move(library)), m_engine(std::move(engine))
{
    const std::lock_guard lock(m_library->m_mutex);
    ++m_library->m_alive;
}

FakeSpeechBackend::~FakeSpeechBackend()
{
    const std::lock_guard lock(m_library->m_mutex);
    --m_library->m_alive;
}

void FakeSpeechBackend::setLocale(const QLocale &locale)
{
    m_library->enter();
    m_library->record(m_engine, u"locale "_s + locale.name());
}

void FakeSpeechBackend::say(const QString &text)
{
    if (!m_library->enter()) {
        const bool ends = m_library->startText();
        m_listener(SpeechEngine::Event::Started);
        if (ends)
            m_listener(SpeechEngine::Event::Completed);
    }
    m_library->record(m_engine, u"say "_s + text);
}

void FakeSpeechBackend::stop()
{
    m_library->enter();
    m_library->record(m_engine, u"stop"_s);
}
