#include "StandInSyncFixture.h"

#include "account/MyRegWeb.h"
#include "db/MySysDataDbSQL.h"
#include "lexora-server/StandInServer.h"
#include "lexora-server/StandInState.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "prgutil/MyHomePageUtil.h"
#include "sync/MySync.h"
#include "sync/MySyncDisplayThread.h"
#include "sync/MySyncUploadAndEnd.h"
#include "sync/MySyncTables.h"

#include "support/AlertDriver.h"
#include "support/AwaitTask.h"
#include "support/SettableClock.h"
#include "support/VirtualScheduler.h"

#include <QDialog>
#include <QDir>

using namespace Qt::StringLiterals;

namespace {

QCoro::Task<> runOnce()
{
    MySync run(MySyncTables(), nullptr);
    co_await run.sync();
}

} // namespace

void StandInSyncFixture::SetUp()
{
    installSettableClock(1'714'557'600'000'000);
    time = &installVirtualScheduler();
    server = std::make_unique<StandInServer>(
        StandInServer::Options{.dataDir = m_serverDir.path(), .maxRequests = 1000, .lifetimeMs = 300'000});
}

void StandInSyncFixture::TearDown()
{
    AppUtil::closeSysDataDb();
    server.reset();
}

MySysDataDbSQL &StandInSyncFixture::use(int installation)
{
    installations.use(installation);
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    db.setDbParameter(QString::fromLatin1(MyHomePageUtil::siteAddressSetting), server->siteUrl());
    db.setDbParameter(QString::fromLatin1(MyHomePageUtil::syncServerAddressSetting), server->syncServerUrl());
    QDir().mkpath(MyDbUtil::getImagePathForSync(true));
    MySyncDisplayThread::askForDeleteOpener = [this] { ++askPages; };
    MySyncDisplayThread::loginPageOpener = [this](const auto &) { ++loginPages; };
    return db;
}

void StandInSyncFixture::signIn(bool newAccount)
{
    MyRegWeb reg;
    reg.email = email;
    const auto outcome = awaitTask(reg.registerUser(newAccount ? QString() : password, newAccount ? password : QString()));
    ASSERT_TRUE(outcome.done && !outcome.error);
    ASSERT_FALSE(reg.isError()) << reg.getErrors().toStdString();
    AppUtil::getSysDataDb().setDbParameter(u"USEREMAIL"_s, email);
    AppUtil::getSysDataDb().setDbParameter(u"USERPWBC"_s, reg.passwordHash);
}

void StandInSyncFixture::synchronise()
{
    const auto pictures = awaitTask(MySyncUploadAndEnd::syncImageUpload());
    ASSERT_TRUE(pictures.done && !pictures.error);
    ASSERT_TRUE(pictures.value.value_or(false));
    const auto run = awaitTask(runOnce());
    ASSERT_TRUE(run.done && !run.error);
    time->advance(1000);
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty()) << AlertDriver::message(AlertDriver::top()).toStdString();
}

int64_t StandInSyncFixture::serverUpId()
{
    return server->state().rows(u"SELECT server_up_id FROM sync_account WHERE email = ?"_s, {email})[0][0]->toLongLong();
}

size_t StandInSyncFixture::requestCount() { return server->recorded().size(); }

QStringList StandInSyncFixture::operationsSince(size_t from)
{
    QStringList operations;
    const auto requests = server->recorded();
    for (size_t i = from; i < requests.size(); ++i)
        operations << (requests[i].operation.isEmpty() ? requests[i].path : requests[i].operation);
    return operations;
}

QStringList StandInSyncFixture::ownData()
{
    QStringList rows;
    const MySyncTables tables;
    for (const MySyncTable &table : tables.syncTableV) {
        const QString own = table.tableName == u"learnword" || table.tableName == u"learnwordext"
                                ? u"word_code LIKE 'W==%'"_s
                                : u"module_code='CUSTOM'"_s;
        for (const auto &row : AppUtil::getSysDataDb().queryRows(u"SELECT "_s + table.columnV.join(u", "_s) + u" FROM "_s
                                                                     + table.tableName + u" WHERE "_s + own
                                                                     + u" ORDER BY 1, 2, 3"_s,
                                                                 {})) {
            QStringList cells;
            for (const Value &cell : row)
                cells << cell.toString();
            rows << table.tableName + u": "_s + cells.join(u" | "_s);
        }
    }
    return rows;
}

int64_t StandInSyncFixture::count(const QString &query)
{
    return AppUtil::getSysDataDb().queryRows(query, {}).value(0).value(0).toInt();
}

void StandInSyncFixture::sql(const QString &statement) { AppUtil::getSysDataDb().execSQL(statement); }
