#include "LearnerDbFixture.h"

#include "support/TestName.h"
#include "util/MyException.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace {

using Counters = std::array<int64_t, 3>;

class LearnStateTest : public LearnerDbFixture {};

struct ListsCase {
    const char *name;
    QStringList lists;
};

class LearnStateListsTest : public LearnerDbFixture, public ::testing::WithParamInterface<ListsCase> {};

// Each step moves the learning row and the counters of every list that holds the word, and only
// when the state it counts goes between empty and set.
TEST_P(LearnStateListsTest, StepsMoveTheRowAndEveryListHoldingTheWord)
{
    const QStringList &lists = GetParam().lists;
    addWord(u"W==1"_s, lists);
    for (const QString &list : lists.mid(1))  // the first list's row is made by the first counter move
        db->setLearnCategory(list.section(u'/', 0, 0), list.section(u'/', 1), nullptr);
    const auto expectLists = [&](Counters expected, const char *step) {
        for (const QString &list : lists)
            EXPECT_EQ(counters(list), expected) << step << " " << list.toStdString();
    };

    setClock(10, 0, 5);
    db->addToLearnWordDisplayed(u"W==1"_s);
    auto row = wordRow(u"W==1"_s);
    EXPECT_EQ(row->getLongValueAt(0, u"displayed"_s), 1);
    EXPECT_EQ(cell(row, "displayed_datetime"), u"2024-05-01 10:00:05"_s);
    EXPECT_EQ(counters(lists[0]), (Counters{-1, -1, -1})) << "a display moves no counter";

    db->setLearnWordKnownAndChecked(u"W==1"_s, true, std::nullopt);
    expectLists({1, 0, 0}, "known");
    db->setLearnWordKnownAndChecked(u"W==1"_s, true, std::nullopt);
    expectLists({1, 0, 0}, "known again");

    setClock(10, 1, 0);
    db->setLearnWordKnownAndChecked(u"W==1"_s, std::nullopt, true);
    db->setLearnWordKnownAndChecked(u"W==1"_s, std::nullopt, true);
    expectLists({1, 1, 0}, "checked twice");
    row = wordRow(u"W==1"_s);
    EXPECT_EQ(row->getLongValueAt(0, u"checked_count"_s), 2);
    EXPECT_EQ(cell(row, "checked_datetime"), u"2024-05-01 10:01:00"_s);

    db->setLearnExampleChecked(u"W==1"_s, 0, 2, true);
    expectLists({1, 1, 0}, "half a round");
    db->setLearnExampleChecked(u"W==1"_s, 1, 2, true);
    expectLists({1, 1, 1}, "a round");
    EXPECT_EQ(wordRow(u"W==1"_s)->getLongValueAt(0, u"example_checked_count"_s), 1);

    db->setLearnWordKnownAndChecked(u"W==1"_s, std::nullopt, false);
    db->setLearnWordKnownAndChecked(u"W==1"_s, std::nullopt, false);
    expectLists({1, 0, 1}, "unchecked to 0");
    EXPECT_EQ(cell(wordRow(u"W==1"_s), "checked_datetime"), u"<null>"_s);
    db->setLearnWordKnownAndChecked(u"W==1"_s, std::nullopt, false);
    expectLists({1, 0, 1}, "unchecked at 0");

    db->setLearnWordKnownAndChecked(u"W==1"_s, false, std::nullopt);
    expectLists({0, 0, 1}, "unknown");
    db->setLearnWordKnownAndChecked(u"W==1"_s, false, std::nullopt);
    expectLists({0, 0, 1}, "unknown again, never below 0");

    row = wordRow(u"W==1"_s);
    EXPECT_EQ(row->getLongValueAt(0, u"mod_up_id"_s), 0);
    EXPECT_EQ(cell(row, "module_code"), u"CUSTOM"_s);
}

INSTANTIATE_TEST_SUITE_P(Lists, LearnStateListsTest,
                         ::testing::Values(ListsCase{"one list", {u"CUSTOM/L1"_s}},
                                           ListsCase{"three lists of two modules",
                                                     {u"CUSTOM/L1"_s, u"CUSTOM/L2"_s, u"A1/K7"_s}}),
                         [](const auto &info) { return testName(info.param.name); });

TEST_F(LearnStateTest, CheckingAWordNotYetKnownCountsItKnownToo)
{
    addWord(u"W==1"_s, {u"CUSTOM/L1"_s, u"A1/K1"_s});
    db->setLearnWordKnownAndChecked(u"W==1"_s, std::nullopt, true);
    EXPECT_EQ(counters(u"CUSTOM/L1"_s), (Counters{1, 1, 0}));
    EXPECT_EQ(counters(u"A1/K1"_s), (Counters{1, 1, 0}));
    EXPECT_TRUE(db->isLearnWordKnown(u"W==1"_s));
    EXPECT_EQ(db->getLearnWordCheckedCount(u"W==1"_s), 1);

    db->setLearnWordKnownAndChecked(u"W==1"_s, false, std::nullopt);
    EXPECT_EQ(counters(u"CUSTOM/L1"_s), (Counters{0, 1, 0}));
}

TEST_F(LearnStateTest, DoneExamplesAreWholeIndices)
{
    addWord(u"W==1"_s, {u"CUSTOM/L1"_s});
    db->setLearnExampleChecked(u"W==1"_s, 11, 12, true);
    EXPECT_EQ(db->getLearnExampleCheckedCount(u"W==1"_s, 1), 0) << "\"1,\" inside \"11,\" is not example 1";
    EXPECT_EQ(db->getLearnExampleCheckedCount(u"W==1"_s, 11), 1);

    db->setLearnExampleChecked(u"W==1"_s, 1, 12, true);
    EXPECT_EQ(cell(wordRow(u"W==1"_s), "example_checked_status"), u"11,1,"_s);
    db->setLearnExampleChecked(u"W==1"_s, 1, 12, false);
    EXPECT_EQ(cell(wordRow(u"W==1"_s), "example_checked_status"), u"11,"_s);

    // A damaged round text keeps its indices and drops the rest.
    db->execSQL(u"UPDATE learnword SET example_checked_status=' 3,x,,3,' WHERE word_code='W==1'"_s);
    db->setLearnExampleChecked(u"W==1"_s, 0, 12, true);
    EXPECT_EQ(cell(wordRow(u"W==1"_s), "example_checked_status"), u"3,0,"_s);
}

TEST_F(LearnStateTest, UndoingAnExampleReopensTheLastRound)
{
    addWord(u"W==1"_s, {u"CUSTOM/L1"_s});
    for (int i : {0, 1, 2})
        db->setLearnExampleChecked(u"W==1"_s, i, 3, true);
    EXPECT_EQ(counters(u"CUSTOM/L1"_s), (Counters{0, 0, 1}));
    db->setLearnExampleChecked(u"W==1"_s, 1, 3, false);
    auto row = wordRow(u"W==1"_s);
    EXPECT_EQ(cell(row, "example_checked_status"), u"0,2,"_s);
    EXPECT_EQ(row->getLongValueAt(0, u"example_checked_count"_s), 0);
    EXPECT_EQ(cell(row, "example_checked_datetime"), u"<null>"_s);
    EXPECT_EQ(counters(u"CUSTOM/L1"_s), (Counters{0, 0, 0}));

    db->setLearnExampleChecked(u"W==1"_s, 3, 3, true);  // no such example
    EXPECT_EQ(cell(wordRow(u"W==1"_s), "example_checked_status"), u"0,2,"_s);
}

TEST_F(LearnStateTest, AFailingStepChangesNothing)
{
    addWord(u"W==1"_s, {u"CUSTOM/L1"_s});
    db->setLearnWordKnownAndChecked(u"W==1"_s, true, std::nullopt);
    db->execSQL(u"CREATE TRIGGER refuse BEFORE UPDATE ON learncategory BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);

    EXPECT_THROW(db->setLearnWordKnownAndChecked(u"W==1"_s, std::nullopt, true), MyException);
    EXPECT_THROW(db->setLearnExampleChecked(u"W==1"_s, 0, 1, true), MyException);
    EXPECT_EQ(db->getLearnWordCheckedCount(u"W==1"_s), 0);
    EXPECT_EQ(db->getLearnExampleCheckedCount(u"W==1"_s, 0), 0);
    EXPECT_EQ(MyDbSQL::openedTransactions(), 0);

    // Inside the caller's transaction only the failed step is undone.
    db->beginTransaction();
    db->addToLearnWordDisplayed(u"W==1"_s);
    EXPECT_THROW(db->setLearnWordKnownAndChecked(u"W==1"_s, std::nullopt, true), MyException);
    db->commitTransaction();
    EXPECT_EQ(wordRow(u"W==1"_s)->getLongValueAt(0, u"displayed"_s), 1);
    EXPECT_EQ(db->getLearnWordCheckedCount(u"W==1"_s), 0);
}

TEST_F(LearnStateTest, RowWritesKeepGivenMarksAndClearTheNeverSendMark)
{
    MySysDataDbSQL::LearnWordValues values;
    values.displayed = 4;
    db->setLearnWord2(u"A1"_s, u"100"_s, values, Date(), 7, 3);
    auto row = wordRow(u"100"_s);
    EXPECT_EQ(row->getLongValueAt(0, u"mod_up_id"_s), 7);
    EXPECT_EQ(row->getLongValueAt(0, u"mod_dev_id"_s), 3);

    db->setLearnWord2(u"A1"_s, u"100"_s, values, Date(), std::nullopt, std::nullopt);
    EXPECT_EQ(wordRow(u"100"_s)->getLongValueAt(0, u"mod_up_id"_s), 0);

    db->setLearnWord2(u"A1"_s, u"W==9"_s, values, Date(), -100, 0);
    db->setLearnWordKnownAndChecked(u"W==9"_s, true, std::nullopt);
    row = wordRow(u"W==9"_s);
    EXPECT_EQ(row->getLongValueAt(0, u"mod_up_id"_s), 0);
    EXPECT_EQ(row->getLongValueAt(0, u"displayed"_s), 4);
}

// The marks are written only where they differ, so both a row waiting to be sent and one already
// sent must come out of a step stamped as changed here; the list of the statistics row as well.
TEST_F(LearnStateTest, AStepStampsTheRowAndItsListsAsChangedHereWhateverTheirMarks)
{
    addWord(u"W==1"_s, {u"CUSTOM/SENT"_s, u"CUSTOM/WAITING"_s});
    for (const char16_t *list : {u"SENT", u"WAITING", u"TIMED"})
        db->setLearnCategory(u"CUSTOM"_s, QString::fromUtf16(list), nullptr);
    db->execSQL(u"UPDATE learncategory SET mod_up_id=5, mod_dev_id=3, folder_name=null WHERE category_code<>'WAITING'"_s);
    db->execSQL(u"UPDATE learnword SET mod_up_id=5, mod_dev_id=3, module_code='A1'"_s);
    setClock(11, 0, 0);
    db->setLearnWordKnownAndChecked(u"W==1"_s, std::nullopt, true);
    db->updateLearnStat(u"CHECK_CHECKED"_s, u"CUSTOM"_s, u"TIMED"_s, u"W==1"_s);

    const auto word = wordRow(u"W==1"_s);
    EXPECT_EQ(cell(word, "mod_up_id") + u'/' + cell(word, "mod_dev_id") + u'/' + cell(word, "module_code"),
              u"0/0/CUSTOM"_s);
    EXPECT_EQ(texts(u"SELECT category_code || ':' || mod_up_id || '/' || mod_dev_id || '/' || modify_date || '/'"
                    u" || checked || '/' || ifnull(folder_name, '<null>') FROM learncategory ORDER BY 1"_s),
              (QStringList{u"SENT:0/0/2024-05-01 11:00:00/1/<null>"_s, u"TIMED:0/0/2024-05-01 11:00:00/0/"_s,
                           u"WAITING:0/0/2024-05-01 11:00:00/1/"_s}));
    EXPECT_EQ(scalar(u"SELECT count(*) FROM learn_stat WHERE module_code='CUSTOM' and category_code='TIMED'"
                     u" and day_checked_count_ok=1 and mod_up_id=0"_s),
              1);
}

// A step rewrites only what it changes: the word's row, its lists' rows and the day's statistics
// row, each on one leaf page of a small database, beside the file header. An indexed column written
// again with its own value would dirty its index page too.
TEST_F(LearnStateTest, AStepWritesOnlyThePagesOfTheRowsItChanges)
{
    addWord(u"W==1"_s, {u"CUSTOM/L1"_s, u"CUSTOM/L2"_s});
    const auto step = [&](bool up) {
        db->runInTransaction([&] {
            db->setLearnWordKnownAndChecked(u"W==1"_s, std::nullopt, up);
            db->updateLearnStat(up ? u"CHECK_CHECKED"_s : u"CHECK_UNCHECKED"_s, u"CUSTOM"_s, u"L1"_s, u"W==1"_s);
        });
    };
    step(true);  // makes the lists' rows and the day's row
    for (const bool up : {false, true, false}) {
        int written = 0;
        int highest = 0;
        sqlite3_db_status(db->handle(), SQLITE_DBSTATUS_CACHE_WRITE, &written, &highest, 1);
        step(up);
        sqlite3_db_status(db->handle(), SQLITE_DBSTATUS_CACHE_WRITE, &written, &highest, 1);
        EXPECT_EQ(written, 4) << (up ? "checked" : "unchecked");
    }
    EXPECT_EQ(counters(u"CUSTOM/L2"_s), (Counters{1, 0, 0}));
}

TEST_F(LearnStateTest, ANumericCodeOfNoModuleIsRefused)
{
    try {
        db->setLearnWord(u"12345"_s, Date());
        FAIL() << "no exception";
    } catch (const MyException &e) {
        EXPECT_EQ(e.message(), u"Empty module_code 'setLearnWord': 12345"_s);
    }
    EXPECT_FALSE(db->isLearnWordExists(u"12345"_s));
}

TEST_F(LearnStateTest, OperationsOnMissingWordsWriteNothing)
{
    db->addToLearnWordDisplayed(u"W==none"_s);
    db->setLearnWordKnownAndChecked(u""_s, true, true);
    db->setLearnExampleChecked(u"W==none"_s, 0, 2, true);
    EXPECT_EQ(scalar(u"SELECT count(*) FROM learnword"_s), 0);
    EXPECT_FALSE(db->isLearnWordKnown(u"W==none"_s));
    EXPECT_FALSE(db->getLearnWordDisplayedDatetime(u""_s).has_value());
}

TEST_F(LearnStateTest, CleanUpRemovesExactlyTheUnusedOwnWords)
{
    addWord(u"W==inlist"_s, {u"CUSTOM/L1"_s});
    addWord(u"W==checked"_s);
    db->setLearnWordKnownAndChecked(u"W==checked"_s, std::nullopt, true);
    addWord(u"W==unused"_s, {u"A1/K1"_s});  // a module list does not keep an own word
    db->setLearnWordExt(u"W==unused"_s, nullptr);
    // An own entry without a word code must not make the clean-up find nothing.
    db->execSQL(u"INSERT INTO learncategory_detail (module_code, category_code, word_code) VALUES ('CUSTOM', 'L1', NULL)"_s);
    // A module word is never an own word; the code prefix of own words is matched in either case.
    db->execSQL(u"INSERT INTO learnword (word_code, module_code, checked_count) VALUES ('123', 'A1', 0),"
                u" ('W=>1', 'CUSTOM', 0), ('w==lower', 'CUSTOM', 0)"_s);

    db->deleteLearnWordsUnusedCustom();
    EXPECT_TRUE(db->isLearnWordExists(u"123"_s));
    EXPECT_TRUE(db->isLearnWordExists(u"W=>1"_s));
    EXPECT_FALSE(db->isLearnWordExists(u"w==lower"_s));
    EXPECT_TRUE(db->isLearnWordExists(u"W==inlist"_s));
    EXPECT_TRUE(db->isLearnWordExists(u"W==checked"_s));
    EXPECT_FALSE(db->isLearnWordExists(u"W==unused"_s));
    EXPECT_FALSE(db->isLearnWordExtExists(u"W==unused"_s));
    EXPECT_EQ(texts(u"SELECT table_name || ':' || table_unique_code FROM sync_deleted ORDER BY 1"_s),
              (QStringList{u"learnword:W==unused"_s, u"learnword:w==lower"_s, u"learnwordext:W==unused"_s}));
}

TEST_F(LearnStateTest, RecalculatedCountersAreWrittenOnlyWhenTheyDiffer)
{
    db->updateLearnCategoryKnowChecked(u"A1"_s, u"K1"_s, 0, 0, 0, 0);
    const auto first = cell(db->getLearnCategories(u"A1"_s, u"K1"_s), "modify_date");
    setClock(11, 0, 0);
    db->updateLearnCategoryKnowChecked(u"A1"_s, u"K1"_s, 0, 0, 0, 0);
    EXPECT_EQ(cell(db->getLearnCategories(u"A1"_s, u"K1"_s), "modify_date"), first);
    db->updateLearnCategoryKnowChecked(u"A1"_s, u"K1"_s, 2, 1, 0, 5);
    const auto rows = db->getLearnCategories(u"A1"_s, u"K1"_s);
    EXPECT_EQ(counters(u"A1/K1"_s), (Counters{2, 1, 0}));
    EXPECT_EQ(rows->getLongValueAt(0, u"word_count"_s), 5);
    EXPECT_EQ(cell(rows, "modify_date"), u"2024-05-01 11:00:00"_s);
}

TEST_F(LearnStateTest, StartUpFillsMissingDisplayDatesOfShownWordsOnly)
{
    addWord(u"W==shown"_s);
    addWord(u"W==never"_s);
    db->execSQL(u"UPDATE learnword SET displayed=2, mod_up_id=5 WHERE word_code='W==shown'"_s);
    setClock(12, 0, 0);
    db->updateEmptyDisplayedDateTime();
    EXPECT_EQ(cell(wordRow(u"W==shown"_s), "displayed_datetime"), u"2024-05-01 12:00:00"_s);
    EXPECT_EQ(wordRow(u"W==shown"_s)->getLongValueAt(0, u"mod_up_id"_s), 5);
    EXPECT_EQ(cell(wordRow(u"W==never"_s), "displayed_datetime"), u"<null>"_s);
}

} // namespace
