#pragma once

#include "platform/SpeechBackend.h"

#include <QList>
#include <QLocale>
#include <QMap>
#include <QStringList>

#include <condition_variable>
#include <limits>
#include <memory>
#include <mutex>

// What the fake speech backends made from it do, and what they did. Backends run on a speech
// engine's thread while the test looks from its own, so the record is guarded; set the voices and
// the way of speaking before the engine opens.
class FakeSpeechLibrary : public std::enable_shared_from_this<FakeSpeechLibrary> {
public:
    // The voices of each engine name; an engine of another name cannot be opened.
    QMap<QString, QList<QLocale>> voices;
    // Texts start and end at once, as many as this; each later text starts and never ends, as
    // speech-dispatcher's do when it has no sound output.
    int endingTexts = std::numeric_limits<int>::max();
    // Whether every call after a text that did not end waits until the test opens the gate, as
    // speech-dispatcher's does then.
    bool hangs = false;
    // Whether opening waits until the test opens the gate, as speech-dispatcher's does while an
    // earlier one hangs.
    bool openingHangs = false;

    // Opens backends of this library; they keep it alive.
    SpeechBackendOpener opener();
    // "<engine> <call>" of the calls that have returned, in order: "locale hu_HU", "say <text>",
    // "stop". A text's events are out when its call is listed.
    QStringList calls() const;
    // Calls waiting at the gate now, and backends not yet destroyed.
    int waiting() const;
    int alive() const;
    void openGate();

private:
    friend class FakeSpeechBackend;
    // A hung library's call waits for the gate; true when it did (the call then does nothing).
    bool enter();
    void waitAtGate(std::unique_lock<std::mutex> &lock);
    // A text starts; whether it ends.
    bool startText();
    void record(const QString &engine, const QString &call);

    mutable std::mutex m_mutex;
    std::condition_variable m_gateOpened;
    bool m_gateOpen = false;
    bool m_hung = false;
    int m_texts = 0;
    QStringList m_calls;
    int m_waiting = 0;
    int m_alive = 0;
};

class FakeSpeechBackend : public SpeechBackend {
public:
    FakeSpeechBackend(std::shared_ptr<FakeSpeechLibrary> library, QString engine);
    ~FakeSpeechBackend() override;

    void setListener(std::function<void(SpeechEngine::Event)> listener) override { m_listener = std::move(listener); }
    QList<QLocale> locales() const override { return m_library->voices.value(m_engine); }
    void setLocale(const QLocale &locale) override;
    void say(const QString &text) override;
    void stop() override;

private:
    std::shared_ptr<FakeSpeechLibrary> m_library;
    QString m_engine;
    std::function<void(SpeechEngine::Event)> m_listener;
};
