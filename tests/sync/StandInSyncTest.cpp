// The stand-in server's side of the synchronisation, as installations of the program meet it:
// passes of a set size, the restore and the deletion of the server's copy, the server's two
// requests, the account check, and the pictures it keeps and serves.

#include "StandInSyncFixture.h"

#include "db/MySysDataDbSQL.h"
#include "lexora-server/StandInServer.h"
#include "lexora-server/StandInState.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "prgutil/MyHomePageUtil.h"
#include "sync/MySyncUploadAndEnd.h"
#include "sync/MySyncTables.h"
#include "util/MyUtil.h"

#include "support/AwaitTask.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class StandInSync : public StandInSyncFixture {
protected:
    // Installation 0 signed in with n own lists, synchronised.
    void firstDeviceWithLists(int n)
    {
        use(0);
        signIn(true);
        for (int i = 1; i <= n; ++i)
            sql(u"INSERT INTO learncategory (module_code, category_code, name) VALUES ('CUSTOM', 'L%1', 'List %1')"_s.arg(i));
        synchronise();
    }
    // Installation 1 signed in, its first synchronisation allowed.
    void secondDevice()
    {
        use(1);
        signIn(false);
        AppUtil::getSysDataDb().setDbParameter(u"SYNC_ASK_FOR_DELETE"_s, u"NOT_ASK"_s);
    }
    int64_t serverRows()
    {
        return server->state().rows(u"SELECT COUNT(*) FROM sync_row WHERE email = ?"_s, {email})[0][0]->toLongLong();
    }
};

TEST_F(StandInSync, AnotherDeviceGetsTheRowsInPassesOfTheSetSize)
{
    firstDeviceWithLists(5);
    EXPECT_EQ(serverRows(), 5);
    server->state().exec(u"INSERT INTO sync_setting (name, value) VALUES ('pass_size', '2')"_s);
    secondDevice();
    const size_t mark = requestCount();
    synchronise();
    EXPECT_EQ(operationsSince(mark).count(u"DOWNLOAD"_s), 3);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM learncategory WHERE module_code='CUSTOM'"_s), 5);
    const auto downloads = server->recorded({{u"/index.php"_s, u"prgsync"_s, u"DOWNLOAD"_s}});
    EXPECT_EQ(downloads.back().value(u"last_table_unique_code"_s), u"CUSTOM|L4"_s);
    EXPECT_EQ(AppUtil::getSysDataDb().getProperty(u"DEV_UP_ID"_s), QString::number(serverUpId()));

    // The first device gets nothing back of what it sent itself.
    use(0);
    synchronise();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM learncategory WHERE module_code='CUSTOM'"_s), 5);
    EXPECT_EQ(server->state().rows(u"SELECT COUNT(DISTINCT dev_id) FROM sync_device"_s)[0][0], u"2"_s);
}

TEST_F(StandInSync, ARestoreTakesBackEverythingItSentAndSendsNothing)
{
    firstDeviceWithLists(2);
    const QStringList sent = ownData();
    MySyncTables().deleteLocalData();
    AppUtil::getSysDataDb().setDbParameter(u"DEV_UP_ID"_s, u"-2"_s);
    const size_t mark = requestCount();
    synchronise();
    EXPECT_FALSE(operationsSince(mark).contains(u"UPLOAD"_s));
    EXPECT_EQ(ownData(), sent);
}

TEST_F(StandInSync, DeletingTheServersCopyLeavesNothingThereAndSendsNothingBack)
{
    firstDeviceWithLists(2);
    AppUtil::getSysDataDb().setDbParameter(u"DEV_UP_ID"_s, u"-3"_s);
    const size_t mark = requestCount();
    synchronise();
    EXPECT_EQ(serverRows(), 0);
    EXPECT_FALSE(operationsSince(mark).contains(u"UPLOAD"_s));
    EXPECT_EQ(AppUtil::getSysDataDb().getProperty(u"DEV_UP_ID"_s), QString::number(serverUpId()));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM learncategory"_s), 2) << "the local rows stay";
}

TEST_F(StandInSync, TheServerAsksForAFullUploadOrToAskBeforeDeleting)
{
    firstDeviceWithLists(1);
    server->state().exec(u"INSERT INTO sync_ask (email, what) VALUES (?, 'full_upload')"_s, {email});
    size_t mark = requestCount();
    synchronise();
    EXPECT_EQ(operationsSince(mark), (QStringList{u"CONNECT"_s, u"CONNECT"_s, u"UPLOAD"_s, u"DOWNLOAD"_s,
                                                  u"/sync/searchinit.php"_s}));

    server->state().exec(u"INSERT INTO sync_ask (email, what) VALUES (?, 'ask_for_delete')"_s, {email});
    mark = requestCount();
    synchronise();
    EXPECT_EQ(askPages, 1);
    EXPECT_EQ(operationsSince(mark), QStringList{u"CONNECT"_s});
}

TEST_F(StandInSync, AHashTheAccountNeverKeptIsAnIncorrectPassword)
{
    firstDeviceWithLists(0);
    AppUtil::getSysDataDb().setDbParameter(u"USERPWBC"_s, u"$2b$10$abcdefghijklmnopqrstuuO0123456789abcdefghijklmnopqrstu"_s);
    synchronise();
    EXPECT_EQ(loginPages, 1);
}

TEST_F(StandInSync, PicturesAboveOneMegabyteAreKeptAndServedByPlainNamesOnly)
{
    use(0);
    QByteArray big(1'500'000, '\0');
    for (qsizetype i = 0; i < big.size(); ++i)
        big[i] = char((i * 7919) % 251);
    QFile file(MyDbUtil::getImagePathForSync(true) + u"/Pixa-big.png"_s);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(big);
    file.close();
    const auto uploaded = awaitTask(MySyncUploadAndEnd::syncImageUpload());
    ASSERT_TRUE(uploaded.done && !uploaded.error);
    EXPECT_TRUE(uploaded.value.value_or(false));

    const auto served = awaitTask(MyUtil::getHttpUrlFile(MyHomePageUtil::getSyncServerAddress() + u"syncimages/Pixa-big.png"_s));
    ASSERT_TRUE(served.done && !served.error);
    EXPECT_EQ(served.value.value_or(QByteArray()), big);

    const auto climbing = awaitTask(MyUtil::getHttpUrlData(MyHomePageUtil::getSyncServerAddress()
                                                           + u"sync/imageupload.php?image_url="_s
                                                           + MyUtil::getURLEncoded(u"Li4vZXZpbC5wbmc="_s)
                                                           + u"&image_data=AA%3D%3D&image_length=1"_s,
                                                           true));
    ASSERT_TRUE(climbing.done && !climbing.error);
    EXPECT_TRUE(climbing.value->startsWith(u"ERROR:"_s)) << climbing.value->toStdString();
    EXPECT_FALSE(QFile::exists(QDir(server->dataDir()).filePath(u"evil.png"_s)));
    const auto outside = awaitTask(MyUtil::getHttpUrlData(MyHomePageUtil::getSyncServerAddress()
                                                          + u"syncimages/..%2Flexora-server.sqlite"_s));
    ASSERT_TRUE(outside.done && !outside.error);
    EXPECT_EQ(*outside.value, u"no such picture"_s);
}

} // namespace
