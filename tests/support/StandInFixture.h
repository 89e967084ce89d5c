#pragma once

#include "support/SysDataDbFixture.h"

#include <QString>

#include <memory>

class StandInServer;

// A test with its own system database whose "SITE_URL" and "SYNC_SERVER_URL" name a stand-in
// server started for the test; the server's folder (DIR) is "server" in the temporary folder.
class StandInFixture : public SysDataDbFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    StandInServer &server() { return *m_server; }
    // A path in the server's folder.
    QString serverPath(const QString &name) const;

private:
    std::unique_ptr<StandInServer> m_server;
};
