#include "support/StandInFixture.h"

#include "db/MySysDataDbSQL.h"
#include "lexora-server/StandInServer.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyHomePageUtil.h"

#include <QDir>

void StandInFixture::SetUp()
{
    SysDataDbFixture::SetUp();
    m_server = std::make_unique<StandInServer>(
        StandInServer::Options{.dataDir = tempPath(QStringLiteral("server")), .maxRequests = 500, .lifetimeMs = 300'000});
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    db.setDbParameter(QString::fromLatin1(MyHomePageUtil::siteAddressSetting), m_server->siteUrl());
    db.setDbParameter(QString::fromLatin1(MyHomePageUtil::syncServerAddressSetting), m_server->syncServerUrl());
}

void StandInFixture::TearDown()
{
    m_server.reset();
    SysDataDbFixture::TearDown();
}

QString StandInFixture::serverPath(const QString &name) const { return QDir(m_server->dataDir()).filePath(name); }
