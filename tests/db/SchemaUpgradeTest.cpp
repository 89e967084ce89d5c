#include "SchemaChecks.h"

#include "prgutil/AppUtil.h"
#include "support/RawSqlite.h"
#include "support/SysDataDbFixture.h"
#include "support/TestName.h"
#include "util/MyException.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The CREATE TABLE of a declared table with one column changed, for files made by older versions.
QString variantOf(const QString &tableName, const std::function<void(MyDbSQLTable::ColumnDef &)> &change)
{
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    const MyVector<MyDbSQLTable> tables = db.getTableDefs();
    for (const MyDbSQLTable &declared : tables) {
        if (declared.getTableName() != tableName)
            continue;
        MyDbSQLTable variant(tableName);
        for (qsizetype i = 0; i < declared.getColumnCount(); ++i) {
            MyDbSQLTable::ColumnDef column = declared.getColumn(i);
            change(column);
            variant.addDef(column.name, column.type, column.constraint, column.defaultValue);
        }
        return variant.getCreateTable();
    }
    return {};
}

// Replaces a table by the variant, keeping its rows; the table's indexes go with the old copy.
QString replaceTable(const QString &tableName, const std::function<void(MyDbSQLTable::ColumnDef &)> &change)
{
    return u"ALTER TABLE %1 RENAME TO old_%1; %2; INSERT INTO %1 SELECT * FROM old_%1; DROP TABLE old_%1;"_s.arg(
        tableName, variantOf(tableName, change));
}

QString storedVersion(const char16_t *version)
{
    return u"UPDATE dbparameter SET value = '%1' WHERE name = 'STRU_VERSION';"_s.arg(QString::fromUtf16(version));
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Rows of module words without learning data, learning rows of own words, and one word shown once.
const QString kSeedRows = uR"(
    INSERT INTO learnword (word_code, module_code, displayed, checked_count, example_checked_count)
        VALUES ('1', 'A1', 0, 0, 0);
    INSERT INTO learnword (word_code, module_code, displayed, displayed_datetime, checked_count,
        example_checked_count, mod_up_id) VALUES ('2', 'A1', 1, '2024-05-01 10:00:00', 0, 0, 7);
    INSERT INTO learnword (word_code, module_code, displayed, checked_count, example_checked_count)
        VALUES ('W==3', 'CUSTOM', 0, 0, 0);
    INSERT INTO learncategory (module_code, category_code) VALUES ('A1', 'L1');
    INSERT INTO learncategory (module_code, category_code, known) VALUES ('CUSTOM', 'C1', 0);
    INSERT INTO learncategory_detail (module_code, category_code, word_code) VALUES ('A1', 'L1', '1');
    INSERT INTO learncategory_detail (module_code, category_code, word_code) VALUES ('CUSTOM', 'C1', 'W==3');
)"_s;

struct UpgradeCase {
    const char *name;
    std::function<QString()> change;  // SQL applied to a fresh file with the seed rows
    const char16_t *backupVersion;    // the version in the backup's name, or null for no backup
    bool indexesAsDeclared;
    std::function<void(RawSqlite &)> check;
};

void PrintTo(const UpgradeCase &c, std::ostream *os) { *os << c.name; }

void expectNeverSendMarks(RawSqlite &raw)
{
    EXPECT_EQ(raw.column(u"SELECT word_code || ':' || mod_up_id FROM learnword ORDER BY word_code"_s),
              (QStringList{u"1:-100"_s, u"2:7"_s, u"W==3:0"_s}));
    EXPECT_EQ(raw.column(u"SELECT module_code || ':' || mod_up_id FROM learncategory ORDER BY module_code"_s),
              (QStringList{u"A1:-100"_s, u"CUSTOM:0"_s}));
    EXPECT_EQ(raw.column(u"SELECT module_code || ':' || mod_up_id FROM learncategory_detail ORDER BY module_code"_s),
              (QStringList{u"A1:-100"_s, u"CUSTOM:0"_s}));
}

class SchemaUpgradeTest : public SysDataDbFixture, public ::testing::WithParamInterface<UpgradeCase> {};

TEST_P(SchemaUpgradeTest, EndsAtTheDeclaredSchemaWithEveryRow)
{
    const UpgradeCase &c = GetParam();
    const QString path = sysDataDbPath();
    AppUtil::getSysDataDb();
    const QString change = c.change();
    AppUtil::closeSysDataDb();
    RawSqlite(path).exec(kSeedRows + change);

    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    EXPECT_EQ(db.getStruVersion(), u"3.9"_s);
    expectSchemaAsDeclared(db, path, c.indexesAsDeclared);
    RawSqlite raw(path);
    EXPECT_EQ(raw.scalar(u"SELECT value FROM dbparameter WHERE name = 'STRU_VERSION'"_s), u"3.9"_s);
    EXPECT_EQ(raw.column(u"SELECT word_code FROM learnword ORDER BY word_code"_s),
              (QStringList{u"1"_s, u"2"_s, u"W==3"_s}));
    EXPECT_EQ(raw.scalar(u"SELECT count(*) FROM learncategory"_s), u"2"_s);
    EXPECT_EQ(raw.scalar(u"SELECT count(*) FROM learncategory_detail"_s), u"2"_s);
    if (c.backupVersion) {
        // The copy is the file as it was before the upgrade.
        RawSqlite backup(path + u'.' + QString::fromUtf16(c.backupVersion) + u".bak"_s);
        EXPECT_EQ(backup.scalar(u"SELECT value FROM dbparameter WHERE name = 'STRU_VERSION'"_s),
                  QString::fromUtf16(c.backupVersion));
        EXPECT_EQ(backup.scalar(u"SELECT count(*) FROM learnword WHERE obsolete = 'x' OR obsolete IS NULL"_s), u"3"_s);
    } else
        EXPECT_TRUE(QDir(QFileInfo(path).path()).entryList({u"*.bak"_s}).isEmpty());
    c.check(raw);
}

INSTANTIATE_TEST_SUITE_P(Files, SchemaUpgradeTest, ::testing::Values(
    UpgradeCase{"older version with one table missing",
                [] { return u"DROP TABLE learngame;"_s + storedVersion(u"3.8"); }, nullptr, true,
                [](RawSqlite &raw) { EXPECT_EQ(raw.scalar(u"SELECT mod_up_id FROM learnword WHERE word_code = '1'"_s), u"0"_s); }},
    UpgradeCase{"table with an extra column",
                [] { return u"ALTER TABLE learnword ADD COLUMN obsolete VARCHAR; UPDATE learnword SET obsolete = 'x';"_s
                            + storedVersion(u"3.8"); },
                u"3.8", true,
                [](RawSqlite &raw) {
                    EXPECT_EQ(raw.scalar(u"SELECT mod_up_id FROM learnword WHERE word_code = '2'"_s), u"7"_s);
                }},
    UpgradeCase{"table missing a declared column",
                [] { return u"ALTER TABLE learnword DROP COLUMN mod_dev_id;"_s + storedVersion(u"3.8"); }, nullptr, true,
                [](RawSqlite &raw) {
                    EXPECT_EQ(raw.column(u"SELECT mod_dev_id FROM learnword"_s), (QStringList{u"0"_s, u"0"_s, u"0"_s}));
                }},
    UpgradeCase{"column whose type or constraint differs",
                [] {
                    return replaceTable(u"recomm"_s, [](auto &c) { if (c.name == u"lang1") { c.type = u"varchar"_s; c.constraint.clear(); } })
                        + u"INSERT INTO recomm (id, lang1, lang2, is_quiz) VALUES (1, NULL, 'en', 'Y');"_s
                        + replaceTable(u"learncategory_detail"_s, [](auto &c) { if (c.name == u"order_num") c.constraint.clear(); })
                        + u"UPDATE learncategory_detail SET order_num = NULL;"_s + storedVersion(u"3.8");
                },
                nullptr, true,
                [](RawSqlite &raw) {
                    EXPECT_EQ(raw.scalar(u"SELECT quote(lang1) FROM recomm"_s), u"''"_s);
                    EXPECT_EQ(raw.column(u"SELECT order_num FROM learncategory_detail"_s), (QStringList{u"0"_s, u"0"_s}));
                }},
    UpgradeCase{"indexes that differ only",
                [] { return u"DROP INDEX IX_learnword_3; CREATE INDEX IX_own ON learnword(displayed);"_s + storedVersion(u"3.8"); },
                nullptr, false,
                [](RawSqlite &raw) {
                    EXPECT_EQ(raw.column(u"SELECT name FROM sqlite_master WHERE tbl_name = 'learnword' AND type = 'index' ORDER BY name"_s),
                              (QStringList{u"IX_learnword_1"_s, u"IX_learnword_2"_s, u"IX_own"_s}));
                }},
    UpgradeCase{"no settings table reads as the oldest version",
                [] { return u"DROP TABLE dbparameter;"_s; }, nullptr, true, expectNeverSendMarks},
    UpgradeCase{"version before never-send marks",
                [] { return storedVersion(u"1.5"); }, nullptr, true, expectNeverSendMarks},
    UpgradeCase{"leftover temporary copy",
                [] { return u"CREATE TABLE Temp_learnword0 (junk); INSERT INTO Temp_learnword0 VALUES (1);"
                            u"ALTER TABLE learnword ADD COLUMN obsolete VARCHAR;"_s + storedVersion(u"3.8"); },
                u"3.8", true,
                [](RawSqlite &raw) {
                    EXPECT_EQ(raw.scalar(u"SELECT count(*) FROM sqlite_master WHERE name LIKE 'Temp_%'"_s), u"0"_s);
                }}),
    [](const auto &info) { return testName(info.param.name); });

class RefusedUpgradeTest : public SysDataDbFixture {
protected:
    // A fresh file with the seed rows and the change; returns its bytes.
    QByteArray prepare(const QString &change)
    {
        AppUtil::getSysDataDb();
        AppUtil::closeSysDataDb();
        RawSqlite(sysDataDbPath()).exec(kSeedRows + change);
        return fileBytes(sysDataDbPath());
    }
    QString openingError()
    {
        try {
            AppUtil::getSysDataDb();
        } catch (const MyException &e) {
            return e.message();
        }
        return u"(opened)"_s;
    }
    bool anyBackup() const { return !QDir(QFileInfo(sysDataDbPath()).path()).entryList({u"*.bak"_s}).isEmpty(); }
};

TEST_F(RefusedUpgradeTest, AFailingRebuildRollsBackWhole)
{
    // The old file lacks the unique key and holds a duplicate, so the rebuilt index cannot be made.
    const QByteArray before = prepare(
        replaceTable(u"learnword"_s, [](auto &c) { if (c.name == u"word_code") c.type = u"varchar"_s; })
        + u"INSERT INTO learnword (word_code, module_code) VALUES ('1', 'B2');"_s + storedVersion(u"3.8"));
    const QString expected = u"No system database.\n\n"_s + sysDataDbPath()
        + u"SqliteException: UNIQUE constraint failed: learnword.word_code"_s;
    EXPECT_EQ(openingError(), expected);
    EXPECT_EQ(fileBytes(sysDataDbPath()), before);
    EXPECT_FALSE(AppUtil::isSysDataDbOpen());
    EXPECT_EQ(MyDbSQL::openedTransactions(), 0);
    EXPECT_EQ(openingError(), expected) << "a later call tries again";
}

TEST_F(RefusedUpgradeTest, TheNeverSendMarkingSucceedsOrFailsWithTheUpgrade)
{
    const QByteArray before = prepare(
        u"DROP TABLE learngame; CREATE TRIGGER no_marks BEFORE UPDATE ON learnword BEGIN SELECT RAISE(ABORT, 'no marks'); END;"_s
        + storedVersion(u"1.5"));
    EXPECT_EQ(openingError(), u"No system database.\n\n"_s + sysDataDbPath() + u"SqliteException: no marks"_s);
    EXPECT_EQ(fileBytes(sysDataDbPath()), before) << "the new table went with the failed marking";

    RawSqlite(sysDataDbPath()).exec(u"DROP TRIGGER no_marks"_s);
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    EXPECT_TRUE(db.isTableExist(u"learngame"_s));
    RawSqlite raw(sysDataDbPath());
    expectNeverSendMarks(raw);
}

TEST_F(RefusedUpgradeTest, ANewerFileIsKeptAsItIs)
{
    const QByteArray before = prepare(u"ALTER TABLE learnword ADD COLUMN future VARCHAR;"_s + storedVersion(u"10.0"));
    const QString error = openingError();
    EXPECT_TRUE(error.startsWith(u"No system database.\n\n"_s + sysDataDbPath())) << error.toStdString();
    EXPECT_TRUE(error.contains(u"newer version of the program (schema version 10.0"_s)) << error.toStdString();
    EXPECT_EQ(fileBytes(sysDataDbPath()), before);
    EXPECT_FALSE(anyBackup());
}

TEST_F(RefusedUpgradeTest, AGarbageFileIsNoDatabaseUntilItIsGone)
{
    QDir().mkpath(QFileInfo(sysDataDbPath()).path());
    QFile file(sysDataDbPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    EXPECT_EQ(openingError(), u"No system database.\n\n"_s + sysDataDbPath() + u"SqliteException: file is not a database"_s);
    EXPECT_EQ(fileBytes(sysDataDbPath()), QByteArray(4096, 'x'));

    ASSERT_TRUE(QFile::remove(sysDataDbPath()));
    EXPECT_EQ(AppUtil::getSysDataDb().getStruVersion(), u"3.9"_s);
}

} // namespace

