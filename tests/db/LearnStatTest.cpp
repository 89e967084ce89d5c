#include "LearnerDbFixture.h"

#include "util/MyException.h"
#include "util/MyUtilDate.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class LearnStatTest : public LearnerDbFixture {
protected:
    Date today() const { return Date::fromDateAndTime(2024, 5, 1); }

    // day_time_sec, day_time_sec_learn, day_time_sec_check of a list's row of the day.
    std::array<int64_t, 3> dayTimes(const QString &module, const QString &list, const Date &day)
    {
        const auto rows = db->getLearnStats(day, module, list);
        if (rows->getRowCount() == 0)
            return {-1, -1, -1};
        return {*rows->getLongValueAt2(0, 3), *rows->getLongValueAt2(0, 4), *rows->getLongValueAt2(0, 5)};
    }
    std::array<int64_t, 3> listTimes(const QString &module, const QString &list)
    {
        const auto rows = db->getLearnCategories(module, list);
        return {*rows->getLongValueAt(0, u"time_sec"_s), *rows->getLongValueAt(0, u"time_sec_learn"_s),
                *rows->getLongValueAt(0, u"time_sec_check"_s)};
    }
    QString lastOperation(const QString &module, const QString &list)
    {
        return cell(db->getLearnStats(today(), module, list), "last_operation");
    }
};

using Times = std::array<int64_t, 3>;

TEST_F(LearnStatTest, StepsCreditWholeSecondsAndCarryTheRemainder)
{
    setClock(10, 0, 0, 0);
    db->updateLearnStat(u"LEARN_DISPLAYED"_s, u"CUSTOM"_s, u"L1"_s, u"W==1"_s);
    auto row = db->getLearnStats(today(), u"CUSTOM"_s, u"L1"_s);
    ASSERT_EQ(row->getRowCount(), 1);
    EXPECT_EQ(row->getLongValueAt(0, u"day_displayed_count"_s), 1);
    EXPECT_EQ(row->getLongValueAt(0, u"day_displayed_count_learn"_s), 1);
    EXPECT_EQ(cell(row, "last_operation_word_code"), u"W==1"_s);
    EXPECT_EQ(dayTimes(u"CUSTOM"_s, u"L1"_s, today()), (Times{0, 0, 0}));

    setClock(10, 0, 7, 500);
    db->updateLearnStat(u"LEARN_DISPLAYED"_s, u"CUSTOM"_s, u"L1"_s, u"W==2"_s);
    EXPECT_EQ(dayTimes(u"CUSTOM"_s, u"L1"_s, today()), (Times{7, 7, 0}));
    EXPECT_EQ(db->learnTimeRemainderMs, 500);

    setClock(10, 0, 15, 0);
    db->updateLearnStat(u"LEARN_DISPLAYED"_s, u"CUSTOM"_s, u"L1"_s, u"W==3"_s);
    EXPECT_EQ(dayTimes(u"CUSTOM"_s, u"L1"_s, today()), (Times{15, 15, 0}));
    EXPECT_EQ(db->learnTimeRemainderMs, 500);
    EXPECT_EQ(listTimes(u"CUSTOM"_s, u"L1"_s), (Times{15, 15, 0}));
    EXPECT_EQ(db->getLearnStats(today(), u"CUSTOM"_s, u"L1"_s)->getLongValueAt(0, u"day_displayed_count"_s), 3);
}

TEST_F(LearnStatTest, CreditIsCappedAtTwoMinutesAndNeverNegative)
{
    db->updateLearnStat(u"CHECK_DISPLAYED"_s, u"CUSTOM"_s, u"L1"_s, u"W==1"_s);
    setClock(10, 10, 0);
    db->updateLearnStat(u"CHECK_CHECKED"_s, u"CUSTOM"_s, u"L1"_s, u"W==1"_s);
    EXPECT_EQ(dayTimes(u"CUSTOM"_s, u"L1"_s, today()), (Times{120, 0, 120})) << "check time after a check step";

    setClock(10, 5, 0);  // the clock was set back
    db->updateLearnStat(u"LEARN_DISPLAYED"_s, u"CUSTOM"_s, u"L1"_s, u"W==1"_s);
    EXPECT_EQ(dayTimes(u"CUSTOM"_s, u"L1"_s, today()), (Times{120, 0, 120}));

    setClock(10, 5, 30);
    db->updateLearnStat(u"CHECK_CHECKED"_s, u"CUSTOM"_s, u"L1"_s, u"W==1"_s);
    EXPECT_EQ(dayTimes(u"CUSTOM"_s, u"L1"_s, today()), (Times{150, 30, 120})) << "study time after a study step";
}

TEST_F(LearnStatTest, ClosingAllClosesOneOpenSessionOfEveryModule)
{
    db->updateLearnStat2(today(), u"LEARN_DISPLAYED"_s, u"A1"_s, u"K1"_s, u"1"_s);
    db->updateLearnStat2(today(), u"LEARN_DISPLAYED"_s, u"A1"_s, u"K2"_s, u"2"_s);
    db->updateLearnStat2(today(), u"CHECK_DISPLAYED"_s, u"B2"_s, u"K1"_s, u"3"_s);
    db->updateLearnStat2(today(), u"LEARN_KNOWN"_s, u"CUSTOM"_s, u"L1"_s, u"W==1"_s);
    setClock(10, 0, 4);

    db->updateLearnStatCloseAll();
    EXPECT_EQ(lastOperation(u"B2"_s, u"K1"_s), u"CLOSE"_s);
    EXPECT_EQ(lastOperation(u"CUSTOM"_s, u"L1"_s), u"CLOSE"_s);
    EXPECT_EQ(dayTimes(u"B2"_s, u"K1"_s, today()), (Times{4, 0, 4}));
    const int stillOpen = (lastOperation(u"A1"_s, u"K1"_s) != u"CLOSE"_s) + (lastOperation(u"A1"_s, u"K2"_s) != u"CLOSE"_s);
    EXPECT_EQ(stillOpen, 1) << "one open row of a module per call";

    db->updateLearnStatCloseAll();
    EXPECT_EQ(lastOperation(u"A1"_s, u"K1"_s), u"CLOSE"_s);
    EXPECT_EQ(lastOperation(u"A1"_s, u"K2"_s), u"CLOSE"_s);
}

TEST_F(LearnStatTest, AClosingOfAListWithoutRowsWritesTheDayBeforeClosed)
{
    db->updateLearnStat2(today(), u"CLOSE"_s, u"CUSTOM"_s, u"L1"_s, u""_s);
    const Date dayBefore = Date::fromDateAndTime(2024, 4, 30);
    EXPECT_EQ(cell(db->getLearnStats(dayBefore, u"CUSTOM"_s, u"L1"_s), "last_operation"), u"CLOSE"_s);
    EXPECT_EQ(lastOperation(u"CUSTOM"_s, u"L1"_s), u"CLOSE"_s);
    EXPECT_EQ(dayTimes(u"CUSTOM"_s, u"L1"_s, today()), (Times{0, 0, 0}));
}

TEST_F(LearnStatTest, TheListIsFoundThroughTheWordOrNothingIsRecorded)
{
    addEntry(u"CUSTOM/L9"_s, u"W==1"_s);
    db->updateLearnStat2(today(), u"LEARN_KNOWN"_s, {}, {}, u"W==1"_s);
    db->updateLearnStat2(today(), u"LEARN_KNOWN"_s, u"CUSTOM"_s, {}, u"W==none"_s);
    db->updateLearnStat2(today(), u"LEARN_KNOWN"_s, u"CUSTOM"_s, {}, {});
    EXPECT_EQ(scalar(u"SELECT count(*) FROM learn_stat"_s), 0);

    db->updateLearnStat2(today(), u"LEARN_KNOWN"_s, {}, u"L9"_s, u"W==1"_s);
    db->updateLearnStat2(today(), u"LEARN_UNKNOWN"_s, u"CUSTOM"_s, {}, u"W==1"_s);
    const auto row = db->getLearnStats(today(), u"CUSTOM"_s, u"L9"_s);
    EXPECT_EQ(row->getLongValueAt(0, u"day_known_count"_s), 2);
    EXPECT_EQ(row->getLongValueAt(0, u"day_known_count_ok"_s), 1);
    EXPECT_EQ(row->getLongValueAt(0, u"day_known_count_notok"_s), 1);
}

TEST_F(LearnStatTest, ANullCounterReadsAsZero)
{
    db->updateLearnStat(u"LEARN_DISPLAYED"_s, u"CUSTOM"_s, u"L1"_s, u"W==1"_s);
    db->execSQL(u"UPDATE learn_stat SET day_known_count=NULL, day_time_sec=NULL"_s);
    db->updateLearnStat(u"LEARN_KNOWN"_s, u"CUSTOM"_s, u"L1"_s, u"W==1"_s);
    const auto row = db->getLearnStats(today(), u"CUSTOM"_s, u"L1"_s);
    EXPECT_EQ(row->getLongValueAt(0, u"day_known_count"_s), 1);
    EXPECT_EQ(row->getLongValueAt(0, u"day_time_sec"_s), 0);
}

TEST_F(LearnStatTest, AnUnknownOperationIsRefusedAndWritesNothing)
{
    try {
        db->updateLearnStat(u"LEARN_SOMETHING"_s, u"CUSTOM"_s, u"L1"_s, u"W==1"_s);
        FAIL() << "no exception";
    } catch (const MyException &e) {
        EXPECT_EQ(e.message(), u"Unknown 'updateLearnStat2' operation: LEARN_SOMETHING"_s);
    }
    EXPECT_EQ(scalar(u"SELECT count(*) FROM learn_stat"_s), 0);
    EXPECT_EQ(db->learnTimeRemainderMs, 0);
}

// A step on a list whose session is open closes that session and records the step in one write;
// credits, remainder and counters must come out as a close followed by the step.
TEST_F(LearnStatTest, AStepOnAnOpenListIsRecordedAsItsCloseFollowedByTheStep)
{
    db->updateLearnStat2(today(), u"CHECK_DISPLAYED"_s, u"A1"_s, u"K1"_s, u"1"_s);
    db->updateLearnStat2(today(), u"LEARN_DISPLAYED"_s, u"CUSTOM"_s, u"L1"_s, u"W==1"_s);
    setClock(10, 0, 9, 250);
    db->updateLearnStat(u"LEARN_KNOWN"_s, u"CUSTOM"_s, u"L1"_s, u"W==1"_s);
    EXPECT_EQ(lastOperation(u"A1"_s, u"K1"_s), u"CLOSE"_s);
    EXPECT_EQ(dayTimes(u"A1"_s, u"K1"_s, today()), (Times{9, 0, 9}));
    EXPECT_EQ(lastOperation(u"CUSTOM"_s, u"L1"_s), u"LEARN_KNOWN"_s);
    EXPECT_EQ(dayTimes(u"CUSTOM"_s, u"L1"_s, today()), (Times{9, 9, 0}));
    EXPECT_EQ(listTimes(u"CUSTOM"_s, u"L1"_s), (Times{9, 9, 0}));
    EXPECT_EQ(db->learnTimeRemainderMs, 500) << "both closes carried their milliseconds";
    auto row = db->getLearnStats(today(), u"CUSTOM"_s, u"L1"_s);
    EXPECT_EQ(row->getLongValueAt(0, u"day_displayed_count"_s), 1);
    EXPECT_EQ(row->getLongValueAt(0, u"day_known_count_ok"_s), 1);

    setClock(10, 0, 12);
    db->updateLearnStat(u"LEARN_UNKNOWN"_s, u"CUSTOM"_s, u"L1"_s, u"W==1"_s);
    EXPECT_EQ(dayTimes(u"CUSTOM"_s, u"L1"_s, today()), (Times{12, 12, 0}));
    EXPECT_EQ(listTimes(u"CUSTOM"_s, u"L1"_s), (Times{12, 12, 0}));
    EXPECT_EQ(dayTimes(u"A1"_s, u"K1"_s, today()), (Times{9, 0, 9}));
}

// Inside the caller's transaction a step that fails undoes everything it wrote, the closes of
// the other lists too, and leaves the caller's own work standing.
TEST_F(LearnStatTest, AFailingStepUndoesItsClosesInsideTheCallersTransaction)
{
    db->updateLearnStat2(today(), u"LEARN_DISPLAYED"_s, u"A1"_s, u"K1"_s, u"1"_s);
    db->updateLearnStat2(today(), u"LEARN_DISPLAYED"_s, u"CUSTOM"_s, u"L1"_s, u"W==1"_s);
    db->execSQL(u"CREATE TRIGGER refuse AFTER UPDATE ON learncategory WHEN NEW.category_code='L2'"
                u" BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    setClock(10, 0, 5);
    db->runInTransaction([&] {
        db->setDbParameter(u"CALLER_WORK"_s, u"done"_s);
        EXPECT_THROW(db->updateLearnStat(u"LEARN_KNOWN"_s, u"CUSTOM"_s, u"L2"_s, u"W==2"_s), MySqliteError);
    });
    EXPECT_EQ(lastOperation(u"A1"_s, u"K1"_s), u"LEARN_DISPLAYED"_s);
    EXPECT_EQ(lastOperation(u"CUSTOM"_s, u"L1"_s), u"LEARN_DISPLAYED"_s);
    EXPECT_EQ(scalar(u"SELECT count(*) FROM learn_stat WHERE category_code='L2'"_s), 0);
    EXPECT_EQ(db->getDbParameter(u"CALLER_WORK"_s), u"done"_s);
}

TEST_F(LearnStatTest, SumsOverDaysAndLists)
{
    EXPECT_TRUE(db->getLearnStatSum(u"A1"_s, {})->getValueAt2(0, 0).isNull());
    MySysDataDbSQL::LearnStatValues values{};
    values[0] = 10;
    values[1] = 4;
    values[2] = 6;
    db->setLearnStat(today(), u"A1"_s, u"K1"_s, values, u"CLOSE"_s, {}, u""_s);
    db->setLearnStat(Date::fromDateAndTime(2024, 4, 2), u"A1"_s, u"K1"_s, values, u"CLOSE"_s, {}, u""_s);
    const auto sum = db->getLearnStatSum(u"A1"_s, u"K1"_s);
    EXPECT_EQ(sum->getLongValueAt2(0, 0), 20);
    EXPECT_EQ(sum->getLongValueAt2(0, 2), 12);

    db->updateLearnCategoryTime(u"A1"_s, u"K1"_s, 20, 8, 12);
    db->updateLearnCategoryTime(u"A1"_s, u"K2"_s, 5, 5, 0);
    EXPECT_EQ(db->getLearnCategoryTimeSum(u"A1"_s)->getLongValueAt2(0, 0), 25);
    EXPECT_EQ(db->getLearnCategoryTimeSum({})->getLongValueAt2(0, 1), 13);
}

} // namespace
