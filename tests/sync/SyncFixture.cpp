#include "SyncFixture.h"

#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "sync/MySync.h"
#include "sync/MySyncSpec.h"
#include "sync/MySyncTables.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"

#include "support/AlertDriver.h"
#include "support/SettableClock.h"
#include "support/SpinUntil.h"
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
    MySyncDisplayThread::loginPageOpener = [this] { ++loginPagesOpened; };
    MySyncDisplayThread::askForDeleteOpener = [this] { ++askPagesOpened; };
}

void SyncFixture::runSync()
{
    bool done = false;
    failure = nullptr;
    detach(
        [](std::shared_ptr<RecordingDisplay> shown, bool &finished) -> QCoro::Task<> {
            MySync run(MySyncTables(), shown);
            co_await run.sync();
            finished = true;
        }(display, done),
        [&](std::exception_ptr error) {
            failure = error;
            done = true;
        });
    ASSERT_TRUE(spinUntil([&] { return done; }));
}

bool SyncFixture::runPictureUpload()
{
    std::optional<bool> result;
    failure = nullptr;
    detach(
        [](std::optional<bool> &uploaded) -> QCoro::Task<> { uploaded = co_await MySyncSpec::syncImageUpload(); }(result),
        [&](std::exception_ptr error) {
            failure = error;
            result = false;
        });
    EXPECT_TRUE(spinUntil([&] { return result.has_value(); }));
    return result.value_or(false);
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
