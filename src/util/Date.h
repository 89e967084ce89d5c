#pragma once

#include <QString>

#include <compare>
#include <cstdint>

// A date-time value: an instant in microseconds since the epoch with a local-or-UTC flag.
class Date {
public:
    // Milliseconds since the epoch; 0 means now (from the clock seam).
    explicit Date(int64_t millisecondsSinceEpoch = 0, bool isUtc = false);
    static Date fromMicroseconds(int64_t micros, bool isUtc = false);

    int64_t microsecondsSinceEpoch() const { return m_micros; }
    int64_t millisecondsSinceEpoch() const;
    bool isUtc() const { return m_utc; }

    // Equal instants are equal dates, whatever their flag.
    bool operator==(const Date &other) const { return m_micros == other.m_micros; }
    std::strong_ordering operator<=>(const Date &other) const { return m_micros <=> other.m_micros; }

    // The platform text form: "yyyy-MM-dd HH:mm:ss.mmm" (with a trailing "Z" for UTC).
    QString toString() const;

private:
    int64_t m_micros = 0;
    bool m_utc = false;
};
