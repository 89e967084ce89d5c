// The stand-in's module archives: a folder of archives serves as a catalogue of its own, only the
// folder's files are served, and the download addresses the task fetches and counts.

#include "download/MyDownloadSite.h"
#include "download/MyDownloadStatus.h"
#include "download/MyDownloadTask.h"
#include "lexora-server/StandInServer.h"
#include "prgutil/MyDbUtil.h"
#include "prgutil/MyHomePageUtil.h"
#include "util/MyUtil.h"

#include "support/AwaitTask.h"
#include "support/ModuleArchiveFixture.h"
#include "support/StandInFixture.h"
#include "support/TestName.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class ArchiveFolder : public StandInFixture {
protected:
    void SetUp() override
    {
        StandInFixture::SetUp();
        ASSERT_TRUE(QDir().mkpath(serverPath(u"modules"_s)));
        ASSERT_TRUE(QDir().mkpath(MyDbUtil::getDatabasePath()));
    }
    void TearDown() override
    {
        MyDownloadSite::forgetSites();
        StandInFixture::TearDown();
    }
};

TEST_F(ArchiveFolder, WithoutACatalogueTheArchivesMakeOne)
{
    writeModuleArchive(serverPath(u"modules/A1.zip"_s), {{u"readme.txt"_s, "x"}, {u"A1.wl"_s, moduleFileBytes(u"A1"_s, {u"W1"_s})}});
    writeModuleArchive(serverPath(u"modules/A1_AUDIO.zip"_s), {{u"A1_AUDIO.audx"_s, QByteArray(3 << 20, 'a')}});
    QFile notAnArchive(serverPath(u"modules/notes.txt"_s));
    ASSERT_TRUE(notAnArchive.open(QIODevice::WriteOnly));
    notAnArchive.write("no archive");
    notAnArchive.close();

    const auto site = MyDownloadSite::getDownloadSiteForModuleCode(u"A1"_s);
    ASSERT_TRUE(awaitTask(site->downloadModuleXML(true)).done);
    QStringList records;
    for (const auto &m : site->downloadedModuleV)
        records << m->moduleCode + u' ' + m->title + u' ' + m->type + u' ' + m->downloadUrl.value_or(u"-"_s) + u' ' +
                       m->groupCode.value_or(u"-"_s) + (m->moduleDate ? u" dated"_s : u" undated"_s);
    EXPECT_EQ(records, (QStringList{u"A1 A1 wl modules/A1.zip A1 dated"_s,
                                    u"A1_AUDIO A1_AUDIO audx modules/A1_AUDIO.zip A1 dated"_s}));
    const MyDownloadStatus status(site);
    EXPECT_GT(status.needToDownloadSize(u"A1"_s), 0.0) << "the pack counts under its word list";
}

TEST_F(ArchiveFolder, OnlyTheFolderFilesAreServed)
{
    writeModuleArchive(serverPath(u"modules/A1.zip"_s), {{u"A1.wl"_s, "bytes"}});
    const QString base = server().siteUrl();
    const auto body = awaitTask(MyUtil::getHttpUrlFile(base + u"/modules/A1.zip"_s));
    ASSERT_TRUE(body.value);
    QFile archive(serverPath(u"modules/A1.zip"_s));
    ASSERT_TRUE(archive.open(QIODevice::ReadOnly));
    EXPECT_EQ(*body.value, archive.readAll());
    for (const QString &path : {u"/modules/B1.zip"_s, u"/modules/..%2Flexora-server.sqlite"_s, u"/modules/"_s}) {
        const auto refused = awaitTask(MyUtil::getHttpUrlFile(base + path));
        ASSERT_TRUE(refused.value) << path.toStdString();
        EXPECT_FALSE(refused.value->startsWith("PK")) << path.toStdString();
        EXPECT_FALSE(refused.value->contains("SQLite")) << path.toStdString();
    }
}

struct AddressCase {
    const char *name;
    const char *downloadUrl;
    const char *fetched;  // "SITE" stands for the web site's address
    const char *counted;
};

class DownloadAddress : public StandInFixture, public ::testing::WithParamInterface<AddressCase> {};

TEST_P(DownloadAddress, IsFetchedAndCountedAsItsSchemeSays)
{
    const QString site = MyHomePageUtil::getMyRegHomePage();
    const AddressCase &c = GetParam();
    EXPECT_EQ(MyDownloadTask::archiveUrl(QString::fromLatin1(c.downloadUrl)),
              QString::fromLatin1(c.fetched).replace(u"SITE"_s, site));
    EXPECT_EQ(MyDownloadTask::countedFileName(QString::fromLatin1(c.downloadUrl)), QString::fromLatin1(c.counted));
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, DownloadAddress,
    ::testing::Values(
        AddressCase{"relative", "modules/A1.zip", "SITE/modules/A1.zip", "A1.zip"},
        AddressCase{"relative without a folder", "A1.zip", "SITE/A1.zip", "A1.zip"},
        AddressCase{"http", "http://files.example/m/A1.zip", "http://files.example/m/A1.zip",
                    "http://files.example/m/A1.zip"},
        AddressCase{"https", "https://files.example/m/A1.zip", "https://files.example/m/A1.zip",
                    "https://files.example/m/A1.zip"},
        AddressCase{"scheme in capitals", "HTTPS://files.example/A1.zip", "HTTPS://files.example/A1.zip",
                    "HTTPS://files.example/A1.zip"},
        AddressCase{"http inside a relative address", "mirror/http://x/A1.zip", "SITE/mirror/http://x/A1.zip",
                    "A1.zip"}),
    [](const auto &info) { return testName(info.param.name); });

} // namespace
