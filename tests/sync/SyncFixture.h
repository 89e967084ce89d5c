#pragma once

#include "ScriptedSyncServer.h"

#include "db/MySysDataDbSQL.h"
#include "sync/MySyncDisplayThread.h"
#include "support/QtPrinters.h"
#include "support/SysDataDbFixture.h"

#include <QString>
#include <QStringList>

#include <exception>
#include <memory>

class VirtualScheduler;

// Records the progress a run reports, as "KIND detail" lines.
class RecordingDisplay : public MySyncDisplayThread {
public:
    void displayMessage(const QString &step, const QString &kind, const QString &detail) override;
    QStringList messages;
    // The messages of one kind, their details only.
    QStringList details(const QString &kind) const;
};

// A fresh system database signed in to an account, its sync server address on a scripted server,
// virtual time for the boxes, and a run of the synchronisation that waits for its end.
class SyncFixture : public SysDataDbFixture {
protected:
    void SetUp() override;

    // Device 3, last synchronised at upload number 10; the server's next CONNECT accepts it with 12.
    void synchronisedBefore();
    // One run to its end; an exception it let through is kept in failure.
    void runSync();
    // The picture upload to its end: its result, or false after an exception kept in failure.
    bool runPictureUpload();
    // The error boxes that came up, as "title: message", closed again.
    QStringList boxes();
    // Runs a statement on the database; for fixtures.
    void sql(const QString &statement) { db->execSQL(statement); }
    int64_t count(const QString &query);
    QString setting(const QString &name) { return db->getProperty(name).value_or(u"<none>"_qs); }

    MySysDataDbSQL *db = nullptr;
    ScriptedSyncServer server;
    std::shared_ptr<RecordingDisplay> display = std::make_shared<RecordingDisplay>();
    std::exception_ptr failure;
    VirtualScheduler *time = nullptr;
    int loginPagesOpened = 0;
    int askPagesOpened = 0;
};
