#include "util/Date.h"
#include "util/MyException.h"

#include "support/QtPrinters.h"
#include "support/ScopedTimeZone.h"
#include "support/SettableClock.h"
#include "support/TestName.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Budapest: CET (+1), CEST (+2) from 2024-03-31 02:00 to 2024-10-27 03:00.
class DateTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(QTimeZone::systemTimeZone().id(), QByteArray("Europe/Budapest")); }
    ScopedTimeZone zone{"Europe/Budapest"};
};

QString reading(const Date &d) { return d.toString(); }

TEST_F(DateTest, FieldsAreReadInTheDatesOwnZone)
{
    const Date summerNoonUtc(1'719'835'200'000);  // 2024-07-01 12:00:00 UTC, a Monday
    const Date::Fields local = summerNoonUtc.fields();
    EXPECT_EQ(local.year, 2024);
    EXPECT_EQ(local.month, 7);
    EXPECT_EQ(local.day, 1);
    EXPECT_EQ(local.hour, 14);
    EXPECT_EQ(local.weekday, 1);
    EXPECT_EQ(Date(1'719'835'200'000, true).hour(), 12);
    EXPECT_EQ(Date(1'704'067'200'000).hour(), 1);  // 2024-01-01 00:00 UTC in winter
}

// Offsets are kept per span between the zone's transitions; instants read in a jumbled order
// across many transitions, and around each, must read as the system's own conversion does.
TEST_F(DateTest, InstantsAcrossManyTransitionsReadAsTheSystemReadsThem)
{
    std::vector<int64_t> instants;
    const int64_t start = 1'577'836'800'000;  // 2020-01-01 00:00 UTC
    for (int64_t i = 0; i < 6 * 73; ++i)
        instants.push_back(start + i * 5 * 86'400'000 + (i % 7) * 3'600'000);
    for (const int64_t at : {1'711'846'800'000, 1'729'990'800'000})  // 2024's two changes, UTC
        for (const int64_t step : {-1, 0, 1})
            instants.push_back(at + step);
    std::reverse(instants.begin() + instants.size() / 2, instants.end());
    for (const int64_t ms : instants) {
        const QDateTime expected = QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::systemTimeZone());
        const Date date(ms);
        ASSERT_EQ(date.hour(), expected.time().hour()) << ms;
        ASSERT_EQ(date.day(), expected.date().day()) << ms;
        const Date back = Date::fromDateAndTime(date.year(), date.month(), date.day(), date.hour(), date.minute(),
                                                date.second(), int(ms % 1000));
        const bool unambiguous = expected.offsetFromUtc() ==
                                 QDateTime::fromMSecsSinceEpoch(ms - 3'600'000, QTimeZone::systemTimeZone()).offsetFromUtc();
        if (unambiguous) {
            ASSERT_EQ(back.microsecondsSinceEpoch() / 1000, ms) << ms;
        }
    }
}

TEST_F(DateTest, SubMillisecondFieldsAndInstantsBeforeTheEpoch)
{
    const Date d = Date::fromMicroseconds(-1, true);  // one microsecond before 1970
    EXPECT_EQ(reading(d), u"1969-12-31 23:59:59.999Z");
    EXPECT_EQ(d.microsecond(), 999);
    EXPECT_EQ(d.millisecondsSinceEpoch(), 0);  // truncated toward zero
    EXPECT_EQ(Date::fromMicroseconds(1'500, true).microsecond(), 500);
}

struct RollOverCase {
    const char *name;
    int64_t year, month, day, hour, minute, second;
    const char16_t *expected;
};

class DateRollOverTest : public DateTest, public ::testing::WithParamInterface<RollOverCase> {};

TEST_P(DateRollOverTest, RollsOverLikeACalendar)
{
    const auto &c = GetParam();
    EXPECT_EQ(reading(Date::fromDateAndTime(c.year, c.month, c.day, c.hour, c.minute, c.second)),
              QString::fromUtf16(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, DateRollOverTest,
    ::testing::Values(RollOverCase{"plain", 2024, 1, 5, 9, 7, 3, u"2024-01-05 09:07:03.000"},
                      RollOverCase{"month 13 is next January", 2024, 13, 1, 0, 0, 0, u"2025-01-01 00:00:00.000"},
                      RollOverCase{"month 0 is last December", 2024, 0, 1, 0, 0, 0, u"2023-12-01 00:00:00.000"},
                      RollOverCase{"day 0 is the last of the month before", 2024, 3, 0, 0, 0, 0,
                                   u"2024-02-29 00:00:00.000"},
                      RollOverCase{"hour 24 is the next day", 2024, 1, 5, 24, 0, 0, u"2024-01-06 00:00:00.000"},
                      RollOverCase{"negative hour", 2024, 1, 1, -1, 0, 0, u"2023-12-31 23:00:00.000"},
                      RollOverCase{"second 60", 2023, 12, 31, 23, 59, 60, u"2024-01-01 00:00:00.000"},
                      RollOverCase{"day 32 of a 30-day month", 2024, 4, 32, 0, 0, 0, u"2024-05-02 00:00:00.000"},
                      RollOverCase{"not a leap year", 2100, 2, 29, 0, 0, 0, u"2100-03-01 00:00:00.000"}),
    [](const auto &info) { return testName(info.param.name); });

TEST_F(DateTest, ClockChangesOnTheWallClock)
{
    // 02:30 does not exist on 31 March: the reading moves forward by the gap.
    EXPECT_EQ(reading(Date::fromDateAndTime(2024, 3, 31, 2, 30)), u"2024-03-31 03:30:00.000");
    // 02:30 exists twice on 27 October: the earlier (summer time) instant is taken.
    const Date twice = Date::fromDateAndTime(2024, 10, 27, 2, 30);
    EXPECT_EQ(twice.microsecondsSinceEpoch(), Date::fromDateAndTime(2024, 10, 27, 0, 30).toUtcDateWithEqualFormat()
                                                  .microsecondsSinceEpoch());
}

TEST_F(DateTest, ZeroMeansNowToTheMillisecond)
{
    installSettableClock(1'704'445'623'123'456);
    EXPECT_EQ(Date().microsecondsSinceEpoch(), 1'704'445'623'123'000);
    EXPECT_FALSE(Date().isUtc());
}

TEST_F(DateTest, InstantsOutsideTheRangeAreRejected)
{
    EXPECT_NO_THROW(Date(8'640'000'000'000'000));
    EXPECT_THROW(Date(8'640'000'000'000'001), MyRangeError);
    EXPECT_THROW(Date(INT64_MIN), MyRangeError);
    EXPECT_THROW(Date::fromDateAndTime(300'000, 1, 1), MyRangeError);
    EXPECT_THROW(Date::fromDateAndTime(2024, 1, 1, INT64_MAX), MyRangeError);
}

TEST_F(DateTest, EqualFormatConversionsKeepTheReading)
{
    const Date summer = Date::fromDateAndTime(2024, 7, 1, 14, 0);
    const Date utc = summer.toUtcDateWithEqualFormat();
    EXPECT_TRUE(utc.isUtc());
    EXPECT_EQ(reading(utc), u"2024-07-01 14:00:00.000Z");
    EXPECT_EQ(utc.microsecondsSinceEpoch() - summer.microsecondsSinceEpoch(), 7'200'000'000);
    EXPECT_EQ(utc.toUtcDateWithEqualFormat(), utc);
    EXPECT_EQ(utc.toLocalDateTimeWithEqualFormat(), summer);
    EXPECT_EQ(summer.toLocalDateTimeWithEqualFormat(), summer);
}

TEST_F(DateTest, EqualWhenInstantAndFlagAreEqual)
{
    EXPECT_EQ(Date(5), Date(5));
    EXPECT_NE(Date(5), Date(5, true));
    EXPECT_LT(Date(5), Date(6));
}

TEST_F(DateTest, FromPlatformDateTimeTakesItsReading)
{
    const QDateTime noonUtc(QDate(2024, 1, 5), QTime(12, 0, 0, 250), QTimeZone::utc());
    EXPECT_EQ(reading(Date::fromDateTime(noonUtc)), u"2024-01-05 12:00:00.250");
    EXPECT_FALSE(Date::fromDateTime(noonUtc).isUtc());
    EXPECT_EQ(reading(Date::fromUtcDateTime(noonUtc.toTimeZone(QTimeZone("Asia/Tokyo")))),
              u"2024-01-05 21:00:00.250Z");
    EXPECT_THROW(Date::fromDateTime(QDateTime()), MyRangeError);
}

} // namespace
