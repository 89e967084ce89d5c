#include "SchemaChecks.h"

#include "prgutil/AppUtil.h"
#include "support/SysDataDbFixture.h"
#include "util/MyDataStore.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class SysDataDbTablesTest : public SysDataDbFixture {};

TEST_F(SysDataDbTablesTest, ANewFileHasTheDeclaredTablesIndexesAndSchemaSettings)
{
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    expectSchemaAsDeclared(db, sysDataDbPath());
    RawSqlite raw(sysDataDbPath());
    EXPECT_EQ(raw.column(u"SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid"_s),
              (QStringList{u"dbparameter"_s, u"file"_s, u"item"_s, u"item_content"_s, u"item_highlight"_s,
                           u"item_property"_s, u"item_verse"_s, u"commentary"_s, u"module"_s, u"property"_s,
                           u"sync_deleted"_s, u"download"_s, u"download_detail"_s, u"blog"_s, u"recomm"_s,
                           u"learnword"_s, u"learnwordext"_s, u"learncategory"_s, u"learncategory_detail"_s,
                           u"learn_stat"_s, u"learngame"_s}));
    EXPECT_EQ(raw.column(u"SELECT name || '=' || value FROM dbparameter ORDER BY name"_s),
              (QStringList{u"DICT_TYPE=MySysData"_s, u"MODULE_NAME=MySysData"_s, u"STRU_VERSION=3.9"_s}));
    EXPECT_EQ(db.getStruVersion(), u"3.9"_s);
    EXPECT_EQ(raw.scalar(u"PRAGMA journal_mode"_s), u"delete"_s);
}

TEST_F(SysDataDbTablesTest, GeneratedStatementsReadAsDeclared)
{
    MyDbSQLTable table(u"learnword"_s);
    table.addDef(u"word_code"_s, u"VARCHAR"_s).addChangeMarks();
    table.addIndex(u"INDEX"_s, u"IX_2"_s, {u"module_code"_s, u"word_code"_s});
    EXPECT_EQ(table.getCreateTable(),
              u"CREATE TABLE learnword (\n        word_code VARCHAR,\n        mod_up_id INTEGER NOT NULL default 0,\n"
              u"        mod_dev_id INTEGER NOT NULL default 0)\n"_s);
    EXPECT_EQ(table.getCreateIndex(0), u"CREATE INDEX IX_2 ON learnword( module_code,  word_code)"_s);
    EXPECT_EQ(table.getDropTable(), u"DROP TABLE learnword \n"_s);
    EXPECT_EQ(table.getColumnDSType(0), 3);
    EXPECT_EQ(table.getColumnDSType(1), 5);
    EXPECT_EQ(table.getColumnDSType(2), 1);
}

TEST_F(SysDataDbTablesTest, KeyOnlyRowsTakeTheDeclaredDefaults)
{
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    db.execSQL(u"INSERT OR REPLACE INTO learncategory (module_code, category_code) VALUES ('CUSTOM', 'L1')"_s);
    const auto row = db.query(u"SELECT folder_name, lang1, lang2, difficulty, primary_tag, tags, is_quiz, shared, "
                              u"subcategory, known, checked, example_checked, word_count, time_sec, time_sec_learn, "
                              u"time_sec_check, mod_up_id, mod_dev_id FROM learncategory"_s);
    ASSERT_EQ(row->getRowCount(), 1);
    for (int col = 0; col < 6; ++col)
        EXPECT_EQ(row->getValueAt2(0, col), Value(u""_s)) << col;
    for (int col = 6; col < 9; ++col)
        EXPECT_EQ(row->getValueAt2(0, col), Value(u"N"_s)) << col;
    for (int col = 9; col < 18; ++col)
        EXPECT_EQ(row->getValueAt2(0, col), Value(0)) << col;

    db.execSQL(u"INSERT OR REPLACE INTO learn_stat (learn_date, module_code) VALUES ('2024-05-01', 'A1')"_s);
    EXPECT_EQ(db.query(u"SELECT category_code FROM learn_stat"_s)->getValueAt2(0, 0), Value(u""_s));
}

TEST_F(SysDataDbTablesTest, UniqueKeysReplaceWholeRows)
{
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    db.execSQL(u"INSERT OR REPLACE INTO learnword (word_code, module_code, displayed) VALUES ('1', 'A1', 5)"_s);
    db.execSQL(u"INSERT OR REPLACE INTO learnword (word_code, module_code) VALUES ('1', 'A1')"_s);
    const auto rows = db.query(u"SELECT displayed FROM learnword"_s);
    ASSERT_EQ(rows->getRowCount(), 1);
    EXPECT_TRUE(rows->getValueAt2(0, 0).isNull());

    db.execSQL(u"INSERT INTO learncategory_detail (module_code, category_code, word_code) VALUES ('A1', 'L1', '1')"_s);
    db.execSQL(u"INSERT INTO learncategory_detail (module_code, category_code, word_code) VALUES ('A1', 'L2', '1')"_s);
    EXPECT_EQ(db.query(u"SELECT * FROM learncategory_detail"_s)->getRowCount(), 2);
}

TEST_F(SysDataDbTablesTest, TombstonesReplaceEachOther)
{
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    db.addSyncDeleted(u"learncategory"_s, u"CUSTOM|L'1"_s);
    db.addSyncDeleted(u"learncategory"_s, u"CUSTOM|L'1"_s);
    const auto rows = db.query(u"SELECT table_name, table_unique_code FROM sync_deleted"_s);
    ASSERT_EQ(rows->getRowCount(), 1);
    EXPECT_EQ(rows->getValueAt2(0, 1), Value(u"CUSTOM|L'1"_s));
}

} // namespace
