#pragma once

#include "util/Date.h"

#include <QString>

#include <cstdint>
#include <optional>

class DateFormat;

// The date helpers: the stored form "yyyy-MM-dd HH:mm:ss" (days "yyyy-MM-dd"), which sorts in time
// order as text, the display form "yyyy.MM.dd. H:mm:ss", and arithmetic on the wall clock, where a
// daylight-saving change between two dates does not count.
//
// A year below 1900 given to getDate, getOnlyDate and getDateWith* counts from 1900 with a 0-based
// month (year 121, month 0 is January 2021).
class MyUtilDate {
public:
    // One formatter per pattern, made at first use and kept.
    static const DateFormat &getInstallDateTimeFormatter();
    static const DateFormat &getInstallDateFormatter();
    static const DateFormat &getInstallTimeFormatter();
    static const DateFormat &getLocalSystemDateTimeFormatter();
    static const DateFormat &getLocalSystemDateFormatter();
    static QString getLocalSystemDatePattern();

    // Date to text; a missing date gives a missing text.
    static QString getInstallDateTimeString(const Date &date);
    static std::optional<QString> getInstallDateTimeString(const std::optional<Date> &date);
    static QString getInstallDateString(const Date &date);
    static std::optional<QString> getInstallDateString(const std::optional<Date> &date);
    static QString getInstallTimeString(const Date &date);
    static std::optional<QString> getInstallTimeString(const std::optional<Date> &date);
    static QString getLocalSystemDateTimeString(const Date &date);
    static std::optional<QString> getLocalSystemDateTimeString(const std::optional<Date> &date);
    static QString getLocalSystemDateString(const Date &date);
    static std::optional<QString> getLocalSystemDateString(const std::optional<Date> &date);

    // A text of exactly 10 characters is a day (midnight), any other a stored date-time; a text
    // that does not parse raises a format error.
    static std::optional<Date> getInstallDateTime(const std::optional<QString> &text);
    static std::optional<Date> getInstallDate(const std::optional<QString> &text);
    // The stored form, else the display form; missing when neither parses.
    static std::optional<Date> covertStringToInstallDate(const std::optional<QString> &text);
    static std::optional<Date> covertStringToInstallDateTime(const std::optional<QString> &text);

    // 0 gives the current time, as the Date constructor.
    static Date getDateTime(int64_t millisecondsSinceEpoch);
    static Date getTodayNow();
    static bool isToday(const std::optional<Date> &date);
    static Date getOnlyDate(const Date &date);
    // Hour -1 asks for a day at midnight; an impossible combination gives nothing or rolls over.
    static std::optional<Date> getDate(int64_t year, int64_t month, int64_t day, int64_t hour, int64_t minute,
                                       int64_t second);

    // Whole minutes from one date to the other on the wall clock; 0 without a from date.
    static int64_t getDateDiffInMinute(const std::optional<Date> &from, const Date &to);
    // Whole days on the wall clock, rounded when both dates are at hour 0 and second 0, else
    // truncated; 0 when either is missing.
    static int64_t getDateDiffInDay(const std::optional<Date> &from, const std::optional<Date> &to);
    // The same wall-clock time n calendar days later, as a local date.
    static Date getDateAfterNDay(const Date &date, int64_t n);

    // The same day with hour 23, minute 59 or second 59 (the other fields kept, microsecond 0).
    static Date getDateWithHours(const Date &date);
    static Date getDateWithMinutes(const Date &date);
    static Date getDateWithSeconds(const Date &date);
};
