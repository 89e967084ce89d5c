#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// The platform's text-to-speech engine. Events come later on the event loop: Started when a text
// begins, Completed when it has been spoken or could not be.
class SpeechEngine {
public:
    enum class Event { Started, Completed };

    virtual ~SpeechEngine() = default;
    virtual void setListener(std::function<void(Event)> listener) = 0;
    // Whether the engine has found its voices. It may open in the background (its library can
    // take seconds, or never answer); until then it knows no voice.
    virtual bool opened() const = 0;
    // The languages it speaks: each voice locale's name ("hu_HU") and its bare language ("hu").
    virtual QStringList languages() const = 0;
    // Raises an error when no voice speaks the language.
    virtual void setLanguage(const QString &language) = 0;
    virtual void say(const QString &text) = 0;
    // Ends the text being spoken; the engine may or may not report its completion.
    virtual void stop() = 0;
};

// Makes an engine; raises an error when none can be made.
using SpeechEngineFactory = std::function<std::unique_ptr<SpeechEngine>()>;
