#include "util/Date.h"

#include "platform/Clock.h"
#include "platform/PlatformRegistry.h"
#include "util/MyException.h"

#include <QDateTime>
#include <QTimeZone>

#include <array>
#include <chrono>
#include <limits>

namespace {

constexpr int64_t microsPerSecond = 1'000'000;
constexpr int64_t microsPerDay = 86'400 * microsPerSecond;
constexpr int64_t maxMicros = 100'000'000 * microsPerDay;
// Far beyond the instant range, yet small enough that day counts cannot overflow.
constexpr int64_t maxYear = 1'000'000;

[[noreturn]] void outOfRange()
{
    throw MyRangeError(QStringLiteral("Date outside the supported range"));
}

int64_t checkedAdd(int64_t a, int64_t b)
{
    int64_t r;
    if (__builtin_add_overflow(a, b, &r))
        outOfRange();
    return r;
}

int64_t checkedMul(int64_t a, int64_t b)
{
    int64_t r;
    if (__builtin_mul_overflow(a, b, &r))
        outOfRange();
    return r;
}

int64_t checkedInstant(int64_t micros)
{
    if (micros < -maxMicros || micros > maxMicros)
        outOfRange();
    return micros;
}

int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
int64_t floorMod(int64_t a, int64_t b) { return a - floorDiv(a, b) * b; }

// Days since 1970-01-01 of a proleptic Gregorian date (month 1 to 12).
int64_t daysFromCivil(int64_t y, int64_t m, int64_t d)
{
    y -= m <= 2;
    const int64_t era = floorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct CivilDay {
    int64_t year;
    int month;
    int day;
};

CivilDay civilFromDays(int64_t z)
{
    z += 719468;
    const int64_t era = floorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int day = int(doy - (153 * mp + 2) / 5 + 1);
    const int month = int(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (month <= 2), month, day};
}

// The system's zone. Looking it up reads the file system, and one learning step reads dates
// dozens of times, so the zone is kept while TZ stays as it was, for a minute at most, after
// which a change of the system's zone shows.
// An offset holds from one transition of the zone to the next, so one lookup serves months of
// dates; the dates of a session lie in a few such spans.
struct OffsetSpan {
    int64_t fromMs = 0;
    int64_t untilMs = 0;  // empty until filled
    int seconds = 0;
};
constexpr size_t keptSpans = 8;
std::array<OffsetSpan, keptSpans> s_offsetSpans;
size_t s_nextSpan = 0;

const QTimeZone &systemZone()
{
    static QTimeZone zone;
    static QByteArray zoneVariable;
    static std::chrono::steady_clock::time_point lookedUp;
    const auto now = std::chrono::steady_clock::now();
    QByteArray variable = qgetenv("TZ");
    if (!zone.isValid() || variable != zoneVariable || now - lookedUp > std::chrono::minutes(1)) {
        zone = QTimeZone::systemTimeZone();
        zoneVariable = std::move(variable);
        lookedUp = now;
        s_offsetSpans.fill({});
    }
    return zone;
}

OffsetSpan spanAround(const QTimeZone &zone, const QDateTime &at)
{
    OffsetSpan span{std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), zone.offsetFromUtc(at)};
    if (!zone.hasTransitions())
        return span;
    // The last transition at or before the instant, and the first after it.
    if (const auto previous = zone.previousTransition(at.addMSecs(1)); previous.atUtc.isValid())
        span.fromMs = previous.atUtc.toMSecsSinceEpoch();
    if (const auto next = zone.nextTransition(at); next.atUtc.isValid())
        span.untilMs = next.atUtc.toMSecsSinceEpoch();
    return span;
}

// Seconds the system's local time is ahead of UTC at the instant.
int64_t localOffsetSeconds(int64_t micros)
{
    const QTimeZone &zone = systemZone();
    const int64_t ms = floorDiv(micros, 1000);
    for (const OffsetSpan &span : s_offsetSpans)
        if (ms >= span.fromMs && ms < span.untilMs)
            return span.seconds;
    const OffsetSpan span = spanAround(zone, QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()));
    s_offsetSpans[s_nextSpan++ % keptSpans] = span;
    return span.seconds;
}

int64_t wallMicrosFromFields(int64_t year, int64_t month, int64_t day, int64_t hour, int64_t minute,
                             int64_t second, int64_t millisecond)
{
    const int64_t year0 = checkedAdd(year, floorDiv(checkedAdd(month, -1), 12));
    if (year0 < -maxYear || year0 > maxYear)
        outOfRange();
    const int64_t days = checkedAdd(daysFromCivil(year0, floorMod(month - 1, 12) + 1, 1), checkedAdd(day, -1));
    int64_t micros = checkedMul(days, microsPerDay);
    micros = checkedAdd(micros, checkedMul(hour, 3600 * microsPerSecond));
    micros = checkedAdd(micros, checkedMul(minute, 60 * microsPerSecond));
    micros = checkedAdd(micros, checkedMul(second, microsPerSecond));
    return checkedAdd(micros, checkedMul(millisecond, 1000));
}

} // namespace

Date::Date(int64_t millisecondsSinceEpoch, bool isUtc)
    : m_micros(millisecondsSinceEpoch == 0
                   ? PlatformRegistry::clock().nowMicroseconds() / 1000 * 1000
                   : checkedInstant(checkedMul(millisecondsSinceEpoch, 1000))),
      m_utc(isUtc)
{
}

Date::Date(Instant, int64_t micros, bool isUtc) : m_micros(checkedInstant(micros)), m_utc(isUtc) {}

Date Date::fromMicroseconds(int64_t micros, bool isUtc) { return Date(Instant{}, micros, isUtc); }

Date Date::fromDateAndTime(int64_t year, int64_t month, int64_t day, int64_t hour, int64_t minute, int64_t second,
                           int64_t millisecond)
{
    return fromWallMicroseconds(wallMicrosFromFields(year, month, day, hour, minute, second, millisecond), false);
}

namespace {

int64_t wallMicrosOf(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        throw MyRangeError(QStringLiteral("Invalid date"));
    const QDate d = dateTime.date();
    const QTime t = dateTime.time();
    return wallMicrosFromFields(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec());
}

} // namespace

Date Date::fromDateTime(const QDateTime &dateTime) { return fromWallMicroseconds(wallMicrosOf(dateTime), false); }

Date Date::fromUtcDateTime(const QDateTime &dateTime) { return fromWallMicroseconds(wallMicrosOf(dateTime), true); }

Date Date::fromWallMicroseconds(int64_t wall, bool isUtc)
{
    if (isUtc)
        return fromMicroseconds(wall, true);
    // At most one offset change lies near a given reading; try the offsets of a day before and
    // after. A reading that exists twice (clocks set back) takes the earlier instant; one that
    // does not exist (clocks set forward) moves forward by the gap.
    const int64_t before = wall - localOffsetSeconds(wall - microsPerDay) * microsPerSecond;
    const int64_t after = wall - localOffsetSeconds(wall + microsPerDay) * microsPerSecond;
    const auto reads = [wall](int64_t instant) {
        return instant + localOffsetSeconds(instant) * microsPerSecond == wall;
    };
    if (reads(before) && reads(after))
        return fromMicroseconds(std::min(before, after));
    if (reads(after))
        return fromMicroseconds(after);
    return fromMicroseconds(before);
}

int64_t Date::wallMicroseconds() const
{
    return m_utc ? m_micros : m_micros + localOffsetSeconds(m_micros) * microsPerSecond;
}

Date::Fields Date::fields() const
{
    const int64_t wall = wallMicroseconds();
    const int64_t days = floorDiv(wall, microsPerDay);
    const int64_t inDay = wall - days * microsPerDay;
    const CivilDay civil = civilFromDays(days);
    return Fields{civil.year,
                  civil.month,
                  civil.day,
                  int(inDay / (3600 * microsPerSecond)),
                  int(inDay / (60 * microsPerSecond) % 60),
                  int(inDay / microsPerSecond % 60),
                  int(inDay / 1000 % 1000),
                  int(inDay % 1000),
                  int(floorMod(days + 3, 7) + 1)};
}

Date Date::toUtcDateWithEqualFormat() const { return m_utc ? *this : fromWallMicroseconds(wallMicroseconds(), true); }

Date Date::toLocalDateTimeWithEqualFormat() const
{
    return m_utc ? fromWallMicroseconds(m_micros, false) : *this;
}

QString Date::toString() const
{
    const Fields f = fields();
    return QStringLiteral("%1-%2-%3 %4:%5:%6.%7%8")
        .arg(f.year, 4, 10, QLatin1Char('0'))
        .arg(f.month, 2, 10, QLatin1Char('0'))
        .arg(f.day, 2, 10, QLatin1Char('0'))
        .arg(f.hour, 2, 10, QLatin1Char('0'))
        .arg(f.minute, 2, 10, QLatin1Char('0'))
        .arg(f.second, 2, 10, QLatin1Char('0'))
        .arg(f.millisecond, 3, 10, QLatin1Char('0'))
        .arg(m_utc ? QStringLiteral("Z") : QString());
}
