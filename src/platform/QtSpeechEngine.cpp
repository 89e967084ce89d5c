#include "platform/QtSpeechEngine.h"

#include "platform/QtSpeechBackend.h"

#include <QDebug>
#include <QThread>

#include <atomic>
#include <exception>
#include <mutex>

namespace {

// How long the engine's end waits for a sound thread to close its backends.
constexpr unsigned long closeBoundMs = 1000;

} // namespace

// The way from the thread back to the engine. The engine cuts it when it goes: after that nothing
// is posted to it, and what was posted goes with its receiver.
class QtSpeechEngine::Link {
public:
    explicit Link(QtSpeechEngine &engine) : m_engine(&engine) {}

    void post(std::function<void(QtSpeechEngine &)> event)
    {
        const std::lock_guard lock(m_mutex);
        if (m_engine)
            QMetaObject::invokeMethod(
                &m_engine->m_receiver, [engine = m_engine, event = std::move(event)] { event(*engine); },
                Qt::QueuedConnection);
    }
    void cut()
    {
        const std::lock_guard lock(m_mutex);
        m_engine = nullptr;
    }

    // Whether the thread is inside a backend's call, which may not return.
    std::atomic<bool> inBackend = false;

private:
    std::mutex m_mutex;
    QtSpeechEngine *m_engine;
};

// The engine's side on its thread: owns the backends and makes every call to them.
class QtSpeechEngine::Worker : public QObject {
public:
    Worker(std::shared_ptr<Link> link, QStringList engineNames, SpeechBackendOpener open)
        : m_link(std::move(link)), m_engineNames(std::move(engineNames)), m_open(std::move(open))
    {
    }

    void open()
    {
        Voices voices;
        for (const QString &name : m_engineNames) {
            std::unique_ptr<SpeechBackend> backend;
            QList<QLocale> locales;
            call([&] {
                backend = m_open(name);
                if (backend)
                    locales = backend->locales();
            });
            if (!backend)
                continue;
            backend->setListener([this, tts = backend.get()](Event event) {
                if (tts == m_current)
                    m_link->post([text = m_text, event](QtSpeechEngine &engine) { engine.backendEvent(text, event); });
            });
            voices.push_back(locales);
            m_backends.push_back(std::move(backend));
        }
        if (!m_backends.empty())
            m_current = m_backends.front().get();
        m_link->post([voices](QtSpeechEngine &engine) { engine.backendsOpened(voices); });
    }
    void setLocale(size_t backend, const QLocale &locale)
    {
        m_current = m_backends.at(backend).get();
        call([&] { m_current->setLocale(locale); });
    }
    // Its events carry the text's number.
    void say(uint64_t text, const QString &words)
    {
        m_text = text;
        if (m_current)
            call([&] { m_current->say(words); });
    }
    void stop()
    {
        if (m_current)
            call([&] { m_current->stop(); });
    }
    void close()
    {
        m_current = nullptr;
        call([&] { m_backends.clear(); });
    }

private:
    template <typename Call> void call(Call backendCall)
    {
        m_link->inBackend = true;  // waiting for the library counts: the call before may hang
        {
            // The speech libraries keep process-wide state (flite's voice registry), and the program
            // has two engines, each on its own thread: one call into them at a time.
            static std::mutex library;
            const std::lock_guard lock(library);
            backendCall();
        }
        m_link->inBackend = false;
    }

    std::shared_ptr<Link> m_link;
    QStringList m_engineNames;
    SpeechBackendOpener m_open;
    std::vector<std::unique_ptr<SpeechBackend>> m_backends;
    SpeechBackend *m_current = nullptr;
    uint64_t m_text = 0;
};

QtSpeechEngine::QtSpeechEngine(const SoundHost &host)
    : QtSpeechEngine(host, QtSpeechBackend::installedEngines(), &QtSpeechBackend::open)
{
}

QtSpeechEngine::QtSpeechEngine(const SoundHost &host, const QStringList &engineNames, SpeechBackendOpener open)
    : m_host(host)
{
    if (engineNames.isEmpty())
        raise(QStringLiteral("No speech engine is installed (speech-dispatcher or flite)"));
    m_link = std::make_shared<Link>(*this);
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("speech"));
    m_worker = new Worker(m_link, engineNames, std::move(open));
    m_worker->moveToThread(m_thread);
    QObject::connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    QObject::connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
    m_thread->start();
    post([](Worker &worker) { worker.open(); });
}

QtSpeechEngine::~QtSpeechEngine()
{
    cancelBound();
    m_link->cut();
    post([](Worker &worker) {
        worker.close();
        QThread::currentThread()->quit();
    });
    // A thread inside a hung speech library cannot be joined, and a running QThread must not be
    // destroyed (Qt aborts). So nothing waits for a thread that may hang (still opening, inside a
    // call, or after a text that did not end): the window, or the program, closes at once; the
    // thread deletes itself if its call ever returns, and otherwise ends with the process. A
    // thread that is free closes its backends before the engine is gone.
    const bool mayHang = !opened() || m_boundEnded || m_link->inBackend;
    if (!mayHang && m_thread->wait(closeBoundMs))
        delete m_thread;
}

QStringList QtSpeechEngine::localeNames(const QLocale &locale)
{
    return {locale.name(), QLocale::languageToCode(locale.language())};
}

bool QtSpeechEngine::localeMatches(const QString &localeName, const QString &language)
{
    QString name = localeName;
    QString wanted = language;
    name.replace(u'-', u'_');
    wanted.replace(u'-', u'_');
    return name.compare(wanted, Qt::CaseInsensitive) == 0;
}

QStringList QtSpeechEngine::languages() const
{
    QStringList names;
    if (!m_voices)
        return names;
    for (const QList<QLocale> &locales : *m_voices)
        for (const QLocale &locale : locales)
            for (const QString &name : localeNames(locale))
                if (!names.contains(name))
                    names.append(name);
    return names;
}

void QtSpeechEngine::setLanguage(const QString &language)
{
    for (size_t backend = 0; m_voices && backend < m_voices->size(); ++backend)
        for (const QLocale &locale : (*m_voices)[backend])
            for (const QString &name : localeNames(locale))
                if (localeMatches(name, language)) {
                    stop();
                    post([backend, locale](Worker &worker) { worker.setLocale(backend, locale); });
                    return;
                }
    raise(QStringLiteral("No voice speaks the language ") + language);
}

void QtSpeechEngine::say(const QString &text)
{
    const uint64_t number = ++m_text;
    m_pending = true;
    m_speaking = false;
    post([number, text](Worker &worker) { worker.say(number, text); });
    cancelBound();
    m_bound = m_host.scheduler().postDelayed([this] { endBound(); }, speakingBoundMs(text));
}

void QtSpeechEngine::stop()
{
    ++m_text;
    m_pending = false;
    m_speaking = false;
    cancelBound();
    post([](Worker &worker) { worker.stop(); });
}

void QtSpeechEngine::post(std::function<void(Worker &)> command)
{
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, command = std::move(command)] { command(*worker); }, Qt::QueuedConnection);
}

void QtSpeechEngine::backendsOpened(const Voices &voices) { m_voices = voices; }

void QtSpeechEngine::backendEvent(uint64_t text, Event event)
{
    if (text != m_text || !m_pending)
        return;
    if (event == Event::Started) {
        if (!std::exchange(m_speaking, true))
            notify(Event::Started);
        return;
    }
    // An end before the start is the state the last text left.
    if (!m_speaking)
        return;
    m_pending = false;
    m_speaking = false;
    cancelBound();
    notify(Event::Completed);
}

void QtSpeechEngine::endBound()
{
    m_bound.reset();
    if (!m_pending)
        return;
    static bool logged = false;
    if (!logged) {
        logged = true;
        qWarning() << "The speech engine did not end a text in time (no sound device?); it counts as spoken";
    }
    m_boundEnded = true;
    m_pending = false;
    m_speaking = false;
    notify(Event::Completed);
}

void QtSpeechEngine::cancelBound()
{
    if (m_bound)
        m_host.scheduler().cancel(*m_bound);
    m_bound.reset();
}

void QtSpeechEngine::notify(Event event)
{
    if (m_listener)
        m_listener(event);
}

void QtSpeechEngine::raise(const QString &message) const
{
    m_host.raise(message);
    std::terminate();
}
