#include "learn/MyLearnUtil.h"

#include "learn/LearnModuleFixture.h"
#include "util/MyUtil.h"

#include "support/AlertDriver.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class ModuleReconcileTest : public LearnModuleFixture {
protected:
    void SetUp() override
    {
        LearnModuleFixture::SetUp();
        MyUtil::setErrorLogName(tempPath(u"errorlog.txt"_s));
    }
    // Version 1.0 of built-in module A1: words 100 to 103, lists FOOD (100, 101) and HOME (102, 103).
    static LearnModule a1()
    {
        return {u"A1"_s,
                u"1.0"_s,
                {u"100"_s, u"101"_s, u"102"_s, u"103"_s},
                {{u"FOOD"_s, u"Food"_s}, {u"HOME"_s, u"Home"_s}},
                {{u"FOOD"_s, u"100"_s, 2}, {u"FOOD"_s, u"101"_s, 1}, {u"HOME"_s, u"102"_s, 1}, {u"HOME"_s, u"103"_s, 2}}};
    }
    bool check(const QString &module) { return MyLearnUtil::checkAndUpdateCurrentDb(module, false); }
    void update(const QString &module) { EXPECT_FALSE(MyLearnUtil::checkAndUpdateCurrentDb(module, true)); }
    QStringList words(const QString &module)
    {
        return texts(u"SELECT word_code FROM learnword WHERE module_code="_s + MySysDataDbSQL::quote2(module)
                     + u" ORDER BY word_code"_s);
    }
    // The whole learning row of a word, as one text.
    QString wordState(const QString &word)
    {
        return texts(u"SELECT module_code || '|' || displayed || '|' || ifnull(displayed_datetime, '-') || '|' || "
                     u"ifnull(known_datetime, '-') || '|' || ifnull(checked_datetime, '-') || '|' || checked_count || "
                     u"'|' || ifnull(example_checked_datetime, '-') || '|' || example_checked_count || '|' || "
                     u"ifnull(modify_date, '-') || '|' || mod_up_id || '|' || mod_dev_id FROM learnword WHERE word_code="_s
                     + MySysDataDbSQL::quote2(word))
            .value(0);
    }
    QString everything()
    {
        return texts(u"SELECT group_concat(word_code || ifnull(known_datetime, '') || mod_up_id, ',') FROM learnword"_s)
                   .join(u"") + u'/'
               + texts(u"SELECT group_concat(category_code || known || time_sec, ',') FROM learncategory"_s).join(u"")
               + u'/'
               + texts(u"SELECT group_concat(category_code || word_code || order_num, ',') FROM learncategory_detail"_s)
                     .join(u"")
               + u'/' + storedProperty(u"REFRESH_VERSION_A1"_s).value_or(u"-"_s);
    }
    QString errorLog()
    {
        QFile log(tempPath(u"errorlog.txt"_s));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }
};

TEST_F(ModuleReconcileTest, AFirstInstallMakesEveryRowOnce)
{
    install(a1());
    EXPECT_TRUE(check(u"A1"_s));
    update(u"A1"_s);
    EXPECT_EQ(words(u"A1"_s), (QStringList{u"100"_s, u"101"_s, u"102"_s, u"103"_s}));
    EXPECT_EQ(wordState(u"100"_s), u"A1|0|-|-|-|0|-|0|2024-05-01 10:00:00|-100|0"_s)
        << "untouched rows are never sent";
    EXPECT_EQ(texts(u"SELECT category_code || ':' || name || ':' || order_num || ':' || word_count || ':' || "
                    u"modify_date FROM learncategory ORDER BY category_code"_s),
              (QStringList{u"FOOD::0:2:2024-05-01 10:00:00"_s, u"HOME::0:2:2024-05-01 10:00:00"_s}));
    EXPECT_EQ(texts(u"SELECT category_code || word_code || ':' || order_num || ':' || mod_up_id FROM "
                    u"learncategory_detail ORDER BY 1"_s),
              (QStringList{u"FOOD100:2:-100"_s, u"FOOD101:1:-100"_s, u"HOME102:1:-100"_s, u"HOME103:2:-100"_s}));
    EXPECT_EQ(storedProperty(u"REFRESH_VERSION_A1"_s), u"1.0"_s);
    EXPECT_FALSE(check(u"A1"_s));

    db->execSQL(u"UPDATE learnword SET mod_up_id=7"_s);
    update(u"A1"_s);
    EXPECT_EQ(texts(u"SELECT DISTINCT mod_up_id FROM learnword"_s), QStringList{u"7"_s}) << "nothing rewritten";
}

TEST_F(ModuleReconcileTest, ANewVersionKeepsTheProgressOfTheWordsItStillHas)
{
    install(a1());
    update(u"A1"_s);
    db->execSQL(u"UPDATE learnword SET displayed=3, displayed_datetime='2024-04-02 09:00:00', known_datetime="
                u"'2024-04-03 09:00:00', checked_datetime='2024-04-04 09:00:00', checked_count=0, "
                u"example_checked_datetime='2024-04-05 09:00:00', example_checked_count=0, modify_date="
                u"'2024-04-06 09:00:00', mod_up_id=12, mod_dev_id=34 WHERE word_code='101'"_s);
    db->execSQL(u"UPDATE learncategory SET time_sec=3600, known=7 WHERE category_code='FOOD'"_s);
    LearnModule next = a1();
    next.version = u"1.1"_s;
    next.words = QStringList{u"101"_s, u"102"_s, u"103"_s, u"104"_s, u"105"_s};
    next.entries = {{u"FOOD"_s, u"101"_s, 1}, {u"FOOD"_s, u"104"_s, 2}, {u"HOME"_s, u"105"_s, 1}};
    install(next);
    EXPECT_TRUE(check(u"A1"_s)) << "the version differs";
    clock->setMicroseconds(Date::fromDateAndTime(2024, 5, 2, 10, 0, 0).microsecondsSinceEpoch());
    update(u"A1"_s);
    EXPECT_EQ(words(u"A1"_s), (QStringList{u"101"_s, u"102"_s, u"103"_s, u"104"_s, u"105"_s}));
    EXPECT_EQ(wordState(u"101"_s), u"A1|3|2024-04-02 09:00:00|2024-04-03 09:00:00|2024-04-04 09:00:00|1|"
                                   u"2024-04-05 09:00:00|1|2024-04-06 09:00:00|12|34"_s)
        << "a checked date with no count counts once";
    EXPECT_EQ(wordState(u"104"_s), u"A1|0|-|-|-|0|-|0|2024-05-02 10:00:00|-100|0"_s);
    EXPECT_EQ(texts(u"SELECT known || ':' || checked || ':' || word_count || ':' || time_sec FROM learncategory "
                    u"WHERE category_code='FOOD'"_s),
              QStringList{u"1:1:2:3600"_s})
        << "times stay, counters follow the rows";
    EXPECT_EQ(storedProperty(u"REFRESH_VERSION_A1"_s), u"1.1"_s);
}

// The module's lists get the four counters of their own words, each from its own date, and only
// words with a learning row count.
TEST_F(ModuleReconcileTest, EachModuleListCountsItsKnownCheckedExampleAndAllWords)
{
    install(a1());
    update(u"A1"_s);
    const auto setDate = [&](const char16_t *word, const char16_t *column) {
        db->execSQL(u"UPDATE learnword SET "_s + QString::fromUtf16(column) + u"='2024-04-01 10:00:00' WHERE word_code='"_s
                    + QString::fromUtf16(word) + u"'"_s);
    };
    setDate(u"100", u"known_datetime");
    setDate(u"101", u"known_datetime");
    setDate(u"101", u"checked_datetime");
    setDate(u"102", u"example_checked_datetime");
    setDate(u"103", u"checked_datetime");
    db->execSQL(u"UPDATE learncategory SET known=9, checked=9, example_checked=9, word_count=9"_s);
    const auto counters = [&] {
        return texts(u"SELECT category_code || ':' || known || ',' || checked || ',' || example_checked || ',' || "
                     u"word_count FROM learncategory ORDER BY category_code"_s);
    };
    MyLearnUtil::recalculateCategories(u"A1"_s);
    EXPECT_EQ(counters(), (QStringList{u"FOOD:2,1,0,2"_s, u"HOME:0,1,1,2"_s}));
    db->execSQL(u"DELETE FROM learnword WHERE word_code='102'"_s);
    MyLearnUtil::recalculateCategories(u"A1"_s);
    EXPECT_EQ(counters(), (QStringList{u"FOOD:2,1,0,2"_s, u"HOME:0,1,0,1"_s}));
}

TEST_F(ModuleReconcileTest, AModuleNotBuiltInGetsRowsOnlyOutsideTheSixDigitRange)
{
    LearnModule zz{u"ZZ"_s, u"2.0"_s,
                   {u"07"_s, u"100"_s, u"100000"_s, u"12"_s, u"123456"_s, u"5"_s, u"99"_s, u"999999"_s, u"9999991"_s},
                   {{u"L"_s, u"List"_s}}, {{u"L"_s, u"12"_s, 1}}};
    // Progress on a six-digit word made before (by a toggle into an own list) must survive.
    db->setLearnWord2(u"ZZ"_s, u"123456"_s, {1, Date(), std::nullopt, std::nullopt, 0, std::nullopt, 0, {}}, Date(),
                      5, 6);
    install(zz);
    EXPECT_TRUE(check(u"ZZ"_s));
    update(u"ZZ"_s);
    EXPECT_EQ(words(u"ZZ"_s), (QStringList{u"07"_s, u"100"_s, u"123456"_s, u"9999991"_s}));
    EXPECT_TRUE(wordState(u"123456"_s).startsWith(u"ZZ|1|"_s)) << wordState(u"123456"_s).toStdString();
    // Its word rows are not counted against the file.
    db->execSQL(u"DELETE FROM learnword WHERE word_code='07'"_s);
    EXPECT_FALSE(check(u"ZZ"_s));
}

TEST_F(ModuleReconcileTest, TheProgressAnotherModuleKeepsUnderTheSameCodeStays)
{
    db->setLearnWord2(u"B1"_s, u"101"_s, {2, Date(), Date(), std::nullopt, 0, std::nullopt, 0, {}}, Date(), 3, 4);
    const QString before = wordState(u"101"_s);
    install(a1());
    update(u"A1"_s);
    EXPECT_EQ(wordState(u"101"_s), before);
}

TEST_F(ModuleReconcileTest, EntriesWithoutAnOrderColumnGetOrderZero)
{
    LearnModule module = a1();
    module.withOrderColumn = false;
    install(module);
    update(u"A1"_s);
    EXPECT_EQ(texts(u"SELECT DISTINCT order_num FROM learncategory_detail"_s), QStringList{u"0"_s});
}

TEST_F(ModuleReconcileTest, AFailingListRowWriteLeavesEverythingAsItWas)
{
    install(a1());
    update(u"A1"_s);
    db->execSQL(u"UPDATE learnword SET known_datetime='2024-04-03 09:00:00', mod_up_id=12 WHERE word_code='100'"_s);
    db->execSQL(u"UPDATE learncategory SET known=1, time_sec=50 WHERE category_code='FOOD'"_s);
    const QString before = everything();
    LearnModule next = a1();
    next.version = u"1.1"_s;
    next.words.removeLast();
    install(next);
    db->execSQL(u"CREATE TRIGGER refuse BEFORE INSERT ON learncategory BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    update(u"A1"_s);
    EXPECT_EQ(everything(), before);
    EXPECT_TRUE(errorLog().contains(u"refused"_s));
    EXPECT_TRUE(check(u"A1"_s)) << "the next call tries again";
}

TEST_F(ModuleReconcileTest, OwnListsAndMissingFilesAreNotReconciled)
{
    EXPECT_FALSE(check(u"CUSTOM"_s));
    EXPECT_FALSE(check(u"B2"_s));
    EXPECT_FALSE(MyLearnUtil::checkAndUpdateCurrentDb(std::nullopt, false));
    scheduler->advance(500);
    ASSERT_EQ(AlertDriver::openAlerts().size(), 1);
    EXPECT_EQ(AlertDriver::message(AlertDriver::top()), u"No_files_are_downloaded_for_the_selected_module_ B2"_s);
    AlertDriver::press(AlertDriver::top(), u"Ok"_s);
    scheduler->advance(500);
    EXPECT_EQ(AlertDriver::message(AlertDriver::top()), u"Unexpected app error: empty module code for database check"_s);
}

} // namespace
