#pragma once

#include "sync/ImportRow.h"
#include "sync/MySyncTable.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class MySyncDisplayThread;
class MySyncTables;

// One synchronisation run with the sync server, as one coroutine: CONNECT names the account and
// the device and hands out the upload numbers; the rows changed here are stamped with the
// server's number, the deletions and the due rows go up in batches; the rows other devices
// changed come down in passes and are applied with bound values; the end request and the new
// upload number close the run. Failures the run reports itself end it quietly; connection
// failures and unexpected errors go to the caller.
class MySync {
public:
    // Written into mod_up_id of rows the synchronisation must skip.
    static constexpr int64_t MOD_UP_ID_DONOTSEND = -100;
    // "DEV_UP_ID" values that ask the next run for a restore: take everything, send nothing; or
    // have the server delete its copy of the account's data.
    static constexpr int64_t DEV_UP_ID_RESTORE_WITH_NO_UPLOAD_FULL_DOWNLOAD = -2;
    static constexpr int64_t DEV_UP_ID_RESTORE_WITH_DELETE_SYNC = -3;
    // A batch is sent once its text reaches these sizes.
    static constexpr qsizetype deletionBatchCharacters = 10000;
    static constexpr qsizetype uploadBatchCharacters = 39999;
    // A server that keeps asking to continue without sending rows ends the run after so many.
    static constexpr int maxPassesWithoutRows = 3;

    MySync(const MySyncTables &tables, std::shared_ptr<MySyncDisplayThread> displayThread);

    QCoro::Task<> sync(bool fullUpload = false);
    // Replaces every import field with what the reply holds.
    void importXML(const QString &reply);
    bool isError() const { return !errorV.isEmpty(); }
    QString getErrors() const { return errorV.join(u'\n'); }
    static QString getPlatformStr() { return QStringLiteral("PC"); }

    std::vector<MySyncTable> syncTableV;
    std::shared_ptr<MySyncDisplayThread> displayThread;
    QString email;
    QString pwbc;
    QString email_random;
    int64_t dev_id = 0;
    int64_t start_dev_id = 0;
    int64_t dev_up_id = 0;
    int64_t server_up_id = 0;
    QString server_up_id_random;

    QStringList errorV;
    int64_t import_dev_id = 0;
    int64_t import_reg_email_id = 0;
    int64_t import_dev_up_id = 0;
    int64_t import_server_up_id = 0;
    QString import_email_random;
    QString import_server_up_id_random;
    bool import_full_upload = false;
    bool import_mustcontinue = false;
    bool import_ask_for_delete = false;
    QHash<QString, int64_t> import_tablecount;
    QList<ImportRow> importRowV;

private:
    // --- connection
    QString requestUrl(const QString &operation) const;
    QString connectUrl(bool fullUpload) const;
    // Sends the request and reads its reply.
    QCoro::Task<> request(QString url, bool post);
    void restoreMarks();
    bool markEveryRowForFullUpload();
    bool identifiersAccepted();
    void adoptIdentifiers();
    bool mustAskBeforeFirstSync();
    void importRow(const MyHtmlElement &element, const QString &base64);

    // --- upload
    // Stamps the rows changed here and stores "DEV_ID" and "DEV_UP_ID"; false when it failed.
    bool stampRows();
    QCoro::Task<bool> uploadDeletions();
    QCoro::Task<bool> uploadRows();
    // Sends one batch; false when the reply held errors, which are then shown.
    QCoro::Task<bool> sendBatch(QString operation, QString batch);

    // --- download
    QCoro::Task<> download();
    // Applies the reply's rows in one transaction; false when a row named no known table.
    bool applyRows();
    void applyRow(const MySyncTable &table, const ImportRow &row);
    void endTransaction();

    void displayMessage(const QString &kind, const QString &detail = {}) const;
    void showError(const QString &message) const;

    QSet<QString> m_changedTables;
    bool m_transactionOpen = false;
};
