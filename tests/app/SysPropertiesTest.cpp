#include "account/MyRegWeb.h"
#include "db/MySysDataDbSQL.h"
#include "platform/BCryptHasher.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "util/MyDataStore.h"
#include "util/MyException.h"
#include "util/MyUtil.h"

#include "support/FixedEnvironment.h"
#include "support/QtPrinters.h"
#include "support/SettableClock.h"
#include "support/SysDataDbFixture.h"
#include "support/TestName.h"
#include "support/VirtualScheduler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Public helpers: the seeds and checks of the gate table use them.
class SysPropertiesTest : public SysDataDbFixture {
public:
    using SysDataDbFixture::storedProperty;

    void SetUp() override
    {
        SysDataDbFixture::SetUp();
        MyDbUtil::resetRegistry();
        installVirtualScheduler();
        MyUtil::setErrorLogName(tempPath(u"errorlog.txt"_qs));
    }
    static MySysDataDbSQL &db() { return AppUtil::getSysDataDb(); }
    // Starts the program again over the same files.
    static void restart()
    {
        AppUtil::closeSysDataDb();
        AppUtil::initSysProperties();
    }
    static int64_t count(const QString &sql)
    {
        return db().query(sql, {1})->getLongValueAt2(0, 0).value_or(-1);
    }
    static void addOwnList(const QString &code, const QString &quizFlag, const QString &name = u"L"_qs,
                           const QString &modified = u"2024-01-01 10:00:00"_qs)
    {
        db().execSQL(u"INSERT INTO learncategory (module_code, category_code, is_quiz, name, modify_date) VALUES "
                     u"('CUSTOM', "_qs
                     + MySysDataDbSQL::quote2(code) + u", "_qs + MySysDataDbSQL::quote2(quizFlag) + u", "_qs
                     + MySysDataDbSQL::quote2(name) + u", "_qs + MySysDataDbSQL::quote2(modified) + u")"_qs);
    }
    // An own word with a learning row, held by an entry without a list code.
    static void addListlessWord(const QString &word, int64_t orderNum)
    {
        db().setLearnWord(word, Date());
        db().execSQL(u"INSERT INTO learncategory_detail (module_code, category_code, word_code, order_num, "
                     u"subcategory_code) VALUES ('CUSTOM', '', "_qs
                     + MySysDataDbSQL::quote2(word) + u", "_qs + QString::number(orderNum) + u", 'S')"_qs);
    }
    // A database last started by an older version.
    static void lastStartedBy(const QString &version)
    {
        db().setDbParameter(u"INSTALL_LAST_VERSION"_qs, version);
    }
    // The entries of an own list ("" for those without a list code) as word:order:sub-category.
    static QStringList entriesOf(const QString &list)
    {
        QStringList out;
        const auto rows = db().query(u"SELECT word_code || ':' || order_num || ':' || ifnull(subcategory_code, '') "
                                     u"FROM learncategory_detail WHERE module_code='CUSTOM' and "
                                     u"ifnull(category_code, '')="_qs
                                         + MySysDataDbSQL::quote2(list) + u" ORDER BY word_code"_qs,
                                     {3});
        for (int64_t row = 0; row < rows->getRowCount(); ++row)
            out.append(*rows->getStringValueAt2(row, 0));
        return out;
    }
};

TEST_F(SysPropertiesTest, AFirstStartMakesTheFoldersAndRecordsTheInstallation)
{
    AppUtil::initSysProperties();
    for (const QString &folder : {MyDbUtil::getConfigPath(), MyDbUtil::getImagePath(), MyDbUtil::getImagePathForSync(true),
                                  MyDbUtil::getImageCachePath()})
        EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
    EXPECT_TRUE(storedProperty(u"RANDOM"_qs)) << "the machine's identity is made at the first start";
    EXPECT_EQ(storedProperty(u"LANGUAGE"_qs), u"hu"_qs);
    EXPECT_EQ(storedProperty(u"INSTALL_VERSION"_qs), u"10.0.0"_qs);
    EXPECT_EQ(storedProperty(u"INSTALL_LAST_VERSION"_qs), u"10.0.0"_qs);
    EXPECT_EQ(storedProperty(u"INSTALL_DATETIME"_qs)->size(), 19);
    EXPECT_TRUE(storedProperty(u"INSTALL_LAST_DATETIME"_qs));
    EXPECT_EQ(AppUtil::getDaysFromFirstInstall(), 0);
    // A fresh installation has nothing to migrate.
    EXPECT_EQ(storedProperty(u"MIGRATION_DONE_11.9.0"_qs), std::nullopt);
}

TEST_F(SysPropertiesTest, TheInstallRecordsAreWrittenTogetherOrNotAtAll)
{
    AppUtil::getSysDataDb();
    db().execSQL(u"CREATE TRIGGER refuse BEFORE INSERT ON dbparameter WHEN NEW.name='INSTALL_VERSION' "
                 u"BEGIN SELECT RAISE(ABORT, 'refused'); END"_qs);
    AppUtil::initSysProperties();
    EXPECT_EQ(storedProperty(u"INSTALL_DATETIME"_qs), std::nullopt);
    EXPECT_EQ(storedProperty(u"INSTALL_VERSION"_qs), std::nullopt);
    db().execSQL(u"DROP TRIGGER refuse"_qs);
    restart();
    EXPECT_TRUE(storedProperty(u"INSTALL_DATETIME"_qs));
    EXPECT_EQ(storedProperty(u"INSTALL_VERSION"_qs), u"10.0.0"_qs);
}

TEST_F(SysPropertiesTest, AStartCompletesAHalfWrittenInstallRecord)
{
    AppUtil::initSysProperties();
    const std::optional<QString> installed = storedProperty(u"INSTALL_DATETIME"_qs);
    db().deleteDbParameter(u"INSTALL_VERSION"_qs);
    restart();
    EXPECT_EQ(storedProperty(u"INSTALL_VERSION"_qs), u"10.0.0"_qs);
    EXPECT_EQ(storedProperty(u"INSTALL_DATETIME"_qs), installed);
    db().deleteDbParameter(u"INSTALL_DATETIME"_qs);
    restart();
    EXPECT_EQ(storedProperty(u"INSTALL_DATETIME"_qs)->size(), 19);
}

TEST_F(SysPropertiesTest, AMigrationAboveTheOwnVersionRunsOnce)
{
    AppUtil::initSysProperties();
    addOwnList(u"Q1"_qs, u"true"_qs);
    restart();
    EXPECT_EQ(count(u"SELECT count(*) FROM learncategory WHERE is_quiz='Y'"_qs), 1);
    EXPECT_EQ(storedProperty(u"MIGRATION_DONE_11.9.0"_qs), u"Y"_qs);
    addOwnList(u"Q2"_qs, u"true"_qs);
    restart();
    EXPECT_EQ(count(u"SELECT count(*) FROM learncategory WHERE is_quiz='true'"_qs), 1);
}

TEST_F(SysPropertiesTest, OlderVersionsRunTheirGatesAndRecordTheNewVersion)
{
    AppUtil::initSysProperties();
    db().setDbParameter(u"INSTALL_LAST_VERSION"_qs, u"6.5.0"_qs);
    db().setDbParameter(u"LEARNPAIR_REPEATENWORDCOUNT"_qs, u"3"_qs);
    db().setDbParameter(u"LEARN_REPEATENWORDCOUNT"_qs, u"3"_qs);
    db().execSQL(u"INSERT INTO download_detail (id, module_code, module_date) VALUES (1, 'A1', '2040-01-01')"_qs);
    restart();
    EXPECT_EQ(storedProperty(u"LEARNPAIR_REPEATENWORDCOUNT"_qs), std::nullopt);
    EXPECT_EQ(storedProperty(u"LEARN_REPEATENWORDCOUNT"_qs), u"3"_qs);
    EXPECT_EQ(count(u"SELECT count(*) FROM download_detail"_qs), 0);
    EXPECT_EQ(storedProperty(u"INSTALL_LAST_VERSION"_qs), u"10.0.0"_qs);

    // 10.10.0 is above every gate below it by number, not by text.
    db().setDbParameter(u"INSTALL_LAST_VERSION"_qs, u"10.10.0"_qs);
    db().setDbParameter(u"LEARNPAIR_REPEATENWORDCOUNT"_qs, u"3"_qs);
    db().deleteDbParameter(u"MIGRATION_DONE_7.5.0"_qs);
    restart();
    EXPECT_EQ(storedProperty(u"LEARNPAIR_REPEATENWORDCOUNT"_qs), u"3"_qs);
}

TEST_F(SysPropertiesTest, OwnListsWithoutACodeGoAtEveryStart)
{
    AppUtil::initSysProperties();
    addOwnList(u""_qs, u"N"_qs);
    addOwnList(u"L1"_qs, u"N"_qs);
    restart();
    EXPECT_EQ(count(u"SELECT count(*) FROM learncategory WHERE module_code='CUSTOM'"_qs), 1);
}

TEST_F(SysPropertiesTest, TheOldPasswordBecomesAHashAndIsDeleted)
{
    AppUtil::initSysProperties();
    lastStartedBy(u"9.7.3"_qs);
    db().setDbParameter(u"USERPW"_qs, MyRegWeb::getEncryptedEmailPassword(u"s3cret"_qs));
    restart();
    const QString hash = storedProperty(u"USERPWBC"_qs).value_or(QString());
    EXPECT_TRUE(hash.startsWith(u"$2b$10$"_qs)) << hash.toStdString();
    EXPECT_TRUE(BCryptHasher::matches(u"s3cret"_qs, hash));
    EXPECT_EQ(storedProperty(u"USERPW"_qs), std::nullopt);
    EXPECT_EQ(storedProperty(u"INSTALL_LAST_VERSION"_qs), u"10.0.0"_qs);
}

TEST_F(SysPropertiesTest, AStoredHashIsKeptAndTheOldFormStillGoes)
{
    AppUtil::initSysProperties();
    lastStartedBy(u"9.0.0"_qs);
    db().setDbParameter(u"USERPWBC"_qs, u"$2b$10$kept"_qs);
    db().setDbParameter(u"USERPW"_qs, MyRegWeb::getEncryptedEmailPassword(u"other"_qs));
    restart();
    EXPECT_EQ(storedProperty(u"USERPWBC"_qs), u"$2b$10$kept"_qs);
    EXPECT_EQ(storedProperty(u"USERPW"_qs), std::nullopt);
}

TEST_F(SysPropertiesTest, WordsWithoutAListMoveOnceIntoTheTargetList)
{
    AppUtil::initSysProperties();
    addOwnList(u"OLD"_qs, u"N"_qs, u"Old"_qs, u"2024-01-01 10:00:00"_qs);
    addOwnList(u"NEW"_qs, u"N"_qs, u"New"_qs, u"2024-03-01 10:00:00"_qs);
    addListlessWord(u"W==1"_qs, 4);
    addListlessWord(u"W==2"_qs, 7);
    lastStartedBy(u"11.0.0"_qs);
    restart();
    // Without a search target the own list changed last takes them.
    EXPECT_EQ(entriesOf(u"NEW"_qs), (QStringList{u"W==1:4:S"_qs, u"W==2:7:S"_qs}));
    EXPECT_TRUE(entriesOf(u""_qs).isEmpty());
    EXPECT_EQ(count(u"SELECT count(*) FROM sync_deleted"_qs), 2);

    // A migration runs once: a word left without a list later is not moved.
    addListlessWord(u"W==3"_qs, 1);
    restart();
    EXPECT_EQ(entriesOf(u"NEW"_qs).size(), 2);
}

TEST_F(SysPropertiesTest, TheMoveOfWordsIsOneTransaction)
{
    AppUtil::initSysProperties();
    db().setDbParameter(u"LAST_SEARCH_CATEGORY_TO_ADD"_qs, u"T"_qs);
    addOwnList(u"T"_qs, u"N"_qs);
    addListlessWord(u"W==1"_qs, 1);
    addListlessWord(u"W==2"_qs, 2);
    // The second word cannot be written into the target list.
    db().execSQL(u"CREATE TRIGGER refuse BEFORE INSERT ON learncategory_detail WHEN NEW.word_code='W==2' "
                 u"BEGIN SELECT RAISE(ABORT, 'refused'); END"_qs);
    lastStartedBy(u"11.0.0"_qs);
    restart();
    EXPECT_EQ(entriesOf(u""_qs), (QStringList{u"W==1:1:S"_qs, u"W==2:2:S"_qs}));
    EXPECT_TRUE(entriesOf(u"T"_qs).isEmpty());
    EXPECT_EQ(count(u"SELECT count(*) FROM sync_deleted"_qs), 0);
    // The block stopped: the version is not recorded, so the next start tries again.
    EXPECT_EQ(storedProperty(u"MIGRATION_DONE_11.2.0"_qs), std::nullopt);
    EXPECT_EQ(storedProperty(u"INSTALL_LAST_VERSION"_qs), u"11.0.0"_qs);
}

TEST_F(SysPropertiesTest, UnnamedEmptyOwnListsGoOnlyWhenComingFromOldVersions)
{
    AppUtil::initSysProperties();
    addOwnList(u"EMPTY"_qs, u"N"_qs, u""_qs);
    addOwnList(u"NAMED"_qs, u"N"_qs, u"Named"_qs);
    addOwnList(u"HOLDS"_qs, u"N"_qs, u""_qs);
    db().setLearnWord(u"W==1"_qs, Date());
    db().setLearnCategoryDetail(u"CUSTOM"_qs, u"HOLDS"_qs, u"W==1"_qs, 1, std::nullopt, 0, 0);
    restart();
    EXPECT_EQ(count(u"SELECT count(*) FROM learncategory WHERE module_code='CUSTOM'"_qs), 3);
    lastStartedBy(u"8.5.0"_qs);
    restart();
    EXPECT_EQ(count(u"SELECT count(*) FROM learncategory WHERE module_code='CUSTOM'"_qs), 2);
    EXPECT_EQ(count(u"SELECT count(*) FROM sync_deleted WHERE table_unique_code LIKE '%EMPTY%'"_qs), 1);
}

// The recalculation inside a migration passes its failure on; the migration reports it and goes on.
TEST_F(SysPropertiesTest, AFailingRecountInAMigrationIsReportedAndTheMigrationGoesOn)
{
    AppUtil::initSysProperties();
    addOwnList(u"EMPTY"_qs, u"N"_qs, u""_qs);
    addOwnList(u"HOLDS"_qs, u"N"_qs, u"Holds"_qs);
    db().setLearnWord(u"W==1"_qs, Date());
    db().setLearnCategoryDetail(u"CUSTOM"_qs, u"HOLDS"_qs, u"W==1"_qs, 1, std::nullopt, 0, 0);
    for (const char16_t *change : {u"INSERT", u"UPDATE"})
        db().execSQL(u"CREATE TRIGGER refuse_"_qs + QString::fromUtf16(change) + u" BEFORE "_qs
                     + QString::fromUtf16(change)
                     + u" ON learncategory WHEN NEW.category_code='HOLDS' BEGIN SELECT RAISE(ABORT, 'refused'); END"_qs);
    lastStartedBy(u"8.5.0"_qs);
    restart();
    EXPECT_EQ(count(u"SELECT count(*) FROM learncategory WHERE category_code='EMPTY'"_qs), 0);
    EXPECT_EQ(storedProperty(u"MIGRATION_DONE_8.6.0"_qs), u"Y"_qs);
    QFile log(tempPath(u"errorlog.txt"_qs));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("refused"));
}

TEST_F(SysPropertiesTest, EveryStartRecountsTheOwnLists)
{
    AppUtil::initSysProperties();
    addOwnList(u"L1"_qs, u"N"_qs);
    db().setLearnWord(u"W==1"_qs, Date());
    db().setLearnCategoryDetail(u"CUSTOM"_qs, u"L1"_qs, u"W==1"_qs, 1, std::nullopt, 0, 0);
    db().execSQL(u"UPDATE learnword SET known_datetime='2024-01-01 10:00:00'"_qs);
    db().execSQL(u"UPDATE learncategory SET known=9, word_count=9"_qs);
    restart();
    EXPECT_EQ(count(u"SELECT known * 10 + word_count FROM learncategory WHERE category_code='L1'"_qs), 11);
}

TEST_F(SysPropertiesTest, RecordingTheNewVersionGivesShownWordsTheirTime)
{
    AppUtil::initSysProperties();
    db().setLearnWord(u"W==1"_qs, Date());
    db().execSQL(u"UPDATE learnword SET displayed=2, displayed_datetime=NULL"_qs);
    lastStartedBy(u"9.9.0"_qs);
    restart();
    EXPECT_EQ(count(u"SELECT count(*) FROM learnword WHERE displayed_datetime IS NULL"_qs), 0);
}

TEST_F(SysPropertiesTest, AFolderThatCannotBeMadeStopsTheStart)
{
    // A file where the data folder belongs: nothing can be made inside it.
    QFile blocker(MyDbUtil::getDataDirModePath());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_THROW(AppUtil::initSysProperties(), MyFileSystemError);
}

struct DayCountCase {
    const char *name;
    const char16_t *installed;  // as stored
    Date now;
    int64_t days;
};

class DaysFromTheFirstInstallation : public SysPropertiesTest, public ::testing::WithParamInterface<DayCountCase> {};

TEST_P(DaysFromTheFirstInstallation, CountWholeDaysUpToNow)
{
    const DayCountCase &c = GetParam();
    SettableClock &clock = installSettableClock();
    AppUtil::initSysProperties();
    db().setDbParameter(u"INSTALL_DATETIME"_qs, QString::fromUtf16(c.installed));
    clock.setMicroseconds(c.now.microsecondsSinceEpoch());
    EXPECT_EQ(AppUtil::getDaysFromFirstInstall(), c.days);
}

INSTANTIATE_TEST_SUITE_P(
    Installed, DaysFromTheFirstInstallation,
    ::testing::Values(
        DayCountCase{"the same day", u"2024-01-01 10:00:00", Date::fromDateAndTime(2024, 1, 1, 23, 0), 0},
        DayCountCase{"a second short of a day", u"2024-01-01 10:00:00",
                     Date::fromDateAndTime(2024, 1, 2, 9, 59, 59), 0},
        DayCountCase{"a whole day", u"2024-01-01 10:00:00", Date::fromDateAndTime(2024, 1, 2, 10, 0), 1},
        DayCountCase{"a month later", u"2024-01-01 10:00:00", Date::fromDateAndTime(2024, 1, 31, 12, 0), 30},
        DayCountCase{"a stored day without a time", u"2024-01-01", Date::fromDateAndTime(2024, 1, 11), 10},
        DayCountCase{"not a date", u"not a date", Date::fromDateAndTime(2024, 1, 11), 0}),
    [](const auto &info) { return testName(info.param.name); });

TEST_F(SysPropertiesTest, WithoutAnInstallationDateNoDaysHavePassed)
{
    AppUtil::initSysProperties();
    db().deleteDbParameter(u"INSTALL_DATETIME"_qs);
    EXPECT_EQ(AppUtil::getDaysFromFirstInstall(), 0);
}

// Each migration runs when the database was last started by a version below its gate or at it,
// and not by one just above.
struct GateCase {
    const char *name;
    const char16_t *gate;
    const char16_t *below;
    const char16_t *above;
    void (*seed)();
    bool (*ran)();  // whether the migration's change is there; none: only its mark shows it
};

class MigrationGates : public SysPropertiesTest, public ::testing::WithParamInterface<GateCase> {};
using Fixture = SysPropertiesTest;  // the helpers the table uses

TEST_P(MigrationGates, RunFromVersionsUpToTheirGate)
{
    const GateCase &c = GetParam();
    const QString mark = u"MIGRATION_DONE_"_qs + QString::fromUtf16(c.gate);
    AppUtil::initSysProperties();
    for (const auto &[version, runs] : {std::pair{c.below, true}, std::pair{c.gate, true}, std::pair{c.above, false}}) {
        const QString last = QString::fromUtf16(version);
        db().deleteDbParameter(mark);
        c.seed();
        lastStartedBy(last);
        restart();
        if (c.ran) {
            EXPECT_EQ(c.ran(), runs) << "last started by " << last.toStdString();
        }
        EXPECT_EQ(storedProperty(mark).has_value(), runs) << "last started by " << last.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Versions, MigrationGates,
    ::testing::Values(
        GateCase{"module dates out of range go", u"6.6.0", u"6.5.9", u"6.6.1",
                 [] {
                     Fixture::db().execSQL(u"INSERT OR REPLACE INTO download_detail (id, module_code, module_date) "
                                           u"VALUES (1, 'A1', '2040-01-01')"_qs);
                 },
                 [] { return Fixture::count(u"SELECT count(*) FROM download_detail"_qs) == 0; }},
        GateCase{"old repeat counts go", u"7.5.0", u"7.4.9", u"7.5.1",
                 [] { Fixture::db().setDbParameter(u"LEARNPAIR_REPEATENWORDCOUNT"_qs, u"3"_qs); },
                 [] { return !Fixture::storedProperty(u"LEARNPAIR_REPEATENWORDCOUNT"_qs); }},
        // Its recount shows only on the lists of installed modules; every start recounts own lists.
        GateCase{"every list is recounted", u"8.0.0", u"7.9.9", u"8.0.1", [] {}, nullptr},
        GateCase{"unnamed empty own lists go", u"8.6.0", u"8.5.9", u"8.6.1",
                 [] { Fixture::addOwnList(u"EMPTY"_qs, u"N"_qs, u""_qs); },
                 [] {
                     return Fixture::count(u"SELECT count(*) FROM learncategory WHERE category_code='EMPTY'"_qs) == 0;
                 }},
        GateCase{"the stored password becomes a hash", u"9.8.0", u"9.7.9", u"9.8.1",
                 [] { Fixture::db().setDbParameter(u"USERPW"_qs, MyRegWeb::getEncryptedEmailPassword(u"s3cret"_qs)); },
                 [] { return !Fixture::storedProperty(u"USERPW"_qs); }},
        GateCase{"words without a list move", u"11.2.0", u"11.1.9", u"11.2.1",
                 [] {
                     Fixture::db().execSQL(u"DELETE FROM learncategory_detail"_qs);
                     Fixture::db().execSQL(u"DELETE FROM learncategory"_qs);
                     Fixture::addOwnList(u"T"_qs, u"N"_qs);
                     Fixture::db().setDbParameter(u"LAST_SEARCH_CATEGORY_TO_ADD"_qs, u"T"_qs);
                     Fixture::addListlessWord(u"W==1"_qs, 1);
                 },
                 [] { return Fixture::entriesOf(u"T"_qs).size() == 1; }},
        GateCase{"quiz flags of true become Y", u"11.9.0", u"11.8.9", u"11.9.1",
                 [] {
                     Fixture::db().execSQL(u"DELETE FROM learncategory"_qs);
                     Fixture::addOwnList(u"Q1"_qs, u"true"_qs);
                 },
                 [] { return Fixture::count(u"SELECT count(*) FROM learncategory WHERE is_quiz='Y'"_qs) == 1; }}),
    [](const auto &info) { return testName(info.param.name); });

} // namespace
