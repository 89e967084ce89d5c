#include "util/MyUtilDate.h"

#include "platform/Clock.h"
#include "platform/PlatformRegistry.h"
#include "util/DateFormat.h"
#include "util/MyException.h"
#include "util/MyUtilString.h"

#include <cmath>

namespace {

template <typename F> std::optional<QString> formatOptional(const std::optional<Date> &date, F format)
{
    return date ? std::optional<QString>(format(*date)) : std::nullopt;
}

std::optional<Date> parseOrNothing(const DateFormat &format, const QString &text)
{
    try {
        return format.parse(text);
    } catch (const MyException &) {
        return std::nullopt;
    }
}

// The old-style year rule: a year below 1900 counts from 1900 with a 0-based month.
Date::Fields withOldStyleYear(Date::Fields f)
{
    if (f.year < 1900) {
        f.year += 1900;
        f.month += 1;
    }
    return f;
}

} // namespace

const DateFormat &MyUtilDate::getInstallDateTimeFormatter()
{
    static const DateFormat f(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return f;
}

const DateFormat &MyUtilDate::getInstallDateFormatter()
{
    static const DateFormat f(QStringLiteral("yyyy-MM-dd"));
    return f;
}

const DateFormat &MyUtilDate::getInstallTimeFormatter()
{
    static const DateFormat f(QStringLiteral("HH:mm:ss"));
    return f;
}

const DateFormat &MyUtilDate::getLocalSystemDateTimeFormatter()
{
    static const DateFormat f(QStringLiteral("yyyy.MM.dd. H:mm:ss"));
    return f;
}

const DateFormat &MyUtilDate::getLocalSystemDateFormatter()
{
    static const DateFormat f(getLocalSystemDatePattern());
    return f;
}

QString MyUtilDate::getLocalSystemDatePattern() { return QStringLiteral("yyyy.MM.dd"); }

QString MyUtilDate::getInstallDateTimeString(const Date &date) { return getInstallDateTimeFormatter().format(date); }

std::optional<QString> MyUtilDate::getInstallDateTimeString(const std::optional<Date> &date)
{
    return formatOptional(date, [](const Date &d) { return getInstallDateTimeString(d); });
}

QString MyUtilDate::getInstallDateString(const Date &date) { return getInstallDateFormatter().format(date); }

std::optional<QString> MyUtilDate::getInstallDateString(const std::optional<Date> &date)
{
    return formatOptional(date, [](const Date &d) { return getInstallDateString(d); });
}

QString MyUtilDate::getInstallTimeString(const Date &date) { return getInstallTimeFormatter().format(date); }

std::optional<QString> MyUtilDate::getInstallTimeString(const std::optional<Date> &date)
{
    return formatOptional(date, [](const Date &d) { return getInstallTimeString(d); });
}

QString MyUtilDate::getLocalSystemDateTimeString(const Date &date)
{
    return getLocalSystemDateTimeFormatter().format(date);
}

std::optional<QString> MyUtilDate::getLocalSystemDateTimeString(const std::optional<Date> &date)
{
    return formatOptional(date, [](const Date &d) { return getLocalSystemDateTimeString(d); });
}

QString MyUtilDate::getLocalSystemDateString(const Date &date) { return getLocalSystemDateFormatter().format(date); }

std::optional<QString> MyUtilDate::getLocalSystemDateString(const std::optional<Date> &date)
{
    return formatOptional(date, [](const Date &d) { return getLocalSystemDateString(d); });
}

std::optional<Date> MyUtilDate::getInstallDateTime(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    return text->size() == 10 ? getInstallDateFormatter().parse(*text) : getInstallDateTimeFormatter().parse(*text);
}

std::optional<Date> MyUtilDate::getInstallDate(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    return getInstallDateFormatter().parse(*text);
}

std::optional<Date> MyUtilDate::covertStringToInstallDate(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    if (auto d = parseOrNothing(getInstallDateFormatter(), *text))
        return d;
    return parseOrNothing(getLocalSystemDateFormatter(), *text);
}

std::optional<Date> MyUtilDate::covertStringToInstallDateTime(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    if (auto d = parseOrNothing(getInstallDateTimeFormatter(), *text))
        return d;
    return parseOrNothing(getLocalSystemDateTimeFormatter(), *text);
}

Date MyUtilDate::getDateTime(int64_t millisecondsSinceEpoch) { return Date(millisecondsSinceEpoch); }

Date MyUtilDate::getTodayNow() { return Date::fromMicroseconds(PlatformRegistry::clock().nowMicroseconds()); }

bool MyUtilDate::isToday(const std::optional<Date> &date)
{
    if (!date)
        return false;
    const Date::Fields d = date->fields();
    const Date::Fields now = getTodayNow().fields();
    return d.year == now.year && d.month == now.month && d.day == now.day;
}

Date MyUtilDate::getOnlyDate(const Date &date)
{
    const Date::Fields f = withOldStyleYear(date.fields());
    return Date::fromDateAndTime(f.year, f.month, f.day);
}

std::optional<Date> MyUtilDate::getDate(int64_t year, int64_t month, int64_t day, int64_t hour, int64_t minute,
                                        int64_t second)
{
    if (year < 1900) {
        year += 1900;
        month += 1;
    }
    const auto two = [](int64_t v) { return MyUtilString::strZero(v, 2); };
    QString text = QString::number(year) + u'-' + two(month) + u'-' + two(day);
    if (hour == -1)
        return covertStringToInstallDate(text);
    text += u' ' + two(hour) + u':' + two(minute) + u':' + two(second);
    return covertStringToInstallDateTime(text);
}

int64_t MyUtilDate::getDateDiffInMinute(const std::optional<Date> &from, const Date &to)
{
    if (!from)
        return 0;
    const int64_t ms = to.toUtcDateWithEqualFormat().millisecondsSinceEpoch()
                       - from->toUtcDateWithEqualFormat().millisecondsSinceEpoch();
    return ms / 60'000;
}

int64_t MyUtilDate::getDateDiffInDay(const std::optional<Date> &from, const std::optional<Date> &to)
{
    if (!from || !to)
        return 0;
    const Date a = from->toUtcDateWithEqualFormat();
    const Date b = to->toUtcDateWithEqualFormat();
    const int64_t ms = b.millisecondsSinceEpoch() - a.millisecondsSinceEpoch();
    const Date::Fields fa = a.fields();
    const Date::Fields fb = b.fields();
    if (fa.hour == 0 && fa.second == 0 && fb.hour == 0 && fb.second == 0)
        return int64_t(std::round(double(ms) / 86'400'000.0));
    return ms / 86'400'000;
}

Date MyUtilDate::getDateAfterNDay(const Date &date, int64_t n)
{
    const Date utc = date.toUtcDateWithEqualFormat();
    int64_t shift;
    int64_t micros;
    if (__builtin_mul_overflow(n, int64_t(86'400'000'000), &shift)
        || __builtin_add_overflow(utc.microsecondsSinceEpoch(), shift, &micros))
        throw MyRangeError(QStringLiteral("Date outside the supported range"));
    return Date::fromMicroseconds(micros, true).toLocalDateTimeWithEqualFormat();
}

Date MyUtilDate::getDateWithHours(const Date &date)
{
    const Date::Fields f = withOldStyleYear(date.fields());
    return Date::fromDateAndTime(f.year, f.month, f.day, 23, f.minute, f.second, f.millisecond);
}

Date MyUtilDate::getDateWithMinutes(const Date &date)
{
    const Date::Fields f = withOldStyleYear(date.fields());
    return Date::fromDateAndTime(f.year, f.month, f.day, f.hour, 59, f.second, f.millisecond);
}

Date MyUtilDate::getDateWithSeconds(const Date &date)
{
    const Date::Fields f = withOldStyleYear(date.fields());
    return Date::fromDateAndTime(f.year, f.month, f.day, f.hour, f.minute, 59, f.millisecond);
}
