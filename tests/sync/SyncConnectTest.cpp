// The CONNECT request and what its reply decides: the account check, the identifiers, the
// restore and full-upload modes, and the question before a device's first synchronisation.

#include "SyncFixture.h"

#include "sync/MySync.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class SyncConnect : public SyncFixture {
protected:
    void SetUp() override
    {
        SyncFixture::SetUp();
        db->setDbParameter(u"SYNC_ASK_FOR_DELETE"_s, u"NOT_ASK"_s);
    }
    // An own word changed here, due for upload once stamped.
    void changeAWord()
    {
        sql(u"INSERT INTO learnword (word_code, module_code) VALUES ('W==word"_s + QString::number(++m_words)
            + u"==x', 'CUSTOM')"_s);
    }
    QStringList operations()
    {
        QStringList names;
        for (const auto &call : server.calls())
            names << (call.operation.isEmpty() ? call.path : call.operation);
        return names;
    }

private:
    int m_words = 0;
};

TEST_F(SyncConnect, TheRequestNamesTheAccountTheDeviceAndTheProgram)
{
    db->setDbParameter(u"DEV_ID"_s, u"4"_s);
    db->setDbParameter(u"DEV_UP_ID"_s, u"11"_s);
    db->setDbParameter(u"EMAIL_RANDOM"_s, u"e r+1"_s);
    server.connectReplies = {ScriptedSyncServer::accepted(4, 12)};
    runSync();
    ASSERT_FALSE(failure);
    const auto connect = server.calls(u"CONNECT"_s).value(0);
    EXPECT_EQ(connect.path, u"index.php"_s);
    const QMap<QString, QString> v = connect.values;
    EXPECT_EQ(v.value(u"option"_s), u"com_qtrcontent"_s);
    EXPECT_EQ(v.value(u"code"_s), u"prgsync"_s);
    EXPECT_EQ(v.value(u"email"_s), u"anna@example.org"_s);
    EXPECT_EQ(v.value(u"pwbc"_s), u"$2b$10$hash"_s);
    EXPECT_EQ(v.value(u"email_random"_s), u"e r+1"_s);
    EXPECT_EQ(v.value(u"all_short_table_names"_s), u"DIZE_LW|DIZE_LWX|DIZE_LC|DIZE_LCD|DIZE_LST"_s);
    EXPECT_EQ(v.value(u"dev_id"_s), u"4"_s);
    EXPECT_EQ(v.value(u"dev_up_id"_s), u"11"_s);
    EXPECT_EQ(v.value(u"platform"_s), u"PC"_s);
    EXPECT_EQ(v.value(u"programversion"_s), u"10.0.0"_s);
    EXPECT_EQ(v.value(u"programtype"_s), u"DIZE"_s);
    EXPECT_EQ(v.value(u"dbstruversion"_s), u"3.9"_s);
    EXPECT_FALSE(v.contains(u"full_upload"_s));
    EXPECT_EQ(operations(), (QStringList{u"CONNECT"_s, u"DOWNLOAD"_s, u"sync/searchinit.php"_s}));
    EXPECT_EQ(setting(u"DEV_UP_ID"_s), u"12"_s) << "the CONNECT's server_up_id after a normal run";
    EXPECT_EQ(setting(u"REG_EMAIL_ID"_s), u"77"_s);
    EXPECT_TRUE(setting(u"LAST_SYNC_DATETIME"_s).startsWith(u"2024-05-01 "_s)) << setting(u"LAST_SYNC_DATETIME"_s).toStdString();
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(SyncConnect, AnIncorrectPasswordOpensTheLoginPageWithoutABox)
{
    server.connectReplies = {"<sync><error error=\"Incorrect password\" /></sync>"};
    runSync();
    EXPECT_FALSE(failure);
    EXPECT_EQ(loginPagesOpened, 1);
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(operations(), QStringList{u"CONNECT"_s});
}

TEST_F(SyncConnect, OtherErrorsAreShownTogetherAndAServerErrorPageIsOneError)
{
    server.connectReplies = {"<sync><error error=\"First\" /><error error=\"\" /><error error=\"Second\" /></sync>"};
    runSync();
    EXPECT_EQ(boxes(), QStringList{u"Synchronization: First\nSecond"_s});

    server.connectReplies = {"<html><body><h1>503 Service Unavailable</h1><p>Try later</p></body></html>"};
    runSync();
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(u"Synchronization: Please_check_your_internet_connection_and_try_it_again_\n\n"_s))
        << shown[0].toStdString();
    EXPECT_TRUE(shown[0].contains(u"503 Service Unavailable"_s)) << shown[0].toStdString();
    EXPECT_EQ(loginPagesOpened, 0);
    EXPECT_EQ(server.calls(u"DOWNLOAD"_s).size(), 0);
}

TEST_F(SyncConnect, WithoutAnEmailNothingIsSent)
{
    db->deleteDbParameter(u"USEREMAIL"_s);
    runSync();
    EXPECT_EQ(boxes(), QStringList{u"Synchronization: You_must_fill_in_the_email_field_"_s});
    EXPECT_TRUE(server.calls().isEmpty());
}

TEST_F(SyncConnect, MissingIdentifiersEndTheRunAndStoreNothing)
{
    struct Case {
        QByteArray reply;
        QString message;
    };
    db->setDbParameter(u"DEV_ID"_s, u"3"_s);
    db->setDbParameter(u"DEV_UP_ID"_s, u"5"_s);
    for (const Case &c :
         {Case{"<sync><dev_id></dev_id><reg_email_id>1</reg_email_id><server_up_id>9</server_up_id></sync>",
               u"ERROR: imported dev_id can not be 0"_s},
          Case{"<sync><dev_id>3</dev_id><server_up_id>9</server_up_id></sync>",
               u"ERROR: imported reg_email_id can not be 0"_s},
          Case{"<sync><dev_id>3</dev_id><reg_email_id>1</reg_email_id></sync>",
               u"ERROR: imported server_up_id can not be 0"_s}}) {
        server.connectReplies = {c.reply};
        runSync();
        EXPECT_EQ(boxes(), QStringList{u"Synchronization: "_s + c.message});
        EXPECT_EQ(setting(u"DEV_ID"_s), u"3"_s);
        EXPECT_EQ(setting(u"DEV_UP_ID"_s), u"5"_s);
        EXPECT_EQ(setting(u"REG_EMAIL_ID"_s), u"<none>"_s);
    }
    EXPECT_EQ(operations(), (QStringList{u"CONNECT"_s, u"CONNECT"_s, u"CONNECT"_s}));
}

TEST_F(SyncConnect, ARestoreSendsNothingWhenTheReplyKeepsItAndUploadsWhenTheServerGivesANumber)
{
    changeAWord();
    db->addSyncDeleted(u"learnword"_s, u"W==old==x"_s);
    db->setDbParameter(u"DEV_UP_ID"_s, u"-2"_s);
    server.connectReplies = {ScriptedSyncServer::accepted(6, 20)};
    runSync();
    ASSERT_FALSE(failure);
    EXPECT_EQ(operations(), (QStringList{u"CONNECT"_s, u"DOWNLOAD"_s, u"sync/searchinit.php"_s}));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM sync_deleted"_s), 0) << "the restore drops the tombstones";
    EXPECT_EQ(count(u"SELECT mod_dev_id FROM learnword"_s), 6);
    EXPECT_EQ(count(u"SELECT mod_up_id FROM learnword"_s), 20) << "stamped, though not sent";
    EXPECT_EQ(setting(u"DEV_UP_ID"_s), u"20"_s);

    changeAWord();
    db->setDbParameter(u"DEV_UP_ID"_s, u"-2"_s);
    server.connectReplies = {ScriptedSyncServer::accepted(6, 21, "<dev_up_id>3</dev_up_id>")};
    runSync();
    EXPECT_EQ(server.calls(u"UPLOAD"_s).size(), 1);
}

TEST_F(SyncConnect, AfterDeletingTheServersCopyAReplyWithoutANewNumberSendsNothingBack)
{
    changeAWord();
    db->setDbParameter(u"DEV_UP_ID"_s, u"-3"_s);
    server.connectReplies = {ScriptedSyncServer::accepted(6, 30)};
    runSync();
    ASSERT_FALSE(failure);
    EXPECT_EQ(server.calls(u"CONNECT"_s).value(0).values.value(u"dev_up_id"_s), u"-3"_s);
    EXPECT_EQ(server.calls(u"UPLOAD"_s).size(), 0);
    EXPECT_EQ(setting(u"DEV_UP_ID"_s), u"30"_s);
}

TEST_F(SyncConnect, AFullUploadRestartsOnceAndSendsEveryRowAgain)
{
    db->setDbParameter(u"DEV_ID"_s, u"2"_s);
    db->setDbParameter(u"DEV_UP_ID"_s, u"40"_s);
    // Sent before: stamped by an earlier run and by another device.
    sql(u"INSERT INTO learnword (word_code, module_code, mod_up_id, mod_dev_id) VALUES ('W==a==b', 'CUSTOM', 35, 2),"
        u" ('W==c==d', 'CUSTOM', 38, 9)"_s);
    server.connectReplies = {ScriptedSyncServer::accepted(2, 41, "<full_upload/>"),
                             ScriptedSyncServer::accepted(2, 42, "<full_upload/>")};
    runSync();
    ASSERT_FALSE(failure);
    const auto connects = server.calls(u"CONNECT"_s);
    ASSERT_EQ(connects.size(), 2);
    EXPECT_EQ(connects[1].values.value(u"full_upload"_s), u"Y"_s);
    EXPECT_EQ(connects[1].values.value(u"dev_up_id"_s), u"0"_s);
    const auto uploads = server.calls(u"UPLOAD"_s);
    ASSERT_EQ(uploads.size(), 1);
    EXPECT_EQ(uploads[0].records.size(), 2);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM learnword WHERE mod_dev_id=2"_s), 2);
    EXPECT_EQ(setting(u"DEV_UP_ID"_s), u"42"_s);
}

TEST_F(SyncConnect, ANewDeviceOfAnAccountWithDataAsksFirstAndSendsNothing)
{
    changeAWord();
    db->setDbParameter(u"SYNC_ASK_FOR_DELETE"_s, u""_s);
    const QByteArray withData = ScriptedSyncServer::accepted(
        8, 50, "<tablecount short_table=\"DIZE_LW\" count=\"0\" /><tablecount short_table=\"DIZE_LC\" count=\"3\" />");
    server.connectReplies = {withData, withData};
    runSync();
    EXPECT_EQ(askPagesOpened, 1);
    EXPECT_EQ(setting(u"SYNC_ASK_FOR_DELETE"_s), u"ASK"_s);
    EXPECT_EQ(setting(u"DEV_ID"_s), u"<none>"_s);
    EXPECT_EQ(count(u"SELECT mod_up_id FROM learnword"_s), 0) << "nothing stamped";
    // Asked again until the page answers.
    runSync();
    EXPECT_EQ(askPagesOpened, 2);
    EXPECT_EQ(operations(), (QStringList{u"CONNECT"_s, u"CONNECT"_s}));

    // The page's answer lets one run pass and is reset by it.
    db->setDbParameter(u"SYNC_ASK_FOR_DELETE"_s, u"NOT_ASK"_s);
    server.connectReplies = {withData};
    runSync();
    EXPECT_EQ(askPagesOpened, 2);
    EXPECT_EQ(server.calls(u"UPLOAD"_s).size(), 1);
    EXPECT_EQ(setting(u"SYNC_ASK_FOR_DELETE"_s), u""_s);
}

} // namespace
