// Installing downloaded archives: what an archive may install, failures that leave the old
// module in place, and Cancel in the middle of a download.

#include "DownloadFixture.h"

#include "dialogs/MyAboutDialog.h"
#include "download/MyDownloadSite.h"
#include "download/MyDownloadStatus.h"
#include "lexora-server/LoopbackHttpServer.h"
#include "prgutil/SpecUtil.h"

#include "support/TestName.h"

using namespace Qt::StringLiterals;
using Reply = LoopbackHttpServer::Reply;

namespace {

class ModuleInstall : public DownloadFixture {
protected:
    void SetUp() override
    {
        DownloadFixture::SetUp();
        QDir().mkpath(MyDbUtil::getDatabasePath());
        // The page the download returns to.
        SpecUtil::showCustomPanel(std::make_shared<MyAboutDialog>());
        ASSERT_TRUE(waitFor([&] { return top<MyAboutDialog>() != nullptr; }));
    }
    static std::shared_ptr<MyDownloadSite> site() { return MyDownloadSite::getDownloadSiteForModuleCode(u"MIN"_s); }
    // Three word lists A1, A2, B1 by their relative addresses, fetched in that order.
    void threeLists()
    {
        QList<CatalogueRecord> records;
        for (const QString &code : {u"A1"_s, u"A2"_s, u"B1"_s}) {
            archive(code + u".zip"_s, code + u".wl"_s);
            records << record(code, u"wl"_s, u"modules/"_s + code + u".zip"_s, 1, code);
        }
        catalogue(records);
    }
    // The download page for everything the site's catalogue has that is missing, as the chooser
    // opens it.
    void download()
    {
        const auto s = site();
        awaitRefresh(s);
        const auto status = std::make_shared<MyDownloadStatus>(s);
        SpecUtil::showCustomPanel(
            std::make_shared<MyDownloadFileRefreshDialog>(s, status, [this] { ++done; }, [this] { ++cancelled; }));
    }
    void awaitRefresh(const std::shared_ptr<MyDownloadSite> &s)
    {
        bool refreshed = false;
        SpecUtil::showCustomPanel(std::make_shared<MyDownloadXMLRefreshDialog>(
            s, true, [&] { refreshed = true; }, nullptr, true));
        ASSERT_TRUE(waitFor([&] { return refreshed; }));
    }
    QByteArray bytesOf(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(ModuleInstall, AnArchiveInstallsItsModuleFilesOnlyByPlainNames)
{
    const QByteArray module = moduleFileBytes(u"A1"_s, {u"W1"_s});
    writeModuleArchive(serverPath(u"modules/A1.zip"_s), {{u"A1.wl"_s, module},
                                                          {u"readme.txt"_s, "read me"},
                                                          {u"../x.wl"_s, module},
                                                          {u"sub/"_s, {}},
                                                          {u"sub/B1.wl"_s, module}});
    catalogue({record(u"A1"_s, u"wl"_s, u"modules/A1.zip"_s, 1, u"A1"_s)});
    download();
    ASSERT_TRUE(waitFor([&] { return done + cancelled > 0; }));
    EXPECT_EQ(done, 1);
    QStringList files = QDir(MyDbUtil::getDatabasePath()).entryList(QDir::Files);
    EXPECT_EQ(files, QStringList{u"A1.wl"_s});
    EXPECT_FALSE(QFile::exists(MyDbUtil::getDataDirModePath() + u"/x.wl"_s));
    EXPECT_FALSE(QFile::exists(MyDbUtil::getDatabasePath() + u"/temp/x.wl"_s));
    EXPECT_EQ(bytesOf(databaseFile(u"A1.wl"_s)), module);
}

struct FailureCase {
    const char *name;
    Reply reply;
    int times;
};

class FirstFileFails : public ModuleInstall, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FirstFileFails, TheNextIsNotFetchedAndTheOldModuleStays)
{
    threeLists();
    const QByteArray old = moduleFileBytes(u"A1"_s, {u"OLD"_s});
    QFile oldFile(databaseFile(u"A1.wl"_s));
    ASSERT_TRUE(oldFile.open(QIODevice::WriteOnly));
    oldFile.write(old);
    oldFile.close();
    // A day older than the catalogue's module date, so A1 is to be refreshed.
    oldFile.open(QIODevice::ReadWrite);
    oldFile.setFileTime(QDateTime::currentDateTime().addDays(-10), QFileDevice::FileModificationTime);
    oldFile.close();
    MyDbUtil::openDatabases();
    server().injectFault({u"/modules/A1.zip"_s}, GetParam().reply, GetParam().times);
    download();
    ASSERT_TRUE(waitFor([&] { return done + cancelled > 0; }));
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(archiveRequests(), QStringList(GetParam().times, u"A1.zip"_s));
    EXPECT_EQ(bytesOf(databaseFile(u"A1.wl"_s)), old);
    EXPECT_FALSE(QFile::exists(databaseFile(u"A2.wl"_s)));
    ASSERT_TRUE(waitFor([&] { return !AlertDriver::openAlerts().isEmpty(); }));
    EXPECT_TRUE(AlertDriver::message(AlertDriver::top()).contains(u"(modules/A1.zip)"_s));
    ASSERT_TRUE(MyDbUtil::getWordDb(u"A1"_s)) << "the old module is open again";
    scheduler.advance(2000);
    EXPECT_EQ(cancelled, 1) << "the cancel action runs once";
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FirstFileFails,
    ::testing::Values(FailureCase{"three dropped connections", Reply::drop(), 3},
                      FailureCase{"an html page in place of the archive",
                                  Reply::ok("<html><body>Not found</body></html>"), 1}),
    [](const auto &info) { return testName(info.param.name); });

TEST_F(ModuleInstall, CancelDuringTheSecondOfThreeRunsOnlyTheCancelActionAndKeepsThePageBelow)
{
    threeLists();
    server().injectFault({u"/modules/A2.zip"_s}, Reply::silent(), 1);
    download();
    ASSERT_TRUE(waitFor([&] { return archiveRequests().size() == 2; }));
    const auto page = top<MyDownloadFileRefreshDialog>();
    ASSERT_TRUE(page);
    EXPECT_EQ(*page->downloadProgressBarTextView.text, u"2/3"_s);
    tap(button(MyUtil::fordit2(u"Cancel"_s)));
    ASSERT_TRUE(waitFor([&] { return cancelled > 0; }));
    EXPECT_EQ(pageCount(), 2u) << "the page below the download stays";
    // The silent fetch times out, is sent again and ends; nothing more is fetched or run.
    scheduler.advance(61'000);
    ASSERT_TRUE(waitFor([&] { return archiveRequests().size() == 3; }));
    settle();
    EXPECT_EQ(archiveRequests(), (QStringList{u"A1.zip"_s, u"A2.zip"_s, u"A2.zip"_s}));
    EXPECT_EQ(done, 0);
    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(QFile::exists(databaseFile(u"A1.wl"_s))) << "a file installed before Cancel stays";
    EXPECT_FALSE(QFile::exists(databaseFile(u"A2.wl"_s)));
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty());
}

TEST_F(ModuleInstall, ACancelledFetchThatFailsLaterShowsNoBox)
{
    threeLists();
    server().injectFault({u"/modules/A2.zip"_s}, Reply::silent(), 1);
    download();
    ASSERT_TRUE(waitFor([&] { return archiveRequests().size() == 2; }));
    tap(button(MyUtil::fordit2(u"Cancel"_s)));
    ASSERT_TRUE(waitFor([&] { return cancelled > 0; }));
    // The silent fetch times out and its tries fail: the learner cancelled it, so nobody is told.
    server().injectFault({u"/modules/A2.zip"_s}, Reply::drop());
    scheduler.advance(61'000);
    ASSERT_TRUE(waitFor([&] { return archiveRequests().size() >= 4; }));
    settle();
    scheduler.advance(1'000);
    settle();
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty());
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(done, 0);
}

} // namespace
