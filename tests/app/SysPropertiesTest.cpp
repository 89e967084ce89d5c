#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "util/MyDataStore.h"
#include "util/MyException.h"
#include "util/MyUtil.h"

#include "support/FixedEnvironment.h"
#include "support/QtPrinters.h"
#include "support/SysDataDbFixture.h"
#include "support/VirtualScheduler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

class SysPropertiesTest : public SysDataDbFixture {
protected:
    void SetUp() override
    {
        SysDataDbFixture::SetUp();
        installVirtualScheduler();
        MyUtil::setErrorLogName(tempPath(u"errorlog.txt"_qs));
    }
    static MySysDataDbSQL &db() { return AppUtil::getSysDataDb(); }
    static std::optional<QString> stored(const QString &name) { return db().getProperty(name); }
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
    static void addOwnList(const QString &code, const QString &quizFlag)
    {
        db().execSQL(u"INSERT INTO learncategory (module_code, category_code, is_quiz) VALUES ('CUSTOM', "_qs
                     + MySysDataDbSQL::quote2(code) + u", "_qs + MySysDataDbSQL::quote2(quizFlag) + u")"_qs);
    }
};

TEST_F(SysPropertiesTest, AFirstStartMakesTheFoldersAndRecordsTheInstallation)
{
    AppUtil::initSysProperties();
    for (const QString &folder : {MyDbUtil::getConfigPath(), MyDbUtil::getImagePath(), MyDbUtil::getImagePathForSync(true),
                                  MyDbUtil::getImageCachePath()})
        EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
    const QString random = stored(u"RANDOM"_qs).value_or(QString());
    EXPECT_EQ(random.size(), 7);
    EXPECT_FALSE(random.contains(u"66"_qs));
    EXPECT_EQ(stored(u"LANGUAGE"_qs), u"hu"_qs);
    EXPECT_EQ(stored(u"INSTALL_VERSION"_qs), u"10.0.0"_qs);
    EXPECT_EQ(stored(u"INSTALL_LAST_VERSION"_qs), u"10.0.0"_qs);
    EXPECT_EQ(stored(u"INSTALL_DATETIME"_qs)->size(), 19);
    EXPECT_TRUE(stored(u"INSTALL_LAST_DATETIME"_qs));
    EXPECT_EQ(AppUtil::getDaysFromFirstInstall(), 0);
    // A fresh installation has nothing to migrate.
    EXPECT_EQ(stored(u"MIGRATION_DONE_11.9.0"_qs), std::nullopt);
}

TEST_F(SysPropertiesTest, AMigrationAboveTheOwnVersionRunsOnce)
{
    AppUtil::initSysProperties();
    addOwnList(u"Q1"_qs, u"true"_qs);
    restart();
    EXPECT_EQ(count(u"SELECT count(*) FROM learncategory WHERE is_quiz='Y'"_qs), 1);
    EXPECT_EQ(stored(u"MIGRATION_DONE_11.9.0"_qs), u"Y"_qs);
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
    EXPECT_EQ(stored(u"LEARNPAIR_REPEATENWORDCOUNT"_qs), std::nullopt);
    EXPECT_EQ(stored(u"LEARN_REPEATENWORDCOUNT"_qs), u"3"_qs);
    EXPECT_EQ(count(u"SELECT count(*) FROM download_detail"_qs), 0);
    EXPECT_EQ(stored(u"INSTALL_LAST_VERSION"_qs), u"10.0.0"_qs);

    // 10.10.0 is above every gate below it by number, not by text.
    db().setDbParameter(u"INSTALL_LAST_VERSION"_qs, u"10.10.0"_qs);
    db().setDbParameter(u"LEARNPAIR_REPEATENWORDCOUNT"_qs, u"3"_qs);
    db().deleteDbParameter(u"MIGRATION_DONE_7.5.0"_qs);
    restart();
    EXPECT_EQ(stored(u"LEARNPAIR_REPEATENWORDCOUNT"_qs), u"3"_qs);
}

TEST_F(SysPropertiesTest, OwnListsWithoutACodeGoAtEveryStart)
{
    AppUtil::initSysProperties();
    addOwnList(u""_qs, u"N"_qs);
    addOwnList(u"L1"_qs, u"N"_qs);
    restart();
    EXPECT_EQ(count(u"SELECT count(*) FROM learncategory WHERE module_code='CUSTOM'"_qs), 1);
}

TEST_F(SysPropertiesTest, AFolderThatCannotBeMadeStopsTheStart)
{
    // A file where the data folder belongs: nothing can be made inside it.
    QFile blocker(MyDbUtil::getDataDirModePath());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_THROW(AppUtil::initSysProperties(), MyFileSystemError);
}

TEST_F(SysPropertiesTest, DaysFromTheFirstInstallation)
{
    AppUtil::initSysProperties();
    db().setDbParameter(u"INSTALL_DATETIME"_qs, u"not a date"_qs);
    EXPECT_EQ(AppUtil::getDaysFromFirstInstall(), 0);
    db().deleteDbParameter(u"INSTALL_DATETIME"_qs);
    EXPECT_EQ(AppUtil::getDaysFromFirstInstall(), 0);
}

} // namespace
