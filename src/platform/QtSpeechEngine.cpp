#include "platform/QtSpeechEngine.h"

#include <QDebug>

#include <exception>

QtSpeechEngine::QtSpeechEngine(const SoundHost &host) : m_host(host)
{
    const QStringList engines = QTextToSpeech::availableEngines();
    for (const char *name : {"speechd", "flite"}) {
        if (!engines.contains(QLatin1String(name)))
            continue;
        auto backend = std::make_unique<QTextToSpeech>(QLatin1String(name));
        if (backend->state() == QTextToSpeech::Error)
            continue;
        QObject::connect(backend.get(), &QTextToSpeech::stateChanged, [this, tts = backend.get()](auto state) {
            if (tts == m_current)
                stateChanged(state);
        });
        m_backends.push_back(std::move(backend));
    }
    if (m_backends.empty())
        raise(QStringLiteral("No speech engine is installed (speech-dispatcher or flite)"));
    m_current = m_backends.front().get();
}

QtSpeechEngine::~QtSpeechEngine() { cancelBound(); }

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
    for (const auto &backend : m_backends)
        for (const QLocale &locale : backend->availableLocales())
            for (const QString &name : localeNames(locale))
                if (!names.contains(name))
                    names.append(name);
    return names;
}

void QtSpeechEngine::setLanguage(const QString &language)
{
    for (const auto &backend : m_backends)
        for (const QLocale &locale : backend->availableLocales())
            for (const QString &name : localeNames(locale))
                if (localeMatches(name, language)) {
                    stop();
                    m_current = backend.get();
                    m_current->setLocale(locale);
                    return;
                }
    raise(QStringLiteral("No voice speaks the language ") + language);
}

void QtSpeechEngine::say(const QString &text)
{
    m_current->say(text);
    cancelBound();
    m_bound = m_host.scheduler().postDelayed([this] { endBound(); }, speakingBoundMs(text));
}

void QtSpeechEngine::stop() { m_current->stop(); }

void QtSpeechEngine::stateChanged(QTextToSpeech::State state)
{
    if (state == QTextToSpeech::Speaking) {
        m_speaking = true;
        if (m_listener)
            m_listener(Event::Started);
        return;
    }
    if ((state == QTextToSpeech::Ready || state == QTextToSpeech::Error) && m_speaking) {
        m_speaking = false;
        cancelBound();
        if (m_listener)
            m_listener(Event::Completed);
    }
}

void QtSpeechEngine::endBound()
{
    m_bound.reset();
    if (!m_speaking)
        return;
    static bool logged = false;
    if (!logged) {
        logged = true;
        qWarning() << "The speech engine did not end a text in time (no sound device?); it counts as spoken";
    }
    m_speaking = false;
    if (m_listener)
        m_listener(Event::Completed);
}

void QtSpeechEngine::cancelBound()
{
    if (m_bound)
        m_host.scheduler().cancel(*m_bound);
    m_bound.reset();
}

void QtSpeechEngine::raise(const QString &message) const
{
    m_host.raise(message);
    std::terminate();
}
