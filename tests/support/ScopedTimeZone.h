#pragma once

#include <QByteArray>

// Sets the process time zone (TZ) for the life of the object and restores the previous one.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char *zoneId);
    ~ScopedTimeZone();
    ScopedTimeZone(const ScopedTimeZone &) = delete;
    ScopedTimeZone &operator=(const ScopedTimeZone &) = delete;

private:
    bool m_hadZone;
    QByteArray m_previous;
};
