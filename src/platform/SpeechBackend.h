#pragma once

#include "platform/SpeechEngine.h"

#include <QList>
#include <QLocale>
#include <QString>

#include <functional>
#include <memory>

// One speech library's voices as the program's speech engine drives them: made, called and
// destroyed only on the engine's own thread, as any call may wait for the library's server for as
// long as it does not answer. Calls raise no errors; a text that fails simply ends, or never does.
class SpeechBackend {
public:
    virtual ~SpeechBackend() = default;
    // Called on the backend's thread: Started when a text begins, Completed when it ends or fails.
    virtual void setListener(std::function<void(SpeechEngine::Event)> listener) = 0;
    virtual QList<QLocale> locales() const = 0;
    virtual void setLocale(const QLocale &locale) = 0;
    virtual void say(const QString &text) = 0;
    virtual void stop() = 0;
};

// Opens the library of that engine name on the engine's thread; null when it cannot serve.
using SpeechBackendOpener = std::function<std::unique_ptr<SpeechBackend>(const QString &engineName)>;
