#include "util/MyException.h"
#include "util/MyUtilDate.h"

#include "support/QtPrinters.h"
#include "support/ScopedTimeZone.h"
#include "support/SettableClock.h"
#include "support/TestName.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

// Budapest: CET (+1), CEST (+2) from 2024-03-31 02:00 to 2024-10-27 03:00.
class MyUtilDateTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(QTimeZone::systemTimeZone().id(), QByteArray("Europe/Budapest")); }
    ScopedTimeZone zone{"Europe/Budapest"};
};

Date at(int64_t y, int64_t mo, int64_t d, int64_t h = 0, int64_t mi = 0, int64_t s = 0, int64_t ms = 0)
{
    return Date::fromDateAndTime(y, mo, d, h, mi, s, ms);
}

std::optional<QString> stored(const std::optional<Date> &d) { return MyUtilDate::getInstallDateTimeString(d); }

TEST_F(MyUtilDateTest, FormatsStoredAndDisplayForms)
{
    const Date d = at(2024, 1, 5, 9, 7, 3);
    EXPECT_EQ(MyUtilDate::getInstallDateTimeString(d), u"2024-01-05 09:07:03");
    EXPECT_EQ(MyUtilDate::getLocalSystemDateTimeString(d), u"2024.01.05. 9:07:03");
    EXPECT_EQ(MyUtilDate::getInstallDateString(d), u"2024-01-05");
    EXPECT_EQ(MyUtilDate::getInstallTimeString(d), u"09:07:03");
    EXPECT_EQ(MyUtilDate::getLocalSystemDateString(d), u"2024.01.05");
    EXPECT_EQ(MyUtilDate::getLocalSystemDateTimeString(at(2024, 1, 5, 23, 0, 0)), u"2024.01.05. 23:00:00");
    EXPECT_EQ(MyUtilDate::getInstallDateString(at(987, 6, 5)), u"0987-06-05");
    EXPECT_EQ(MyUtilDate::getInstallDateTimeString(std::optional<Date>()), std::nullopt);
    EXPECT_EQ(MyUtilDate::getLocalSystemDateString(std::optional<Date>()), std::nullopt);
}

TEST_F(MyUtilDateTest, StoredTextReadBackAndShown)
{
    const auto d = MyUtilDate::getInstallDateTime(u"2024-01-05 09:07:03"_qs);
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->isUtc());
    EXPECT_EQ(MyUtilDate::getLocalSystemDateTimeString(*d), u"2024.01.05. 9:07:03");
}

struct ParseCase {
    const char *name;
    std::optional<Date> (*parse)(const std::optional<QString> &);
    const char16_t *text;
    const char16_t *expected;  // stored form of the result; null for no date
};

class ParseTest : public MyUtilDateTest, public ::testing::WithParamInterface<ParseCase> {};

TEST_P(ParseTest, ReadsLeniently)
{
    const auto &c = GetParam();
    const auto expected = c.expected ? std::optional<QString>(QString::fromUtf16(c.expected)) : std::nullopt;
    EXPECT_EQ(stored(c.parse(QString::fromUtf16(c.text))), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParseTest,
    ::testing::Values(
        ParseCase{"ten characters are a day", MyUtilDate::getInstallDateTime, u"2024-01-05", u"2024-01-05 00:00:00"},
        ParseCase{"fraction of a second ignored", MyUtilDate::getInstallDateTime, u"2024-01-05 09:07:03.123456",
                  u"2024-01-05 09:07:03"},
        ParseCase{"fields roll over", MyUtilDate::getInstallDateTime, u"2024-13-32 24:60:60", u"2025-02-02 01:01:00"},
        ParseCase{"short fields", MyUtilDate::getInstallDateTime, u"2024-1-5 9:7:3", u"2024-01-05 09:07:03"},
        ParseCase{"day read from a date-time", MyUtilDate::getInstallDate, u"2024-01-05 09:07:03",
                  u"2024-01-05 00:00:00"},
        ParseCase{"hours and minutes only", MyUtilDate::covertStringToInstallDateTime, u"2024-01-05 10:00", nullptr},
        ParseCase{"display form", MyUtilDate::covertStringToInstallDateTime, u"2024.01.05. 9:07:03",
                  u"2024-01-05 09:07:03"},
        ParseCase{"stored form", MyUtilDate::covertStringToInstallDateTime, u"2024-01-05 09:07:03",
                  u"2024-01-05 09:07:03"},
        ParseCase{"no date at all", MyUtilDate::covertStringToInstallDateTime, u"soon", nullptr},
        ParseCase{"day in stored form", MyUtilDate::covertStringToInstallDate, u"2024-01-05", u"2024-01-05 00:00:00"},
        ParseCase{"day in display form", MyUtilDate::covertStringToInstallDate, u"2024.01.05", u"2024-01-05 00:00:00"},
        ParseCase{"day with a wrong separator", MyUtilDate::covertStringToInstallDate, u"2024/01/05", nullptr},
        ParseCase{"year far out of range", MyUtilDate::covertStringToInstallDate, u"999999999-01-01", nullptr},
        ParseCase{"empty text", MyUtilDate::covertStringToInstallDate, u"", nullptr}),
    [](const auto &info) { return testName(info.param.name); });

TEST_F(MyUtilDateTest, StrictReadersRaiseTheFormatError)
{
    EXPECT_THROW(MyUtilDate::getInstallDateTime(u"2024-01-05 10:00"_qs), MyFormatError);
    EXPECT_THROW(MyUtilDate::getInstallDateTime(u"2024.01.05. 9:07:03"_qs), MyFormatError);
    EXPECT_THROW(MyUtilDate::getInstallDate(u"05.01.2024"_qs), MyFormatError);
    EXPECT_EQ(MyUtilDate::getInstallDateTime(std::nullopt), std::nullopt);
    EXPECT_EQ(MyUtilDate::getInstallDate(std::nullopt), std::nullopt);
    EXPECT_EQ(MyUtilDate::covertStringToInstallDateTime(std::nullopt), std::nullopt);
}

TEST_F(MyUtilDateTest, GetDateBuildsDaysAndTimesWithTheOldYearRule)
{
    EXPECT_EQ(stored(MyUtilDate::getDate(2000, 1, 1, -1, 0, 0)), u"2000-01-01 00:00:00");
    EXPECT_EQ(stored(MyUtilDate::getDate(124, 0, 5, 10, 0, 0)), u"2024-01-05 10:00:00");
    EXPECT_EQ(stored(MyUtilDate::getDate(2024, 2, 30, 0, 0, 0)), u"2024-03-01 00:00:00");
    EXPECT_EQ(MyUtilDate::getDate(2024, -1, 5, 10, 0, 0), std::nullopt);
    EXPECT_EQ(stored(MyUtilDate::getOnlyDate(at(121, 1, 5, 13, 30))), u"2021-02-05 00:00:00");
}

struct DayDiffCase {
    const char *name;
    Date from, to;
    int64_t days;
};

class DayDiffTest : public MyUtilDateTest, public ::testing::WithParamInterface<DayDiffCase> {};

TEST_P(DayDiffTest, CountsOnTheWallClock)
{
    const auto &c = GetParam();
    EXPECT_EQ(MyUtilDate::getDateDiffInDay(c.from, c.to), c.days);
}

// Built lazily: the parameters are made before the fixture sets the zone.
std::vector<DayDiffCase> dayDiffCases()
{
    const ScopedTimeZone zone("Europe/Budapest");
    return {{"midnights", at(2024, 3, 1), at(2024, 3, 3), 2},
            {"midnights across the spring change", at(2024, 3, 30), at(2024, 4, 1), 2},
            {"times across the spring change", at(2024, 3, 30, 10), at(2024, 4, 1, 10), 2},
            {"times across the autumn change", at(2024, 10, 26, 10), at(2024, 10, 28, 9, 59, 59), 1},
            {"minutes are not looked at when rounding", at(2024, 3, 1, 0, 30), at(2024, 3, 3), 2},
            {"hour 23 truncates", at(2024, 3, 1, 0, 30), at(2024, 3, 2, 23, 59), 1},
            {"a second short of two days", at(2024, 3, 1, 10), at(2024, 3, 3, 9, 59, 59), 1},
            {"backwards", at(2024, 3, 3, 12), at(2024, 3, 1, 12), -2}};
}

INSTANTIATE_TEST_SUITE_P(Cases, DayDiffTest, ::testing::ValuesIn(dayDiffCases()),
                         [](const auto &info) { return testName(info.param.name); });

TEST_F(MyUtilDateTest, MissingDatesGiveNoDifference)
{
    EXPECT_EQ(MyUtilDate::getDateDiffInDay(std::nullopt, at(2024, 3, 1)), 0);
    EXPECT_EQ(MyUtilDate::getDateDiffInDay(at(2024, 3, 1), std::nullopt), 0);
    EXPECT_EQ(MyUtilDate::getDateDiffInMinute(std::nullopt, at(2024, 3, 1)), 0);
}

TEST_F(MyUtilDateTest, MinutesAreWholeAndOnTheWallClock)
{
    EXPECT_EQ(MyUtilDate::getDateDiffInMinute(at(2024, 3, 1, 10, 0, 59), at(2024, 3, 1, 10, 1, 0)), 0);
    EXPECT_EQ(MyUtilDate::getDateDiffInMinute(at(2024, 3, 1, 10, 0, 0), at(2024, 3, 1, 10, 1, 59, 999)), 1);
    EXPECT_EQ(MyUtilDate::getDateDiffInMinute(at(2024, 3, 1, 10, 2, 30), at(2024, 3, 1, 10, 0, 0)), -2);
    // Two hours pass on 31 March between 01:00 and 04:00, three on the clock.
    EXPECT_EQ(MyUtilDate::getDateDiffInMinute(at(2024, 3, 31, 1), at(2024, 3, 31, 4)), 180);
}

TEST_F(MyUtilDateTest, DaysLaterKeepTheTimeOfDayAcrossClockChanges)
{
    EXPECT_EQ(stored(MyUtilDate::getDateAfterNDay(at(2024, 3, 30, 12), 1)), u"2024-03-31 12:00:00");
    EXPECT_EQ(stored(MyUtilDate::getDateAfterNDay(at(2024, 10, 28, 0, 30), -2)), u"2024-10-26 00:30:00");
    EXPECT_EQ(stored(MyUtilDate::getDateAfterNDay(at(2024, 2, 28, 8), 366)), u"2025-02-28 08:00:00");
    EXPECT_FALSE(MyUtilDate::getDateAfterNDay(at(2024, 3, 30, 12), 1).isUtc());
    EXPECT_THROW(MyUtilDate::getDateAfterNDay(at(2024, 3, 30), INT64_MAX / 1000), MyRangeError);
}

TEST_F(MyUtilDateTest, EndOfDayHelpersKeepTheRest)
{
    const Date d = at(2024, 3, 5, 8, 15, 30, 250);
    EXPECT_EQ(MyUtilDate::getDateWithHours(d), at(2024, 3, 5, 23, 15, 30, 250));
    EXPECT_EQ(MyUtilDate::getDateWithMinutes(d), at(2024, 3, 5, 8, 59, 30, 250));
    EXPECT_EQ(MyUtilDate::getDateWithSeconds(d), at(2024, 3, 5, 8, 15, 59, 250));
    const Date end = MyUtilDate::getDateWithSeconds(MyUtilDate::getDateWithMinutes(MyUtilDate::getDateWithHours(d)));
    EXPECT_EQ(end, at(2024, 3, 5, 23, 59, 59, 250));
    EXPECT_EQ(MyUtilDate::getDateWithHours(Date::fromMicroseconds(d.microsecondsSinceEpoch() + 7)).microsecond(), 0);
}

TEST_F(MyUtilDateTest, TodayFollowsTheClock)
{
    auto &clock = installSettableClock();
    clock.setMicroseconds(at(2024, 3, 5, 14).microsecondsSinceEpoch() + 123);
    EXPECT_EQ(MyUtilDate::getTodayNow().microsecondsSinceEpoch(), clock.nowMicroseconds());
    EXPECT_EQ(MyUtilDate::getDateTime(0), Date());
    EXPECT_TRUE(MyUtilDate::isToday(at(2024, 3, 5, 23, 59, 59)));
    EXPECT_TRUE(MyUtilDate::isToday(at(2024, 3, 5)));
    EXPECT_FALSE(MyUtilDate::isToday(at(2024, 3, 6)));
    EXPECT_FALSE(MyUtilDate::isToday(std::nullopt));
}

} // namespace
