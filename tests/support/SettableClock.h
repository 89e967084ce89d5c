#pragma once

#include "platform/Clock.h"

// A clock that stands still until the test moves it. Install with installSettableClock().
class SettableClock : public Clock {
public:
    explicit SettableClock(int64_t micros = 1'700'000'000'000'000) : m_micros(micros) {}
    int64_t nowMicroseconds() const override { return m_micros; }
    void setMicroseconds(int64_t micros) { m_micros = micros; }
    void setMilliseconds(int64_t ms) { m_micros = ms * 1000; }
    void advanceMilliseconds(int64_t ms) { m_micros += ms * 1000; }

private:
    int64_t m_micros;
};

// Installs a settable clock in the registry and returns it (the registry owns it).
SettableClock &installSettableClock(int64_t micros = 1'700'000'000'000'000);
