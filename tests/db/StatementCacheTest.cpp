#include "db/MyDbSQL.h"
#include "util/MyDataStore.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A database of one table; the second schema version adds a column to it.
class TwoVersionDb : public MyDbSQL {
public:
    explicit TwoVersionDb(const QString &path) : MyDbSQL(path, true, DeferSchemaCheck{}) { createDb(); }

    MyVector<MyDbSQLTable> getTableDefs() override
    {
        MyDbSQLTable words(u"word"_s);
        words.addDef(u"code"_s, u"varchar"_s).addDef(u"name"_s, u"varchar"_s);
        if (secondVersion)
            words.addDef(u"note"_s, u"varchar"_s);
        MyDbSQLTable settings(u"dbparameter"_s);
        settings.addDef(u"name"_s, u"varchar"_s).addDef(u"value"_s, u"varchar"_s);
        return {words, settings};
    }
    QString getDefStruVersion() override { return secondVersion ? u"2.0"_s : u"1.0"_s; }

    bool secondVersion = false;
};

class StatementCacheTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    TwoVersionDb db{dir.filePath(u"cache.db"_s)};
};

TEST_F(StatementCacheTest, AQueryRunAThousandTimesIsPreparedOnce)
{
    db.execSQL(u"INSERT INTO word (code, name) VALUES ('a', 'apple'), ('b', 'pear')"_s);
    const QString sql = u"SELECT name FROM word WHERE code=?"_s;
    const int64_t before = db.preparedStatementCount();
    for (int i = 0; i < 1000; ++i) {
        const auto rows = db.query(sql, {3}, {i % 2 ? u"b"_s : u"a"_s});
        ASSERT_EQ(rows->getRowCount(), 1);
        ASSERT_EQ(rows->getStringValueAt2(0, 0), i % 2 ? u"pear"_s : u"apple"_s);
    }
    EXPECT_EQ(db.preparedStatementCount() - before, 1);
    // A failed run leaves the kept statement reusable.
    EXPECT_ANY_THROW(db.query(sql, {3}, {u"a"_s, u"surplus"_s}));
    EXPECT_EQ(db.query(sql, {3}, {u"a"_s})->getStringValueAt2(0, 0), u"apple"_s);
}

TEST_F(StatementCacheTest, AnUpgradeLeavesNoStatementOfTheOldTables)
{
    db.execSQL(u"INSERT INTO word (code, name) VALUES ('a', 'apple')"_s);
    const QString sql = u"SELECT * FROM word WHERE code=?"_s;
    EXPECT_EQ(db.query(sql, {}, {u"a"_s})->getColumnCount(), 2);
    db.secondVersion = true;
    db.updateDb();
    db.execSQL(u"UPDATE word SET note='fruit'"_s);
    const int64_t before = db.preparedStatementCount();
    const auto rows = db.query(sql, {}, {u"a"_s});
    EXPECT_EQ(db.preparedStatementCount() - before, 1);
    ASSERT_EQ(rows->getColumnCount(), 3);
    EXPECT_EQ(rows->getStringValueAt2(0, 2), u"fruit"_s);
}

} // namespace
