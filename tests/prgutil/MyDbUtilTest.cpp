#include "prgutil/MyDbUtil.h"
#include "support/FixedEnvironment.h"
#include "support/TestName.h"
#include "util/MyException.h"
#include "util/MyTask.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Windows-style candidates are relative names on this system, so each case creates the folders
// it needs, literally named, in a temporary working folder. "HOME" stands for the home folder.
struct DataFolderCase {
    const char *name;
    const char16_t *homeDrive;
    const char16_t *homePath;
    const char16_t *userProfile;
    std::optional<const char16_t *> downloads;
    QStringList existing;
    const char16_t *expectedBase;
};

QString withHome(const char16_t *text) { return QString::fromUtf16(text).replace(u"HOME"_s, QDir::homePath()); }

class DataFolderTest : public ::testing::TestWithParam<DataFolderCase> {
protected:
    void SetUp() override
    {
        m_oldCwd = QDir::currentPath();
        QDir::setCurrent(m_cwd.path());
    }
    void TearDown() override { QDir::setCurrent(m_oldCwd); }

    QTemporaryDir m_cwd;
    QString m_oldCwd;
};

TEST_P(DataFolderTest, FindsTheBaseFolder)
{
    const auto &c = GetParam();
    auto &env = installFixedEnvironment();
    env.setVariable(u"HOMEDRIVE"_s, QString::fromUtf16(c.homeDrive));
    env.setVariable(u"HOMEPATH"_s, QString::fromUtf16(c.homePath));
    env.setVariable(u"USERPROFILE"_s, QString::fromUtf16(c.userProfile));
    env.setDownloadsFolder(c.downloads ? std::optional(withHome(*c.downloads)) : std::nullopt);
    for (const QString &folder : c.existing)
        ASSERT_TRUE(QDir().mkpath(folder));

    detach(MyDbUtil::initPlatformPathsAsync());

    const QString base = withHome(c.expectedBase);
    EXPECT_EQ(MyDbUtil::getSdcardPath(), base);
    EXPECT_EQ(MyDbUtil::getUserHomePath(), base + u"/Verbalo"_s);
    EXPECT_EQ(MyDbUtil::runDirPath, base + u"/Verbalo"_s);
    EXPECT_EQ(MyDbUtil::dataDirPath, base + u"/Verbalo"_s);
}

const QString learner = u"C:\\Users\\learner"_s;

INSTANTIATE_TEST_SUITE_P(
    Rules, DataFolderTest,
    ::testing::Values(
        DataFolderCase{"drive put in front of HOMEPATH", u"C:", u"\\Users\\learner", u"", u"C:\\Users\\learner\\Downloads",
                       {learner}, u"C:\\Users\\learner"},
        DataFolderCase{"empty HOMEDRIVE gives C:", u"", u"\\Users\\learner", u"", u"x", {learner}, u"C:\\Users\\learner"},
        DataFolderCase{"drive without colon gets one", u"D", u"\\Users\\learner", u"", u"x", {u"D:\\Users\\learner"_s},
                       u"D:\\Users\\learner"},
        DataFolderCase{"HOMEPATH with a drive is kept as it is", u"D:", u"C:\\Users\\learner", u"", u"x", {learner},
                       u"C:\\Users\\learner"},
        DataFolderCase{"too short HOMEPATH falls to USERPROFILE", u"C:", u"\\", u"C:\\Users\\profile", u"x",
                       {u"C:\\"_s, u"C:\\Users\\profile"_s}, u"C:\\Users\\profile"},
        DataFolderCase{"missing HOMEPATH folder falls to USERPROFILE", u"C:", u"\\Users\\learner",
                       u"\\Users\\profile", u"x", {u"C:\\Users\\profile"_s}, u"C:\\Users\\profile"},
        DataFolderCase{"no existing folder gives the Downloads parent", u"C:", u"\\Users\\learner", u"\\Users\\p",
                       u"C:\\Users\\learner\\Downloads", {}, u"C:\\Users\\learner"},
        DataFolderCase{"on Linux the Downloads parent, that is home", u"", u"", u"", u"HOME/Downloads", {}, u"HOME"},
        DataFolderCase{"no Downloads folder gives home", u"", u"", u"", std::nullopt, {}, u"HOME"},
        DataFolderCase{"Downloads folder without separator gives home", u"", u"", u"", u"Downloads", {}, u"HOME"}),
    [](const auto &info) { return testName(info.param.name); });

} // namespace

TEST(DataFolders, FolderLayoutInsideTheDataFolder)
{
    installFixedEnvironment();
    detach(MyDbUtil::initPlatformPathsAsync());
    const QString d = QDir::homePath() + u"/Verbalo"_s;
    EXPECT_EQ(MyDbUtil::getConfigPath(), d + u"/CONFIG/"_s);
    EXPECT_EQ(MyDbUtil::getConfigPath(u"RUNDIR"_s), d + u"/CONFIG/"_s);
    EXPECT_EQ(MyDbUtil::getConfigSysDataDbPath(), d + u"/CONFIG/MySysData.db"_s);
    EXPECT_EQ(MyDbUtil::getDatabasePath(u"OTHER"_s), d + u"/databases"_s);
    EXPECT_EQ(MyDbUtil::getImagePathForSync(false), MyDbUtil::getImagePath());
    EXPECT_EQ(MyDbUtil::getImagePathForSync(true), d + u"/images/sync"_s);
    EXPECT_EQ(MyDbUtil::getImageCachePath(), d + u"/tmp/cache_images"_s);
    EXPECT_EQ(MyDbUtil::getImageFileName(u"en1"_s), d + u"/databases/en1.imgx"_s);
    EXPECT_EQ(MyDbUtil::getAudioFileName(u"en1"_s), d + u"/databases/en1.audx"_s);
}

TEST(DataFolders, OtherModesFailBeforeStartUpAndValuesStayOnceFound)
{
    auto &env = installFixedEnvironment();
    EXPECT_THROW(MyDbUtil::getDataDirModePath(u"RUNDIR"_s), MyException);
    EXPECT_THROW(MyDbUtil::getDataDirModePath(u"OTHER"_s), MyException);
    const QString first = MyDbUtil::getUserHomePath();
    env.setHomeFolder(u"/elsewhere"_s);
    EXPECT_EQ(MyDbUtil::getUserHomePath(), first);
}
