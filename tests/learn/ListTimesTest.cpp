#include "learn/MyLearnUtil.h"

#include "db/LearnerDbFixture.h"
#include "util/MyUtil.h"

#include "support/TestName.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class ListTimesTest : public LearnerDbFixture {
protected:
    // A list with its counters and total time.
    void list(const QString &module, const QString &code, int known, int checked, int timeSec)
    {
        db->setLearnCategory(module, code, nullptr);
        db->execSQL(u"UPDATE learncategory SET known=?, checked=?, time_sec=? WHERE module_code=? AND category_code=?"_s,
                    {known, checked, timeSec, module, code});
    }
    void stat(const QString &day, const QString &module, const QString &category, int learn, int check)
    {
        db->execSQL(u"INSERT INTO learn_stat (learn_date, module_code, category_code, day_time_sec_learn, "
                    u"day_time_sec_check) VALUES (?, ?, ?, ?, ?)"_s,
                    {day, module, category, learn, check});
    }
    QStringList times(const QString &module)
    {
        return texts(u"SELECT category_code || ':' || time_sec_learn || '+' || time_sec_check || '=' || time_sec "
                     u"FROM learncategory WHERE module_code="_s
                     + MySysDataDbSQL::quote2(module) + u" ORDER BY category_code"_s);
    }
};

// The statistics give list L 10 learning seconds; a rebuild shows as a total of 10.
struct DecisionCase {
    const char *name;
    std::optional<QString> stored;
    const char *installed; // null: no install date
    int total;
    QString expectedSetting;
};

class TimesDecisionTest : public ListTimesTest, public ::testing::WithParamInterface<DecisionCase> {};

TEST_P(TimesDecisionTest, RebuildsOnlyWhenTheTotalLooksLost)
{
    const auto &c = GetParam();
    if (c.stored)
        db->setDbParameter(u"MIN_LEARN_TIME"_s, *c.stored);
    if (c.installed)
        db->setDbParameter(u"INSTALL_DATETIME"_s, QString::fromLatin1(c.installed));
    list(u"CUSTOM"_s, u"L"_s, 0, 0, c.total);
    stat(u"2024-04-30"_s, u"CUSTOM"_s, u"L"_s, 10, 0);
    MyLearnUtil::recalculateCategoriesTimes();
    EXPECT_EQ(storedProperty(u"MIN_LEARN_TIME"_s), c.expectedSetting);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, TimesDecisionTest,
    ::testing::Values(DecisionCase{"below half rebuilds", u"1000"_s, nullptr, 499, u"10"_s},
                      DecisionCase{"half is kept", u"1000"_s, nullptr, 500, u"500"_s},
                      DecisionCase{"a first check on the install day stores", std::nullopt, "2024-05-01 08:00:00", 5,
                                   u"5"_s},
                      DecisionCase{"an hour a day later rebuilds", std::nullopt, "2024-04-30 08:00:00", 3600, u"10"_s},
                      DecisionCase{"more than an hour is kept", std::nullopt, "2024-04-30 08:00:00", 3601, u"3601"_s}),
    [](const auto &info) { return testName(info.param.name); });

TEST_F(ListTimesTest, SecondsWithoutAListAreSpreadByKnownAndCheckedWords)
{
    db->setDbParameter(u"MIN_LEARN_TIME"_s, u"100000"_s);
    list(u"B1"_s, u"A"_s, 1, 2, 0);
    list(u"B1"_s, u"B"_s, 3, 1, 0);
    list(u"A2"_s, u"C"_s, 2, 0, 0);
    list(u"A2"_s, u"D"_s, 1, 0, 0);
    stat(u"2024-04-29"_s, u"B1"_s, u""_s, 60, 30);
    stat(u"2024-04-30"_s, u"B1"_s, u""_s, 40, 0);
    stat(u"2024-04-30"_s, u"B1"_s, u"A"_s, 7, 5);
    stat(u"2024-04-30"_s, u"A2"_s, u""_s, 100, 90);
    MyLearnUtil::recalculateCategoriesTimes();
    EXPECT_EQ(times(u"B1"_s), (QStringList{u"A:32+25=57"_s, u"B:75+10=85"_s}));
    // No checked words: the checking seconds without a list go nowhere; shares are cut down.
    EXPECT_EQ(times(u"A2"_s), (QStringList{u"C:66+0=66"_s, u"D:33+0=33"_s}));
    EXPECT_EQ(storedProperty(u"MIN_LEARN_TIME"_s), u"241"_s);
}

TEST_F(ListTimesTest, AFailingRebuildChangesNothing)
{
    db->setDbParameter(u"MIN_LEARN_TIME"_s, u"1000"_s);
    list(u"CUSTOM"_s, u"L"_s, 0, 0, 1);
    stat(u"2024-04-30"_s, u"CUSTOM"_s, u"L"_s, 10, 0);
    db->execSQL(u"CREATE TRIGGER refuse BEFORE INSERT ON learncategory BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    MyUtil::setErrorLogName(tempPath(u"errorlog.txt"_s));
    MyLearnUtil::recalculateCategoriesTimes();
    EXPECT_EQ(times(u"CUSTOM"_s), QStringList{u"L:0+0=1"_s});
    EXPECT_EQ(storedProperty(u"MIN_LEARN_TIME"_s), u"1000"_s);
}

} // namespace
