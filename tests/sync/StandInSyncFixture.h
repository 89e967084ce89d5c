#pragma once

#include "support/InstallationSwitch.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

class MySysDataDbSQL;
class StandInServer;
class VirtualScheduler;

// Installations of the program that synchronise one account on a stand-in server started for
// the test, on a clock that stands still and virtual time for the boxes.
class StandInSyncFixture : public ::testing::Test {
protected:
    static inline const QString email = QStringLiteral("road@example.org");
    static inline const QString password = QStringLiteral("owl and lark");

    void SetUp() override;
    void TearDown() override;

    // Starts installation i as a fresh program run pointed at the stand-in.
    MySysDataDbSQL &use(int installation);
    // The login page's save: a new account with the password, or the password typed again.
    void signIn(bool newAccount);
    // One synchronisation as the runner makes it: the pictures first, then the run; no box
    // may come up.
    void synchronise();
    // The server's upload number of the account now.
    int64_t serverUpId();
    // The operations (or paths) of the requests the server took from the index on.
    QStringList operationsSince(size_t from);
    size_t requestCount();
    // The learner's own data as one text per row: lists, entries, texts, learning state and
    // statistics, every travelling column.
    static QStringList ownData();
    static int64_t count(const QString &query);
    static void sql(const QString &statement);

    InstallationSwitch installations{2};
    std::unique_ptr<StandInServer> server;
    VirtualScheduler *time = nullptr;
    int askPages = 0;
    int loginPages = 0;

private:
    QTemporaryDir m_serverDir;
};
