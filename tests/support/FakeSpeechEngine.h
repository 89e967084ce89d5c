#pragma once

#include "platform/SpeechEngine.h"
#include "support/FakeDeviceRecord.h"

#include <QStringList>

#include <memory>
#include <optional>

class VirtualScheduler;

// What the fake engines made from now on do, and what all of them did.
struct FakeSpeech : FakeDeviceRecord {
    QStringList languages{QStringLiteral("en-US"), QStringLiteral("hu")};
    // An engine opens this long after it is made, and knows no voice before; never when unset.
    std::optional<int64_t> openAfterMs = 0;
    // The start event this long after say(); never when unset.
    std::optional<int64_t> startAfterMs = 100;
    // The completion event this long after the start.
    int64_t completeAfterMs = 500;
    // Whether stop() reports the completion of the text it ends.
    bool stopCompletes = false;

    // Logs "e<n> <event>": language <code>, say <text>, started, completed, stop.
    void record(int id, const QString &event) { FakeDeviceRecord::record(u'e', id, event); }
};

// An engine on virtual time with a settable language list and speaking time.
class FakeSpeechEngine : public SpeechEngine {
public:
    FakeSpeechEngine(FakeSpeech &speech, int id);
    ~FakeSpeechEngine() override { *m_alive = false; }

    void setListener(std::function<void(Event)> listener) override { m_listener = std::move(listener); }
    bool opened() const override;
    QStringList languages() const override { return opened() ? m_speech.languages : QStringList(); }
    void setLanguage(const QString &language) override;
    void say(const QString &text) override;
    void stop() override;

private:
    void later(int64_t ms, uint64_t text, Event event);
    void send(Event event);

    FakeSpeech &m_speech;
    int m_id;
    int64_t m_madeAtMs;
    std::function<void(Event)> m_listener;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    uint64_t m_text = 0;  // the text whose events are still due
    bool m_speaking = false;
};

// Installs fake engines in the registry and forgets the player's engines; each install starts a
// fresh record.
FakeSpeech &installFakeSpeech(VirtualScheduler &scheduler);
