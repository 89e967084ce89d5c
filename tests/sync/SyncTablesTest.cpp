// The five synchronised tables as they travel, and the deletion of all local synchronised data.

#include "SyncFixture.h"

#include "db/MyDbSQLTable.h"
#include "sync/MySyncDisplayThread.h"
#include "sync/MySyncTables.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class SyncTables : public SyncFixture {};

TEST_F(SyncTables, FiveTablesWithTheirWireNamesColumnsAndKeys)
{
    const MySyncTables tables;
    QStringList names;
    for (const MySyncTable &table : tables.syncTableV)
        names << table.shortTableName + u'=' + table.tableName;
    EXPECT_EQ(names, (QStringList{u"DIZE_LW=learnword"_s, u"DIZE_LWX=learnwordext"_s, u"DIZE_LC=learncategory"_s,
                                  u"DIZE_LCD=learncategory_detail"_s, u"DIZE_LST=learn_stat"_s}));

    const MySyncTable &words = tables.syncTableV[0];
    EXPECT_EQ(words.columnV.size(), 12);
    EXPECT_EQ(words.columnTypeV.size(), 12);
    EXPECT_FALSE(words.columnV.contains(u"module_code"_s));
    EXPECT_EQ(words.uniqueColumnV, QStringList{u"word_code"_s});
    EXPECT_EQ(words.columnTypeV[words.columnV.indexOf(u"mod_up_id"_s)], 5);
    EXPECT_EQ(words.columnTypeV[words.columnV.indexOf(u"mod_dev_id"_s)], 1);
    EXPECT_EQ(words.columnTypeV[words.columnV.indexOf(u"word_code"_s)], 3);

    EXPECT_EQ(tables.syncTableV[2].uniqueColumnV, (QStringList{u"module_code"_s, u"category_code"_s}));
    EXPECT_EQ(tables.syncTableV[2].columnV.size(), 31);
    EXPECT_EQ(tables.syncTableV[3].whereCondition, u"module_code='CUSTOM'"_s);
    EXPECT_EQ(tables.syncTableV[4].uniqueColumnV,
              (QStringList{u"learn_date"_s, u"module_code"_s, u"category_code"_s}));
    EXPECT_EQ(tables.syncTableV[4].columnV.size(), 27);
}

TEST_F(SyncTables, ATableWithoutAUniqueIndexHasNoKeyAndRemovingAMissingColumnChangesNothing)
{
    MyDbSQLTable plain(u"plain"_s);
    plain.addDef(u"code"_s, u"VARCHAR"_s).addDef(u"n"_s, u"integer"_s).addIndex(u"INDEX"_s, u"IX_plain"_s, {u"code"_s});
    MySyncTable table(*db, u"DIZE_P"_s, plain);
    table.removeColumn();
    EXPECT_TRUE(table.uniqueColumnV.isEmpty());
    EXPECT_EQ(table.columnV, (QStringList{u"code"_s, u"n"_s}));
    EXPECT_EQ(table.columnTypeV, (QList<int>{3, 1}));
}

TEST_F(SyncTables, DeletingLocalDataEmptiesTheTablesAndEveryTombstoneAndKeepsTheDevice)
{
    sql(u"INSERT INTO learnword (word_code, module_code) VALUES ('123', 'A1'), ('W==a==b', 'CUSTOM')"_s);
    sql(u"INSERT INTO learnwordext (word_code) VALUES ('W==a==b')"_s);
    sql(u"INSERT INTO learncategory (module_code, category_code) VALUES ('A1', 'C1'), ('CUSTOM', 'L1')"_s);
    sql(u"INSERT INTO learncategory_detail (module_code, category_code, word_code) VALUES ('A1', 'C1', '123')"_s);
    sql(u"INSERT INTO learn_stat (learn_date, module_code, category_code) VALUES ('2024-05-01', 'A1', 'C1')"_s);
    db->addSyncDeleted(u"learnword"_s, u"W==x==y"_s);
    db->addSyncDeleted(u"learngame"_s, u"42"_s);
    db->setDbParameter(u"DEV_ID"_s, u"9"_s);

    for (const auto &[before, after] : {std::pair{u"17"_s, u"0"_s}, std::pair{u"-2"_s, u"-2"_s}}) {
        db->setDbParameter(u"DEV_UP_ID"_s, before);
        MySyncTables().deleteLocalData();
        for (const char16_t *table :
             {u"learnword", u"learnwordext", u"learncategory", u"learncategory_detail", u"learn_stat", u"sync_deleted"})
            EXPECT_EQ(count(u"SELECT COUNT(*) FROM "_s + QString::fromUtf16(table)), 0) << QString::fromUtf16(table).toStdString();
        EXPECT_EQ(setting(u"DEV_UP_ID"_s), after);
        EXPECT_EQ(setting(u"DEV_ID"_s), u"9"_s);
        EXPECT_EQ(MyDbSQL::openedTransactions(), 0);
    }
}

// The rows that wait for upload, over the five tables; list entries count only for own lists.
TEST_F(SyncTables, WaitingRowsAreCountedOverTheFiveTables)
{
    sql(u"INSERT INTO learnword (word_code, module_code, known_datetime, mod_up_id) VALUES "
        "('W1', 'A1', NULL, 0), ('W2', 'A1', '2024-05-01 10:00:00', 6), ('W3', 'A1', NULL, 5), "
        "('W4', 'A1', '2024-05-01 10:00:00', -100)"_s);
    sql(u"INSERT INTO learnwordext (word_code, mod_up_id) VALUES ('W==a==b', 0)"_s);
    sql(u"INSERT INTO learncategory (module_code, category_code, mod_up_id) VALUES ('CUSTOM', 'L1', 7)"_s);
    sql(u"INSERT INTO learncategory_detail (module_code, category_code, word_code, mod_up_id) VALUES "
        "('A1', 'C1', 'W1', 0), ('CUSTOM', 'L1', 'W==a==b', 0)"_s);
    sql(u"INSERT INTO learn_stat (learn_date, module_code, category_code, mod_up_id) VALUES ('2024-05-01', 'A1', 'C1', 0)"_s);

    struct Case {
        const char16_t *uploaded;
        bool learnedWordsOnly;
        bool knownOnly;
        int64_t expected;
    };
    for (const Case &c : {Case{u"5", true, false, 2}, Case{u"5", true, true, 1}, Case{u"5", false, false, 6},
                          Case{u"5", false, true, 5}, Case{u"-2", true, false, 3}, Case{u"-3", false, false, 7}}) {
        db->setDbParameter(u"DEV_UP_ID"_s, QString::fromUtf16(c.uploaded));
        EXPECT_EQ(MySyncDisplayThread::getSyncUploadCount(c.learnedWordsOnly, c.knownOnly), c.expected)
            << "DEV_UP_ID " << QString::fromUtf16(c.uploaded).toStdString() << ", " << c.learnedWordsOnly << "/"
            << c.knownOnly;
    }
}

} // namespace
