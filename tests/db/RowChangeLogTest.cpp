// The row changes of one connection as its log tells them.

#include "db/MyRowChangeLog.h"
#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUtil.h"
#include "support/SysDataDbFixture.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace {

class RowChangeLogTest : public SysDataDbFixture {
protected:
    void SetUp() override
    {
        SysDataDbFixture::SetUp();
        db = &AppUtil::getSysDataDb();
        db->execSQL(u"CREATE TABLE fruit (name TEXT)"_s);
        db->execSQL(u"INSERT INTO fruit (rowid, name) VALUES (4, 'apple'), (7, 'pear'), (9, 'plum')"_s);
    }

    std::vector<std::pair<int, int64_t>> changes(const char *table, int64_t since) const
    {
        const auto found = db->rowChanges().changesSince(table, since);
        if (!found)
            return {{-1, -1}};
        std::vector<std::pair<int, int64_t>> pairs;
        for (const MyRowChangeLog::Change &change : *found)
            pairs.emplace_back(change.operation, change.rowid);
        return pairs;
    }

    MySysDataDbSQL *db = nullptr;
};

// Emptied by one statement without a condition, the table's rows are each told, and the moment
// stays known.
TEST_F(RowChangeLogTest, ATableEmptiedAtOnceIsToldRowByRow)
{
    const int64_t since = db->rowChanges().serial();
    db->execSQL(u"DELETE FROM fruit"_s);
    EXPECT_EQ(changes("fruit", since),
              (std::vector<std::pair<int, int64_t>>{{SQLITE_DELETE, 4}, {SQLITE_DELETE, 7}, {SQLITE_DELETE, 9}}));
    const auto tables = db->rowChanges().tablesChangedSince(since);
    ASSERT_TRUE(tables);
    EXPECT_EQ(*tables, std::vector<std::string>{"fruit"});
}

// The log asks deletes to go row by row; a DROP, which asks the same right of what it drops, must
// still take place, and a DELETE after it still goes row by row.
TEST_F(RowChangeLogTest, ATableOrViewDroppedIsGoneAndLaterDeletesAreStillTold)
{
    db->rowChanges();
    db->execSQL(u"CREATE VIEW ripe AS SELECT name FROM fruit"_s);
    db->execSQL(u"CREATE TABLE basket (name TEXT)"_s);
    db->execSQL(u"DROP VIEW ripe"_s);
    db->execSQL(u"DROP TABLE basket"_s);
    EXPECT_FALSE(db->isTableExist(u"basket"_s));
    const auto views = db->queryRows(u"SELECT count(*) FROM sqlite_master WHERE name='ripe'"_s, {});
    EXPECT_EQ(views.value(0).value(0).toString(), u"0"_s);

    const int64_t since = db->rowChanges().serial();
    db->execSQL(u"DELETE FROM fruit"_s);
    EXPECT_EQ(changes("fruit", since).size(), 3u);
}

// A change the log cannot place, a row of a table without rowids, counts as a change of everything.
TEST_F(RowChangeLogTest, AChangeWithoutRowidIsAChangeOfEverything)
{
    db->execSQL(u"CREATE TABLE code (name TEXT PRIMARY KEY) WITHOUT ROWID"_s);
    const int64_t since = db->rowChanges().serial();
    db->execSQL(u"INSERT INTO code VALUES ('a')"_s);
    EXPECT_EQ(changes("fruit", since), (std::vector<std::pair<int, int64_t>>{{-1, -1}}));
    EXPECT_FALSE(db->rowChanges().tablesChangedSince(since));
}

} // namespace
