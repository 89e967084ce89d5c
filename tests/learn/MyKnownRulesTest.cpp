#include "learn/MyKnownRules.h"

#include "db/LearnerDbFixture.h"
#include "util/MyDataStore.h"
#include "util/MyException.h"
#include "util/MyUtilDate.h"

#include "support/TestName.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The fixture's clock reads 2024-05-01 10:00:00; minutes are counted on the wall clock.
std::optional<Date> minutesAgo(int64_t minutes)
{
    if (minutes < 0)
        return std::nullopt;
    return Date::fromDateAndTime(2024, 5, 1, 10, -minutes);
}

struct IntervalCase {
    const char *name;
    int64_t checkedCount;  // -1: no checked time
    int64_t checkedAgo, knownAgo, shownAgo;  // minutes, -1: none
    const char *expected;  // box, then minimum, due and since-shown tests
};

class IntervalTest : public LearnerDbFixture, public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(IntervalTest, BoxAndIntervals)
{
    const IntervalCase &c = GetParam();
    const auto shown = minutesAgo(c.shownAgo);
    const auto known = minutesAgo(c.knownAgo);
    const auto checked = c.checkedCount < 0 ? std::nullopt : minutesAgo(c.checkedAgo);
    const MyKnownRules::Count count = c.checkedCount < 0 ? MyKnownRules::Count() : c.checkedCount;
    const auto flag = [](bool b) { return b ? u'1' : u'0'; };
    const QString got = QString::number(MyKnownRules::getBoxNumberFull(shown, known, checked, count)) + u' '
        + flag(MyKnownRules::canLevelUpFull(shown, known, checked, count))
        + flag(MyKnownRules::canLevelUpMaxFull(shown, known, checked, count))
        + flag(MyKnownRules::canLevelUpFromDisplayedDateFull(shown, known, checked, count));
    EXPECT_EQ(got, QString::fromLatin1(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, IntervalTest,
    ::testing::Values(IntervalCase{"unseen word", -1, -1, -1, -1, "0 111"},
                      IntervalCase{"shown word", -1, -1, -1, 5, "1 111"},
                      IntervalCase{"box 2 known 480 minutes ago", -1, -1, 480, 480, "2 001"},
                      IntervalCase{"box 2 known 481 minutes ago", -1, -1, 481, 481, "2 101"},
                      IntervalCase{"box 2 due after 2880", -1, -1, 2881, 2881, "2 111"},
                      IntervalCase{"box 3 checked 20160 minutes ago", 1, 20160, 30000, 20160, "3 101"},
                      IntervalCase{"box 3 checked 20161 minutes ago", 1, 20161, 30000, 20161, "3 111"},
                      IntervalCase{"box 3 shown 359 minutes ago", 1, 20161, 30000, 359, "3 110"},
                      IntervalCase{"box 2 shown exactly 120 minutes ago", -1, -1, 100000, 120, "2 111"},
                      IntervalCase{"box 2 shown 119 minutes ago", -1, -1, 100000, 119, "2 110"},
                      IntervalCase{"box 9 at the box 8 limits", 7, 345600, 900000, 2880, "9 001"},
                      IntervalCase{"box 9 past the minimum", 7, 345601, 900000, 2879, "9 100"},
                      IntervalCase{"box 9 overdue", 7, 691201, 900000, 691201, "9 111"},
                      IntervalCase{"checked count 0 counts from the known time", 0, 1, 481, 481, "2 101"},
                      IntervalCase{"known but never shown", -1, -1, 481, -1, "2 100"}),
    [](const auto &info) { return testName(info.param.name); });

class DueTest : public LearnerDbFixture {};

// Whole minutes are counted, so a word due after 2880 minutes waits through the 2881st.
TEST_F(DueTest, FallsDueOnTheFullMinuteAfterTheLimit)
{
    const Date known = Date::fromDateAndTime(2024, 4, 29, 9, 59, 1);  // 2880 minutes 59 seconds ago
    const MyKnownRules::Time shown = known;
    EXPECT_FALSE(MyKnownRules::canLevelUpMaxFull(shown, known, std::nullopt, std::nullopt));
    EXPECT_EQ(MyKnownRules::dueFromFull(shown, known, std::nullopt, std::nullopt),
              MyKnownRules::wallClockMs(Date::fromDateAndTime(2024, 5, 1, 10, 0, 1)));
    EXPECT_TRUE(MyKnownRules::canLevelUpMaxFull(shown, Date::fromDateAndTime(2024, 4, 29, 9, 59, 0), std::nullopt,
                                                std::nullopt));
    EXPECT_EQ(MyKnownRules::dueFromFull(std::nullopt, std::nullopt, std::nullopt, std::nullopt),
              std::numeric_limits<int64_t>::min()) << "an unseen word is always due";
    EXPECT_EQ(MyKnownRules::dueFromFull(shown, std::nullopt, known, int64_t(0)), std::nullopt)
        << "box 2 counts from a known time it does not have: never";
}

struct CheckableCase {
    const char *name;
    const char16_t *shown, *known, *checked;  // null: none
    int64_t count;                             // -1: none
    const char *expected;                      // "box overdue", "-" when it may not move now, "throws"
};

// Minutes before the fixture's clock as a stored text; other texts stand as they are.
QString ago(const char16_t *text)
{
    const QString t = QString::fromUtf16(text);
    bool isNumber = false;
    const int64_t minutes = t.toLongLong(&isNumber);
    return isNumber ? MyUtilDate::getInstallDateTimeString(*minutesAgo(minutes)) : t;
}

class CheckableTest : public LearnerDbFixture, public ::testing::WithParamInterface<CheckableCase> {};

// The one-pass form must answer as the separate tests do, each date read at most once and only
// where they would read it: an unreadable date stops the load exactly where it did.
TEST_P(CheckableTest, AnswersAsTheSeparateTests)
{
    const CheckableCase &c = GetParam();
    MyDataStore table;
    for (const char16_t *column : {u"displayed_datetime", u"known_datetime", u"checked_datetime"})
        table.addColumn(QString::fromUtf16(column), MyDataStore::Kind::Text);
    table.addColumn(u"checked_count"_s, MyDataStore::Kind::Integer);
    table.addRowWithNulls();
    const char16_t *dates[] = {c.shown, c.known, c.checked};
    for (int column = 0; column < 3; ++column)
        if (dates[column])
            table.setValueAt2(Value(ago(dates[column])), 0, column);
    if (c.count >= 0)
        table.setValueAt2(Value(c.count), 0, 3);

    const auto answer = [&](const auto &ask) {
        try {
            return ask();
        } catch (const MyFormatError &) {
            return std::string("throws");
        }
    };
    const auto text = [](int64_t box, bool overdue) { return std::to_string(box) + (overdue ? " overdue" : " not due"); };
    const std::string separate = answer([&] {
        if (!MyKnownRules::canLevelUpDS(table, 0) || !MyKnownRules::canLevelUpFromDisplayedDateDS(table, 0))
            return std::string("-");
        return text(MyKnownRules::getBoxNumberDS(table, 0), MyKnownRules::canLevelUpMaxDS(table, 0));
    });
    const std::string onePass = answer([&] {
        const auto due = MyKnownRules::checkableDS(table, 0, Date());
        return due ? text(due->box, due->overdue) : std::string("-");
    });
    EXPECT_EQ(onePass, c.expected);
    EXPECT_EQ(separate, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CheckableTest,
    ::testing::Values(CheckableCase{"known and due", u"3000", u"3000", nullptr, -1, "2 overdue"},
                      CheckableCase{"known within the minimum", u"3000", u"300", nullptr, -1, "-"},
                      CheckableCase{"known but shown just now", u"60", u"600", nullptr, -1, "-"},
                      CheckableCase{"box 5 past the minimum, not due", u"50000", u"90000", u"50000", 3, "5 not due"},
                      CheckableCase{"empty known time is a shown word", u"3000", u"", nullptr, -1, "1 overdue"},
                      CheckableCase{"empty checked time counts from the known time", u"3000", u"3000", u"", 3,
                                    "2 overdue"},
                      CheckableCase{"unreadable shown time, not movable, is never read", u"yesterday", u"300", nullptr,
                                    -1, "-"},
                      CheckableCase{"unreadable shown time of a movable word", u"yesterday", u"3000", nullptr, -1,
                                    "throws"},
                      CheckableCase{"unreadable known time", u"3000", u"2024-05", nullptr, -1, "throws"}),
    [](const auto &info) { return testName(info.param.name); });

class LevelTest : public LearnerDbFixture {
protected:
    void put(const QString &code, int64_t checkedCount, int64_t checkedAgo, int64_t knownAgo)
    {
        addWord(code);
        const auto text = [](int64_t ago) {
            return MySysDataDbSQL::quote2(MyUtilDate::getInstallDateTimeString(minutesAgo(ago)));
        };
        db->execSQL(u"UPDATE learnword SET displayed_datetime=%1, known_datetime=%2, checked_datetime=%3, "
                    u"checked_count=%4 WHERE word_code=%5"_s.arg(text(knownAgo), text(knownAgo), text(checkedAgo))
                        .arg(checkedCount)
                        .arg(MySysDataDbSQL::quote2(code)));
    }
    QString times(const QString &code)
    {
        const auto row = wordRow(code);
        return QString::number(MyKnownRules::getBoxNumber(code)) + u' ' + cell(row, "known_datetime") + u" / "_s
            + cell(row, "checked_datetime");
    }
};

TEST_F(LevelTest, UpOnlyAfterTheMinimumInterval)
{
    put(u"W==1"_s, 0, -1, 480);
    EXPECT_FALSE(MyKnownRules::levelUp(u"W==1"_s));
    EXPECT_EQ(times(u"W==1"_s), u"2 2024-05-01 02:00:00 / <null>"_s) << "nothing written";
    put(u"W==2"_s, 0, -1, 481);
    EXPECT_TRUE(MyKnownRules::levelUp(u"W==2"_s));
    EXPECT_EQ(times(u"W==2"_s), u"3 2024-05-01 10:00:00 / 2024-05-01 10:00:00"_s);
}

TEST_F(LevelTest, ForcedUpMarksKnownThenChecked)
{
    addWord(u"W==1"_s);
    EXPECT_TRUE(MyKnownRules::levelUpForce(u"W==1"_s));
    EXPECT_EQ(times(u"W==1"_s), u"2 2024-05-01 10:00:00 / <null>"_s);
    EXPECT_TRUE(MyKnownRules::levelUpForce(u"W==1"_s));
    EXPECT_EQ(MyKnownRules::getBoxNumber(u"W==1"_s), 3);
    EXPECT_FALSE(MyKnownRules::levelUpForce(u"W==9"_s)) << "no learning row: nothing moved";
    EXPECT_FALSE(MyKnownRules::canLevelUp(u"W==9"_s));
    EXPECT_EQ(MyKnownRules::getBoxNumber(u"W==9"_s), 0);
}

TEST_F(LevelTest, DownResetsTheCheckedTimeOrClearsKnown)
{
    put(u"W==4"_s, 2, 50000, 60000);
    EXPECT_TRUE(MyKnownRules::levelDown(u"W==4"_s));
    EXPECT_EQ(times(u"W==4"_s).section(u" / "_s, 1), u"2024-05-01 10:00:00"_s) << "the minimum interval starts again";
    EXPECT_EQ(MyKnownRules::getBoxNumber(u"W==4"_s), 3);

    put(u"W==3"_s, 1, 50000, 60000);
    const QString known = cell(wordRow(u"W==3"_s), "known_datetime");
    EXPECT_TRUE(MyKnownRules::levelDown(u"W==3"_s));
    EXPECT_EQ(times(u"W==3"_s), u"2 "_s + known + u" / <null>"_s) << "the known time stays";
    EXPECT_TRUE(MyKnownRules::levelDown(u"W==3"_s));
    EXPECT_EQ(MyKnownRules::getBoxNumber(u"W==3"_s), 1);
    EXPECT_FALSE(MyKnownRules::levelDown(u"W==3"_s));
}

TEST_F(LevelTest, ATableOfAnotherColumnOrderIsReadByItsOwnColumns)
{
    put(u"W==1"_s, 2, 10, 20);
    EXPECT_EQ(MyKnownRules::getBoxNumberDS(*wordRow(u"W==1"_s), 0), 4);
    MyDataStore other;
    for (const char16_t *column : {u"checked_count", u"checked_datetime", u"known_datetime", u"displayed_datetime"})
        other.addColumn(QString::fromUtf16(column), MyDataStore::Kind::Text);
    other.addRowWithNulls();
    other.setValueAt2(Value(u"2024-04-01 10:00:00"_s), 0, 2);
    EXPECT_EQ(MyKnownRules::getBoxNumberDS(other, 0), 2) << "known, never checked";
    EXPECT_EQ(MyKnownRules::getBoxNumberDS(*wordRow(u"W==1"_s), 0), 4);
}

} // namespace
