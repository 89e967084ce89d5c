#pragma once

#include <QString>

#include <compare>
#include <cstdint>

class QDateTime;

// A date-time value: an instant in microseconds since the epoch, read either in the system's
// local time zone or in UTC. Values are immutable; every operation returns a new value.
// Instants are limited to 100,000,000 days either side of the epoch.
class Date {
public:
    // The calendar fields of a date, read in its own zone.
    struct Fields {
        int64_t year;
        int month;  // 1 to 12
        int day;    // 1 to 31
        int hour;
        int minute;
        int second;
        int millisecond;
        int microsecond;
        int weekday;  // 1 Monday to 7 Sunday
    };

    // Milliseconds since the epoch; 0 means now (from the clock seam), taken to the millisecond.
    explicit Date(int64_t millisecondsSinceEpoch = 0, bool isUtc = false);
    static Date fromMicroseconds(int64_t micros, bool isUtc = false);

    // A local date with these calendar fields; values out of range roll over as on a calendar
    // (month 13 is January of the next year, day 0 the last day of the previous month).
    static Date fromDateAndTime(int64_t year, int64_t month, int64_t day, int64_t hour = 0, int64_t minute = 0,
                                int64_t second = 0, int64_t millisecond = 0);
    // A local (or UTC) date with the calendar fields of the given value, read in its own zone.
    static Date fromDateTime(const QDateTime &dateTime);
    static Date fromUtcDateTime(const QDateTime &dateTime);

    int64_t microsecondsSinceEpoch() const { return m_micros; }
    // Microseconds divided by 1000, truncated toward zero.
    int64_t millisecondsSinceEpoch() const { return m_micros / 1000; }
    bool isUtc() const { return m_utc; }

    Fields fields() const;
    int64_t year() const { return fields().year; }
    int month() const { return fields().month; }
    int day() const { return fields().day; }
    int hour() const { return fields().hour; }
    int minute() const { return fields().minute; }
    int second() const { return fields().second; }
    int millisecond() const { return fields().millisecond; }
    int microsecond() const { return fields().microsecond; }
    int weekday() const { return fields().weekday; }

    // A UTC date that reads the same on the clock as this one (the instant moves by the offset).
    Date toUtcDateWithEqualFormat() const;
    // A local date that reads the same on the clock as this one.
    Date toLocalDateTimeWithEqualFormat() const;

    bool operator==(const Date &other) const = default;
    std::strong_ordering operator<=>(const Date &other) const = default;

    // The platform text form: "yyyy-MM-dd HH:mm:ss.mmm" (with a trailing "Z" for UTC).
    QString toString() const;

private:
    struct Instant {};
    Date(Instant, int64_t micros, bool isUtc);
    // The instant whose reading on the clock (local or UTC) is the given one.
    static Date fromWallMicroseconds(int64_t wallMicros, bool isUtc);
    int64_t wallMicroseconds() const;

    int64_t m_micros = 0;
    bool m_utc = false;
};
