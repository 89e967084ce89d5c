// Stamping the rows changed here, the deletion upload and the row upload.

#include "sync/MySync.h"

#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUtil.h"
#include "sync/MySyncDisplayThread.h"
#include "sync/SyncRecordText.h"
#include "util/MyUtil.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Due rows are read in pages, so a first synchronisation of a large database never holds every
// row at once.
constexpr int rowsPerRead = 2000;

} // namespace

bool MySync::stampRows()
{
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    bool stamped = true;
    try {
        db.runInTransaction([&] {
            for (const MySyncTable &table : syncTableV) {
                const QString where = table.andWhereCondition();
                db.execSQL(u"UPDATE "_s + table.tableName + u" SET mod_up_id=?, mod_dev_id=? WHERE mod_up_id=0"_s + where,
                           {Value(server_up_id), Value(dev_id)});
                db.execSQL(u"UPDATE "_s + table.tableName + u" SET mod_up_id=? WHERE mod_up_id>?"_s + where,
                           {Value(server_up_id), Value(server_up_id)});
                db.execSQL(u"UPDATE "_s + table.tableName + u" SET mod_dev_id=? WHERE mod_dev_id=0"_s + where,
                           {Value(dev_id)});
            }
        });
    } catch (...) {
        stamped = false;
        MyUtil::msgError2(MyUtil::fordit2(u"Synchronization"_s), std::nullopt, std::current_exception());
    }
    db.setDbParameter(u"DEV_ID"_s, QString::number(dev_id));
    db.setDbParameter(u"DEV_UP_ID"_s, QString::number(dev_up_id));
    return stamped;
}

QCoro::Task<bool> MySync::uploadDeletions()
{
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    for (const MySyncTable &table : syncTableV) {
        const auto tombstones = db.queryRows(u"SELECT table_unique_code FROM sync_deleted WHERE table_name=?"_s,
                                             {table.tableName});
        if (tombstones.isEmpty())
            continue;
        displayMessage(u"DELETE"_s, QString::number(tombstones.size()));
        QString batch;
        QStringList codes;
        for (qsizetype i = 0; i < tombstones.size(); ++i) {
            const QString code = tombstones[i][0].toString();
            SyncRecordText::appendToBatch(batch, SyncRecordText::deletionRecord(table.shortTableName, code));
            codes << code;
            if (batch.size() < deletionBatchCharacters && i + 1 < tombstones.size())
                continue;
            const bool sent = co_await sendBatch(u"DELETE_UPLOAD"_s, batch);
            if (!sent)
                co_return false;
            db.runInTransaction([&] {
                for (const QString &sent : codes)
                    db.execSQL(u"DELETE FROM sync_deleted WHERE table_name=? AND table_unique_code=?"_s,
                               {table.tableName, sent});
            });
            batch.clear();
            codes.clear();
        }
    }
    co_return true;
}

QCoro::Task<bool> MySync::uploadRows()
{
    // A restore sends nothing; neither does a deletion of the server's copy that the server did
    // not answer with a new upload number: every local row would go straight back.
    if (dev_up_id == DEV_UP_ID_RESTORE_WITH_NO_UPLOAD_FULL_DOWNLOAD || dev_up_id == DEV_UP_ID_RESTORE_WITH_DELETE_SYNC)
        co_return true;
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    const Value dueFrom(dev_up_id + 1);
    QString batch;
    qsizetype batchRows = 0;
    for (size_t t = 0; t < syncTableV.size(); ++t) {
        const MySyncTable &table = syncTableV[t];
        const bool lastTable = t + 1 == syncTableV.size();
        const QString due = u" FROM "_s + table.tableName + u" WHERE mod_up_id>=?"_s + table.andWhereCondition();
        const int64_t dueRows = db.queryRows(u"SELECT COUNT(*)"_s + due, {dueFrom}).value(0).value(0).toInt();
        // The pages walk the table in rowid order; through the index on the marks, every page
        // would sort all due rows again.
        const QString read = u"SELECT rowid, "_s + table.columnV.join(u", "_s) + u" FROM "_s + table.tableName
                             + u" WHERE rowid>? AND +mod_up_id>=?"_s + table.andWhereCondition()
                             + u" ORDER BY rowid LIMIT "_s + QString::number(rowsPerRead);
        int64_t lastRowId = std::numeric_limits<int64_t>::min();
        int64_t added = 0;
        for (;;) {
            const auto rows = db.queryRows(read, {Value(lastRowId), dueFrom});
            if (rows.isEmpty())
                break;
            for (const QList<Value> &row : rows) {
                lastRowId = row[0].toInt();
                SyncRecordText::appendToBatch(batch, SyncRecordText::rowRecord(table, row.mid(1)));
                ++added;
                ++batchRows;
                const bool lastRow = lastTable && added == dueRows;
                if (batch.size() <= uploadBatchCharacters && !lastRow)
                    continue;
                displayMessage(u"UPLOAD"_s, QString::number(added) + u'/' + QString::number(dueRows));
                const bool sent = co_await sendBatch(u"UPLOAD"_s, batch);
                if (!sent)
                    co_return false;
                batch.clear();
                batchRows = 0;
            }
        }
    }
    if (!batch.isEmpty()) {
        displayMessage(u"UPLOAD"_s, QString::number(batchRows));
        const bool sent = co_await sendBatch(u"UPLOAD"_s, batch);
        if (!sent)
            co_return false;
    }
    co_return true;
}

QCoro::Task<bool> MySync::sendBatch(QString operation, QString batch)
{
    const QString url = requestUrl(operation) + u"&server_up_id="_s + QString::number(server_up_id)
                        + u"&server_up_id_random="_s + MyUtil::getURLEncoded(server_up_id_random) + u"&xml_data="_s
                        + MyUtil::getURLEncoded(SyncRecordText::encodeBatch(batch)) + u"&programtype="_s
                        + MyUtil::getURLEncoded(AppUtil::getProgramType());
    co_await request(url, true);
    if (isError()) {
        showError(getErrors());
        co_return false;
    }
    co_return true;
}
