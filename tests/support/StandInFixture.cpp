#include "support/StandInFixture.h"

#include "db/MySysDataDbSQL.h"
#include "lexora-server/StandInServer.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyHomePageUtil.h"

#include <QDir>

std::unique_ptr<StandInServer> startStandInForTest(const QString &dataDir)
{
    auto server = std::make_unique<StandInServer>(
        StandInServer::Options{.dataDir = dataDir, .maxRequests = 500, .lifetimeMs = 300'000});
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    db.setDbParameter(QString::fromLatin1(MyHomePageUtil::siteAddressSetting), server->siteUrl());
    db.setDbParameter(QString::fromLatin1(MyHomePageUtil::syncServerAddressSetting), server->syncServerUrl());
    return server;
}

void StandInFixture::SetUp()
{
    SysDataDbFixture::SetUp();
    m_server = startStandInForTest(tempPath(QStringLiteral("server")));
}

void StandInFixture::TearDown()
{
    m_server.reset();
    SysDataDbFixture::TearDown();
}

QString StandInFixture::serverPath(const QString &name) const { return QDir(m_server->dataDir()).filePath(name); }
