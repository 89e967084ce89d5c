#pragma once

#include "support/SysDataDbFixture.h"

#include <QString>

#include <memory>

class StandInServer;

// A stand-in server for one test, bounded so that the test cannot hang on it, with the program's
// "SITE_URL" and "SYNC_SERVER_URL" naming it.
std::unique_ptr<StandInServer> startStandInForTest(const QString &dataDir);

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
