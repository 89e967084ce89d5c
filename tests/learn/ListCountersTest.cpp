#include "learn/MyLearnUtil.h"

#include "learn/MyModuleCategorySubCategory.h"

#include "db/LearnerDbFixture.h"
#include "prgutil/MyDbUtil.h"
#include "util/MyUtil.h"

#include "support/VirtualScheduler.h"

#include <QFile>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

class ListCountersTest : public LearnerDbFixture {
protected:
    void SetUp() override
    {
        LearnerDbFixture::SetUp();
        MyDbUtil::resetRegistry();
        installVirtualScheduler();
    }
    void setDate(const QString &word, const char *column)
    {
        db->execSQL(u"UPDATE learnword SET "_s + QString::fromLatin1(column) + u"='2024-04-01 10:00:00' WHERE word_code="_s
                    + MySysDataDbSQL::quote2(word));
    }
    // known, checked, example_checked and word_count of an own list.
    QString allCounters(const QString &list)
    {
        return texts(u"SELECT known || ',' || checked || ',' || example_checked || ',' || word_count FROM learncategory "
                     u"WHERE module_code='CUSTOM' and category_code="_s
                     + MySysDataDbSQL::quote2(list))
            .value(0);
    }
};

TEST_F(ListCountersTest, CountsTheWordsOfEachListByTheirDates)
{
    db->setLearnCategory(u"CUSTOM"_s, u"L"_s, nullptr);
    for (const char16_t *word : {u"W==1", u"W==2", u"W==3", u"W==4"})
        addWord(QString::fromUtf16(word), {u"CUSTOM/L"_s});
    addEntry(u"CUSTOM/L"_s, u"W==9"_s); // no learning row: not counted, and dropped as broken
    setDate(u"W==1"_s, "known_datetime");
    setDate(u"W==2"_s, "known_datetime");
    setDate(u"W==2"_s, "checked_datetime");
    setDate(u"W==3"_s, "example_checked_datetime");
    MyLearnUtil::recalculateCategories(u"CUSTOM"_s);
    EXPECT_EQ(allCounters(u"L"_s), u"2,1,1,4"_s);
    EXPECT_EQ(scalar(u"SELECT count(*) FROM learncategory_detail WHERE word_code='W==9'"_s), 0);

    // Right counters write nothing, so the synchronisation has nothing to send.
    db->execSQL(u"UPDATE learncategory SET mod_up_id=5, mod_dev_id=5"_s);
    MyLearnUtil::recalculateCategories(u"CUSTOM"_s);
    EXPECT_EQ(scalar(u"SELECT mod_up_id FROM learncategory"_s), 5);
}

// All own lists are written by one grouped statement: each must get its own counts, from its
// own module's entries only, and a list that lost all its words must drop to 0.
TEST_F(ListCountersTest, EachOwnListGetsTheCountsOfItsOwnEntries)
{
    for (const char16_t *list : {u"FULL", u"EMPTIED", u"RIGHT"})
        db->setLearnCategory(u"CUSTOM"_s, QString::fromUtf16(list), nullptr);
    addWord(u"W==1"_s, {u"CUSTOM/FULL"_s, u"CUSTOM/RIGHT"_s, u"A1/EMPTIED"_s});
    addWord(u"W==2"_s, {u"CUSTOM/FULL"_s});
    setDate(u"W==1"_s, "known_datetime");
    setDate(u"W==1"_s, "checked_datetime");
    setDate(u"W==2"_s, "example_checked_datetime");
    db->execSQL(u"UPDATE learncategory SET known=3, checked=3, example_checked=3, word_count=3"_s);
    db->execSQL(u"UPDATE learncategory SET known=1, checked=1, example_checked=0, word_count=1, mod_up_id=5"
                u" WHERE category_code='RIGHT'"_s);
    MyLearnUtil::recalculateCategories(u"CUSTOM"_s);
    EXPECT_EQ(allCounters(u"FULL"_s), u"1,1,1,2"_s);
    EXPECT_EQ(allCounters(u"EMPTIED"_s), u"0,0,0,0"_s);
    EXPECT_EQ(allCounters(u"RIGHT"_s), u"1,1,0,1"_s);
    EXPECT_EQ(scalar(u"SELECT mod_up_id FROM learncategory WHERE category_code='RIGHT'"_s), 5);
}

// The counting walk also tells whether an own entry points nowhere; each kind on its own must be
// found, or the entry would stay.
TEST_F(ListCountersTest, EachKindOfBrokenOwnEntryIsDroppedWhileWholeOnesStay)
{
    const struct {
        const char *name;
        std::function<void()> breakIt;
    } cases[] = {
        {"word without a learning row", [&] { addEntry(u"CUSTOM/L"_s, u"W==9"_s); }},
        {"list without a row", [&] { addWord(u"W==9"_s, {u"CUSTOM/GONE"_s}); }},
        {"list only of another module",
         [&] {
             db->setLearnCategory(u"A1"_s, u"OTHER"_s, nullptr);
             addWord(u"W==9"_s, {u"CUSTOM/OTHER"_s});
         }},
        {"null list code",
         [&] {
             addWord(u"W==9"_s);
             db->execSQL(u"INSERT INTO learncategory_detail (module_code, category_code, word_code)"
                         u" VALUES ('CUSTOM', NULL, 'W==9')"_s);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (const char16_t *table : {u"learncategory", u"learncategory_detail", u"learnword", u"sync_deleted"})
            db->execSQL(u"DELETE FROM "_s + QString::fromUtf16(table));
        db->setLearnCategory(u"CUSTOM"_s, u"L"_s, nullptr);
        addWord(u"W==1"_s, {u"CUSTOM/L"_s});
        c.breakIt();
        MyLearnUtil::recalculateCategories(u"CUSTOM"_s);
        EXPECT_EQ(texts(u"SELECT category_code || '/' || word_code FROM learncategory_detail"_s), QStringList{u"L/W==1"_s});
        EXPECT_EQ(allCounters(u"L"_s), u"0,0,0,1"_s);
    }
}

// The counters each own list gets from four counts of its words, as the per-list definition counts them.
QString countedOneByOne(MySysDataDbSQL &db, const std::optional<QString> &list)
{
    const MyModuleCategorySubCategory selection(u"CUSTOM"_s, list, std::nullopt, std::nullopt);
    QStringList counts;
    for (bool MyLearnWordStates::*without : {&MyLearnWordStates::notKnown, &MyLearnWordStates::notChecked,
                                             &MyLearnWordStates::exampleNotDone,
                                             static_cast<bool MyLearnWordStates::*>(nullptr)}) {
        MyLearnWordStates states;
        if (without)
            states.*without = false;
        counts.append(QString::number(db.getLearnWordCountFromModuleCategorySubCategory(selection, states)));
    }
    return counts.join(u',');
}

// Own lists of every kind of word at once: each list gets the counts of its words one by one, the
// marks move only where counters change, and the clean-up deletes exactly the broken entries and
// the words no own list holds, with the same result whether some entry is broken or none is.
TEST_F(ListCountersTest, AMixedSetOfOwnListsGetsThePerListCountsAndItsCleanUp)
{
    const struct {
        const char *name;
        bool withBrokenEntries;
    } cases[] = {{"no entry broken", false}, {"broken entries of each kind", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (const char16_t *table :
             {u"learncategory", u"learncategory_detail", u"learnword", u"learnwordext", u"sync_deleted"})
            db->execSQL(u"DELETE FROM "_s + QString::fromUtf16(table));
        const QStringList lists{u"A"_s, u"B"_s, u"EMPTY"_s, u"RIGHT"_s};
        for (const QString &list : lists)
            db->setLearnCategory(u"CUSTOM"_s, list, nullptr);
        for (const char16_t *word : {u"W==known", u"W==checked", u"W==example", u"W==new"})
            addWord(QString::fromUtf16(word), {u"CUSTOM/A"_s});
        addWord(u"w==lower"_s, {u"CUSTOM/A"_s, u"CUSTOM/B"_s});
        setDate(u"W==known"_s, "known_datetime");
        setDate(u"W==checked"_s, "known_datetime");
        setDate(u"W==checked"_s, "checked_datetime");
        setDate(u"W==example"_s, "example_checked_datetime");
        setDate(u"w==lower"_s, "checked_datetime");
        // A module word in an own list counts by its own learning row.
        db->execSQL(u"INSERT INTO learnword (word_code, module_code, known_datetime, checked_count)"
                    u" VALUES ('123', 'A1', '2024-04-01 10:00:00', 0)"_s);
        addEntry(u"CUSTOM/B"_s, u"123"_s);
        addWord(u"W==right"_s, {u"CUSTOM/RIGHT"_s});
        addWord(u"W==unused"_s, {u"A1/K1"_s});  // a module list does not keep an own word
        db->setLearnWordExt(u"W==unused"_s, nullptr);
        addWord(u"W==kept"_s);
        db->setLearnWordKnownAndChecked(u"W==kept"_s, std::nullopt, true);
        if (c.withBrokenEntries) {
            addEntry(u"CUSTOM/B"_s, u"456"_s);                // a module word without a learning row
            addEntry(u"CUSTOM/A"_s, u"W==gone"_s);            // an own word without one
            addWord(u"W==orphan"_s, {u"CUSTOM/NOLIST"_s});    // its one list has no row
            db->execSQL(u"INSERT INTO learncategory_detail (module_code, category_code, word_code)"
                        u" VALUES ('CUSTOM', 'B', NULL), ('CUSTOM', NULL, 'W==kept')"_s);
        }
        db->execSQL(u"UPDATE learncategory SET known=9, checked=9, example_checked=9, word_count=9, mod_up_id=7"_s);
        db->execSQL(u"UPDATE learncategory SET known=0, checked=0, example_checked=0, word_count=1, mod_up_id=5"
                    u" WHERE category_code='RIGHT'"_s);
        QStringList expected;
        for (const QString &list : lists)
            expected.append(list + u':' + countedOneByOne(*db, list));

        MyLearnUtil::recalculateCategories(u"CUSTOM"_s);
        QStringList stored;
        for (const QString &list : lists)
            stored.append(list + u':' + allCounters(list));
        EXPECT_EQ(stored, expected);
        EXPECT_EQ(stored, (QStringList{u"A:2,2,1,5"_s, u"B:1,1,0,2"_s, u"EMPTY:0,0,0,0"_s, u"RIGHT:0,0,0,1"_s}));
        EXPECT_EQ(texts(u"SELECT category_code || ':' || mod_up_id FROM learncategory ORDER BY 1"_s),
                  (QStringList{u"A:0"_s, u"B:0"_s, u"EMPTY:0"_s, u"RIGHT:5"_s}));
        EXPECT_EQ(texts(u"SELECT count(*) FROM learncategory_detail WHERE module_code='CUSTOM'"_s), QStringList{u"8"_s});
        EXPECT_EQ(texts(u"SELECT word_code FROM learnword ORDER BY 1"_s),
                  (QStringList{u"123"_s, u"W==checked"_s, u"W==example"_s, u"W==kept"_s, u"W==known"_s, u"W==new"_s,
                               u"W==right"_s, u"w==lower"_s}));
        QStringList tombstones{u"learnword:W==unused"_s, u"learnwordext:W==unused"_s};
        if (c.withBrokenEntries)
            tombstones = QStringList{u"learncategory_detail:CUSTOM|A|W==gone"_s, u"learncategory_detail:CUSTOM|B|"_s,
                                     u"learncategory_detail:CUSTOM|B|456"_s,
                                     u"learncategory_detail:CUSTOM|NOLIST|W==orphan"_s,
                                     u"learncategory_detail:CUSTOM||W==kept"_s, u"learnword:W==orphan"_s}
                         + tombstones;
        EXPECT_EQ(texts(u"SELECT table_name || ':' || table_unique_code FROM sync_deleted ORDER BY 1"_s), tombstones);
    }
}

// Thousands of words, past the first sizes of the walk's word index, each in two lists.
TEST_F(ListCountersTest, ManyWordsInSeveralListsAreEachCountedOnce)
{
    for (const char16_t *list : {u"A", u"B", u"C"})
        db->setLearnCategory(u"CUSTOM"_s, QString::fromUtf16(list), nullptr);
    db->execSQL(u"WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 2999)"
                u" INSERT INTO learnword (word_code, module_code, known_datetime, checked_count)"
                u" SELECT 'W==' || i, 'CUSTOM', CASE WHEN i % 3 = 0 THEN '2024-04-01 10:00:00' END, 0 FROM n"_s);
    db->execSQL(u"INSERT INTO learncategory_detail (module_code, category_code, word_code)"
                u" SELECT 'CUSTOM', CASE WHEN rowid % 3 = 0 THEN 'A' WHEN rowid % 3 = 1 THEN 'B' ELSE 'C' END,"
                u" word_code FROM learnword UNION ALL SELECT 'CUSTOM', 'A', word_code FROM learnword"
                u" WHERE rowid % 3 <> 0"_s);
    QStringList expected;
    for (const QString &list : {u"A"_s, u"B"_s, u"C"_s})
        expected.append(countedOneByOne(*db, list));
    MyLearnUtil::recalculateCategories(u"CUSTOM"_s);
    EXPECT_EQ((QStringList{allCounters(u"A"_s), allCounters(u"B"_s), allCounters(u"C"_s)}), expected);
    EXPECT_EQ(allCounters(u"A"_s), u"1000,0,0,3000"_s);
    EXPECT_EQ(scalar(u"SELECT count(*) FROM learnword"_s), 3000);
}

// The walk keeps the codes it meets in blocks: codes past the first block, and codes longer than a
// block, are matched and counted as the short ones are.
TEST_F(ListCountersTest, CodesPastTheFirstMegabyteAndCodesLongerThanItAreCountedAlike)
{
    for (const char16_t *list : {u"A", u"B"})
        db->setLearnCategory(u"CUSTOM"_s, QString::fromUtf16(list), nullptr);
    db->execSQL(u"WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 59999)"
                u" INSERT INTO learnword (word_code, module_code, known_datetime, checked_count)"
                u" SELECT 'W==word number ' || i || ' of the list', 'CUSTOM',"
                u" CASE WHEN i % 3 = 0 THEN '2024-04-01 10:00:00' END, 0 FROM n"_s);
    db->execSQL(u"INSERT INTO learncategory_detail (module_code, category_code, word_code)"
                u" SELECT 'CUSTOM', 'A', word_code FROM learnword"_s);
    // Two codes of 1.6 MB: one in list B and known, one in no list and never checked.
    db->execSQL(u"INSERT INTO learnword (word_code, module_code, known_datetime, checked_count) VALUES"
                u" ('W==' || hex(zeroblob(800000)), 'CUSTOM', '2024-04-01 10:00:00', 0),"
                u" ('W==' || hex(zeroblob(800001)), 'CUSTOM', NULL, 0)"_s);
    db->execSQL(u"INSERT INTO learncategory_detail (module_code, category_code, word_code)"
                u" VALUES ('CUSTOM', 'B', 'W==' || hex(zeroblob(800000)))"_s);
    MyLearnUtil::recalculateCategories(u"CUSTOM"_s);
    EXPECT_EQ(allCounters(u"A"_s), u"20000,0,0,60000"_s);
    EXPECT_EQ(allCounters(u"B"_s), u"1,0,0,1"_s);
    EXPECT_EQ(scalar(u"SELECT count(*) FROM learncategory_detail"_s), 60001) << "no entry taken for a broken one";
    EXPECT_EQ(scalar(u"SELECT count(*) FROM learnword"_s), 60001) << "the long code in no list is gone";
    EXPECT_EQ(scalar(u"SELECT length(word_code) FROM learnword WHERE length(word_code) > 1000"_s), 1'600'003);
}

// Where module words' learning rows far outnumber the own words, the own words are read through
// the code index: the work stays far below one virtual machine step per module row, and the
// counts and the unused words are those of the own words alone.
TEST_F(ListCountersTest, OwnWordsAmongManyModuleRowsAreReadWithoutWalkingTheModuleRows)
{
    db->setLearnCategory(u"CUSTOM"_s, u"L"_s, nullptr);
    addWord(u"W==1"_s, {u"CUSTOM/L"_s});
    addWord(u"w==2"_s, {u"CUSTOM/L"_s});
    addWord(u"W==unused"_s);
    setDate(u"w==2"_s, "known_datetime");
    constexpr int moduleRows = 5000;
    db->execSQL(u"WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 4999)"
                u" INSERT INTO learnword (word_code, module_code, known_datetime, checked_count)"
                u" SELECT 100000 + i, 'A1', '2024-04-01 10:00:00', 0 FROM n"_s);
    db->execSQL(u"UPDATE learncategory SET word_count=9"_s);
    int64_t steps = 0;
    sqlite3_progress_handler(
        db->handle(), 1,
        [](void *count) {
            ++*static_cast<int64_t *>(count);
            return 0;
        },
        &steps);
    MyLearnUtil::recalculateCategories(u"CUSTOM"_s);
    sqlite3_progress_handler(db->handle(), 0, nullptr, nullptr);
    EXPECT_LT(steps, moduleRows);
    EXPECT_EQ(allCounters(u"L"_s), u"1,0,0,2"_s);
    EXPECT_EQ(texts(u"SELECT table_unique_code FROM sync_deleted"_s), QStringList{u"W==unused"_s});
    EXPECT_EQ(scalar(u"SELECT count(*) FROM learnword"_s), moduleRows + 2);
}

// A list without a code stands for the whole module and is counted so, next to the coded lists.
TEST_F(ListCountersTest, AnOwnListWithoutACodeGetsTheCountsOfTheWholeModule)
{
    db->setLearnCategory(u"CUSTOM"_s, u"L"_s, nullptr);
    addWord(u"W==1"_s, {u"CUSTOM/L"_s});
    addWord(u"W==2"_s, {u"CUSTOM/L"_s});
    setDate(u"W==1"_s, "known_datetime");
    db->execSQL(u"INSERT INTO learncategory (module_code, category_code, known, checked, example_checked, word_count)"
                u" VALUES ('CUSTOM', '', 9, 9, 9, 9)"_s);
    const QString expected = countedOneByOne(*db, std::nullopt);
    ASSERT_NE(expected, u"9,9,9,9"_s);
    MyLearnUtil::recalculateCategories(u"CUSTOM"_s);
    EXPECT_EQ(allCounters(QString(u""_s)), expected);
    EXPECT_EQ(allCounters(u"L"_s), u"1,0,0,2"_s);
}

TEST_F(ListCountersTest, AModuleWithoutItsFileIsLeftAlone)
{
    db->setLearnCategory(u"A1"_s, u"C1"_s, nullptr);
    db->execSQL(u"UPDATE learncategory SET known=7"_s);
    addEntry(u"CUSTOM/L"_s, u"W==9"_s);
    MyLearnUtil::recalculateCategories(u"A1"_s);
    EXPECT_EQ(scalar(u"SELECT known FROM learncategory"_s), 7);
    EXPECT_EQ(scalar(u"SELECT count(*) FROM learncategory_detail"_s), 1);
}

TEST_F(ListCountersTest, AllModulesIncludeTheOwnLists)
{
    db->setLearnCategory(u"CUSTOM"_s, u"L"_s, nullptr);
    addWord(u"W==1"_s, {u"CUSTOM/L"_s});
    db->execSQL(u"UPDATE learncategory SET word_count=0"_s);
    MyLearnUtil::recalculateAllCategories(std::nullopt, true);
    EXPECT_EQ(allCounters(u"L"_s), u"0,0,0,1"_s);
}

TEST_F(ListCountersTest, AFailureIsReportedAndItsTransactionRolledBack)
{
    db->setLearnCategory(u"CUSTOM"_s, u"A"_s, nullptr);
    db->setLearnCategory(u"CUSTOM"_s, u"B"_s, nullptr);
    addWord(u"W==1"_s, {u"CUSTOM/A"_s, u"CUSTOM/B"_s});
    db->execSQL(u"UPDATE learncategory SET word_count=0"_s);
    // List rows are written whole; the row of B cannot be written.
    for (const char16_t *change : {u"INSERT", u"UPDATE"})
        db->execSQL(u"CREATE TRIGGER refuse_"_s + QString::fromUtf16(change) + u" BEFORE "_s + QString::fromUtf16(change)
                    + u" ON learncategory WHEN NEW.category_code='B' BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    MyUtil::setErrorLogName(tempPath(u"errorlog.txt"_s));
    MyLearnUtil::recalculateAllCategories(u"CUSTOM"_s, true);
    EXPECT_EQ(allCounters(u"A"_s), u"0,0,0,0"_s);
    QFile log(tempPath(u"errorlog.txt"_s));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("refused"));
}

} // namespace
