#include "db/MyDbSQL.h"
#include "support/RawSqlite.h"
#include "support/SysDataDbFixture.h"
#include "support/TestName.h"
#include "util/MyDataStore.h"
#include "util/MyException.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

struct QuoteCase {
    const char *name;
    std::optional<QString> value;
    bool withQuotes;
    QString expected;
};

void PrintTo(const QuoteCase &c, std::ostream *os) { *os << c.name; }

class QuoteTest : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(QuoteTest, MakesTheLiteral)
{
    const auto &c = GetParam();
    EXPECT_EQ(MyDbSQL::quote2(c.value, c.withQuotes), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Rules, QuoteTest,
    ::testing::Values(QuoteCase{"null is the SQL null", std::nullopt, true, u"null"_s},
                      QuoteCase{"null stays bare without quotes", std::nullopt, false, u"null"_s},
                      QuoteCase{"empty text", u""_s, true, u"''"_s},
                      QuoteCase{"quote inside is doubled", u"it's"_s, true, u"'it''s'"_s},
                      QuoteCase{"bare keeps doubled quotes", u"it's"_s, false, u"it''s"_s},
                      QuoteCase{"line breaks pass", u"a\nb"_s, true, u"'a\nb'"_s}),
    [](const auto &info) { return testName(info.param.name); });

class SqlFrameTest : public SysDataDbFixture {
protected:
    void SetUp() override
    {
        SysDataDbFixture::SetUp();
        m_db = std::make_unique<MyDbSQL>(tempPath(u"frame.db"_s), true);
        m_db->execSQL(u"CREATE TABLE t (a INTEGER, b VARCHAR, c REAL, d BLOB)"_s);
    }
    void TearDown() override
    {
        m_db.reset();
        SysDataDbFixture::TearDown();
    }
    int64_t rowCount() { return m_db->query(u"SELECT * FROM t"_s)->getRowCount(); }

    std::unique_ptr<MyDbSQL> m_db;
};

TEST_F(SqlFrameTest, QueryKeepsTheDatabaseTypesAndLabelsColumnsByCode)
{
    m_db->execSQL(u"INSERT INTO t VALUES (7, 'x''y', 2.5, x'00ff')"_s);
    m_db->execSQL(u"INSERT INTO t VALUES (NULL, NULL, NULL, NULL)"_s);
    const auto store = m_db->query(u"SELECT a, b, c, d FROM t ORDER BY a DESC"_s, {1, 3, 2, 4});
    ASSERT_EQ(store->getRowCount(), 2);
    EXPECT_EQ(store->colTypeV.elementAt(2).toInt(), 2);
    EXPECT_EQ(store->getValueAt2(0, 0).kind(), Value::Kind::Int);
    EXPECT_EQ(store->getValueAt2(0, 1).toText(), u"x'y"_s);
    EXPECT_EQ(store->getValueAt2(0, 2).toReal(), 2.5);
    EXPECT_EQ(store->getValueAt2(0, 3).toBytes(), QByteArray("\x00\xff", 2));
    for (int col = 0; col < 4; ++col)
        EXPECT_TRUE(store->getValueAt2(1, col).isNull());

    // Without codes every column is labelled text, but the cells keep their own types.
    const auto untyped = m_db->query(u"SELECT a FROM t WHERE a = 7"_s);
    EXPECT_EQ(untyped->colTypeV.elementAt(0).toInt(), 3);
    EXPECT_EQ(untyped->getValueAt2(0, 0).kind(), Value::Kind::Int);
}

TEST_F(SqlFrameTest, RefusesATextWithASecondStatementBeforeRunningAny)
{
    EXPECT_THROW(m_db->execSQL(u"INSERT INTO t (a) VALUES (1); DROP TABLE t"_s), MyException);
    EXPECT_THROW(m_db->query(u"SELECT * FROM t; DELETE FROM t"_s), MyException);
    EXPECT_THROW(m_db->execSQL(u"INSERT INTO t (a) VALUES (1); garbage"_s), MyException);
    EXPECT_TRUE(m_db->isTableExist(u"t"_s));
    EXPECT_EQ(rowCount(), 0);

    // Semicolons, blanks and comments after the one statement are fine.
    m_db->execSQL(u"INSERT INTO t (a) VALUES (1);  ;\n-- done\n/* really */"_s);
    EXPECT_EQ(rowCount(), 1);
}

TEST_F(SqlFrameTest, SqlErrorsComeWithTheLibrarysWords)
{
    try {
        m_db->execSQL(u"INSERT INTO missing VALUES (1)"_s);
        FAIL() << "no error";
    } catch (const MySqliteError &e) {
        EXPECT_EQ(e.toString(), u"SqliteException: no such table: missing"_s);
    }
}

TEST_F(SqlFrameTest, TableTestIsExactAndSafeForQuotes)
{
    EXPECT_TRUE(m_db->isTableExist(u"t"_s));
    EXPECT_FALSE(m_db->isTableExist(u"T"_s));
    EXPECT_FALSE(m_db->isTableExist(u"t' or '1'='1"_s));
}

TEST_F(SqlFrameTest, TransactionsDoNotNestAndRollbackNeverRaises)
{
    m_db->rollbackTransaction();  // none open
    EXPECT_EQ(MyDbSQL::openedTransactions(), 0);

    m_db->beginTransaction();
    EXPECT_THROW(m_db->beginTransaction(), MySqliteError);
    EXPECT_EQ(MyDbSQL::openedTransactions(), 1);
    m_db->execSQL(u"INSERT INTO t (a) VALUES (1)"_s);
    m_db->rollbackTransaction();
    EXPECT_EQ(MyDbSQL::openedTransactions(), 0);
    EXPECT_EQ(rowCount(), 0);
}

TEST_F(SqlFrameTest, RunInTransactionCommitsOrRollsBackWhole)
{
    m_db->runInTransaction([&] { m_db->execSQL(u"INSERT INTO t (a) VALUES (1)"_s); });
    EXPECT_EQ(rowCount(), 1);
    EXPECT_THROW(m_db->runInTransaction([&] {
        m_db->execSQL(u"INSERT INTO t (a) VALUES (2)"_s);
        m_db->execSQL(u"INSERT INTO nowhere VALUES (3)"_s);
    }),
                 MySqliteError);
    EXPECT_EQ(rowCount(), 1);
    EXPECT_EQ(MyDbSQL::openedTransactions(), 0);
}

TEST_F(SqlFrameTest, CreatingMakesTheMissingFolders)
{
    const QString path = tempPath(u"a/b/c.db"_s);
    MyDbSQL db(path, true);
    db.execSQL(u"CREATE TABLE x (y)"_s);
    EXPECT_TRUE(QFileInfo::exists(path));
}

TEST_F(SqlFrameTest, OpeningWithoutCreateNeedsTheFile)
{
    EXPECT_THROW(MyDbSQL(tempPath(u"none.db"_s), false), MySqliteError);
    EXPECT_FALSE(QFileInfo::exists(tempPath(u"none.db"_s)));
}

} // namespace
