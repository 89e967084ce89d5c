#include "SyncFixture.h"

#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "sync/MySync.h"
#include "sync/MySyncUploadAndEnd.h"
#include "sync/MySyncTables.h"
#include "util/MyUtil.h"

#include "support/AlertDriver.h"
#include "support/AwaitTask.h"
#include "support/SettableClock.h"
#include "support/VirtualScheduler.h"

#include <QDialog>
#include <QDir>

using namespace Qt::StringLiterals;

void RecordingDisplay::displayMessage(const QString &, const QString &kind, const QString &detail)
{
    if (kind != u"IMPORTSTART" && kind != u"IMPORTEND")
        messages << (detail.isEmpty() ? kind : kind + u' ' + detail);
}

QStringList RecordingDisplay::details(const QString &kind) const
{
    QStringList found;
    for (const QString &message : messages)
        if (message.section(u' ', 0, 0) == kind)
            found << message.section(u' ', 1);
    return found;
}

void SyncFixture::SetUp()
{
    SysDataDbFixture::SetUp();
    // 2024-05-01 10:00:00 UTC.
    installSettableClock(1'714'557'600'000'000);
    time = &installVirtualScheduler();
    MyUtil::setErrorLogName(tempPath(u"errorlog.txt"_s));
    db = &AppUtil::getSysDataDb();
    db->setDbParameter(u"USEREMAIL"_s, u"anna@example.org"_s);
    db->setDbParameter(u"USERPWBC"_s, u"$2b$10$hash"_s);
    server.install();
    QDir().mkpath(MyDbUtil::getImagePathForSync(true));
    MySyncDisplayThread::loginPageOpener = [this](const auto &) { ++loginPagesOpened; };
    MySyncDisplayThread::askForDeleteOpener = [this] { ++askPagesOpened; };
}

void SyncFixture::synchronisedBefore()
{
    db->setDbParameter(u"SYNC_ASK_FOR_DELETE"_s, u"NOT_ASK"_s);
    db->setDbParameter(u"DEV_ID"_s, u"3"_s);
    db->setDbParameter(u"DEV_UP_ID"_s, u"10"_s);
    server.connectReplies = {ScriptedSyncServer::accepted(3, 12)};
}

void SyncFixture::runSync()
{
    const auto outcome = awaitTask([](std::shared_ptr<RecordingDisplay> shown) -> QCoro::Task<> {
        MySync run(MySyncTables(), shown);
        co_await run.sync();
    }(display));
    ASSERT_TRUE(outcome.done);
    failure = outcome.error;
}

bool SyncFixture::runPictureUpload()
{
    const auto outcome = awaitTask(MySyncUploadAndEnd::syncImageUpload());
    EXPECT_TRUE(outcome.done);
    failure = outcome.error;
    return outcome.value.value_or(false);
}

QStringList SyncFixture::boxes()
{
    QStringList shown;
    for (int i = 0; i < 10; ++i) {
        time->advance(1000);
        const QList<QDialog *> alerts = AlertDriver::openAlerts();
        if (alerts.isEmpty())
            break;
        for (QDialog *alert : alerts) {
            shown << AlertDriver::title(alert) + u": "_s + AlertDriver::message(alert);
            AlertDriver::escape(alert);
        }
    }
    return shown;
}

int64_t SyncFixture::count(const QString &query)
{
    return db->queryRows(query, {}).value(0).value(0).toInt();
}
