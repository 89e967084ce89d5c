// The download passes, applying the received rows, and the end of the run.

#include "sync/MySync.h"

#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUtil.h"
#include "sync/MySyncDisplayThread.h"
#include "sync/MySyncUploadAndEnd.h"
#include "util/MyException.h"
#include "util/MyUtil.h"

using namespace Qt::StringLiterals;

namespace {

// What a received row changes: its columns under their declared names, its values, and which of
// them are key columns.
struct ReceivedRow {
    QStringList columns;
    QList<Value> values;
    QList<bool> isKey;
    QStringList keyColumns;
    QList<Value> keyValues;

    Value keyValue(const QString &column) const
    {
        const qsizetype at = keyColumns.indexOf(column);
        return at < 0 ? Value() : keyValues[at];
    }
};

ReceivedRow readRow(const MySyncTable &table, const ImportRow &row)
{
    if (row.columnV.size() != row.sqlValueV.size())
        throw MyFormatError(u"ERROR: imported row of "_s + table.tableName + u" has columns without values"_s);
    ReceivedRow received;
    for (qsizetype i = 0; i < row.columnV.size(); ++i) {
        const std::optional<QString> column = table.declaredColumn(row.columnV[i]);
        if (!column)
            throw MyFormatError(u"ERROR: unknown column in imported row of "_s + table.tableName + u": "_s
                                + row.columnV[i].left(40));
        const Value value = ImportRow::parseSqlLiteral(row.sqlValueV[i]);
        const bool key = table.isKeyColumn(*column);
        received.columns << *column;
        received.values << value;
        received.isKey << key;
        if (key) {
            received.keyColumns << *column;
            received.keyValues << value;
        }
    }
    if (received.keyColumns.isEmpty())
        throw MyFormatError(u"ERROR: imported row of "_s + table.tableName + u" has no key column"_s);
    return received;
}

// "a IS ? and b IS ?": IS matches a null key as well.
QString keyCondition(const ReceivedRow &row)
{
    QStringList parts;
    for (const QString &column : row.keyColumns)
        parts << column + u" IS ?"_s;
    return parts.join(u" and "_s);
}

bool passes(const std::optional<MySyncTable::KeyFilter> &filter, const ReceivedRow &row)
{
    return !filter || filter->accepts(row.keyValue(filter->column));
}

} // namespace

QCoro::Task<> MySync::download()
{
    QString lastShortTable;
    QString lastUnique;
    int64_t received = 0;
    int passesWithoutRows = 0;
    for (;;) {
        QString url = requestUrl(u"DOWNLOAD"_s) + u"&server_up_id="_s + QString::number(server_up_id)
                      + u"&server_up_id_random="_s + MyUtil::getURLEncoded(server_up_id_random) + u"&programtype="_s
                      + MyUtil::getURLEncoded(AppUtil::getProgramType());
        if (!lastUnique.isEmpty())
            url += u"&last_short_table_name="_s + MyUtil::getURLEncoded(lastShortTable)
                   + u"&last_table_unique_code="_s + MyUtil::getURLEncoded(lastUnique);
        co_await request(url, false);
        if (isError()) {
            showError(getErrors());
            co_return;
        }
        if (!importRowV.isEmpty()) {
            received += importRowV.size();
            displayMessage(u"DOWNLOAD"_s, QString::number(received));
            if (!applyRows())
                co_return;
            lastShortTable = importRowV.last().short_table;
            lastUnique = importRowV.last().unique;
            passesWithoutRows = 0;
        } else if (import_mustcontinue && ++passesWithoutRows >= maxPassesWithoutRows) {
            showError(u"ERROR: the server asks to continue without sending rows"_s);
            co_return;
        }
        if (!import_mustcontinue)
            break;
    }

    co_await MySyncUploadAndEnd::syncEnd(*this);
    dev_up_id = server_up_id;
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    db.setDbParameter(u"DEV_UP_ID"_s, QString::number(dev_up_id));
    displayMessage(u"END"_s);
    db.setDbParameter(u"LAST_SYNC_DATETIME"_s, MyUtil::getInstallDateTimeString(MyUtil::getTodayNow()));
}

bool MySync::applyRows()
{
    try {
        for (const ImportRow &row : std::as_const(importRowV)) {
            const MySyncTable *table = nullptr;
            for (const MySyncTable &candidate : syncTableV)
                if (candidate.shortTableName.compare(row.short_table, Qt::CaseInsensitive) == 0)
                    table = &candidate;
            if (!table) {
                endTransaction();
                showError(u"ERROR: missing short_table in imported row"_s);
                return false;
            }
            if (!m_transactionOpen) {
                table->db->beginTransaction();
                m_transactionOpen = true;
            }
            if (!m_changedTables.contains(table->tableName)) {
                m_changedTables.insert(table->tableName);
                displayMessage(u"CHANGEDTABLE"_s, table->tableName);
            }
            applyRow(*table, row);
        }
    } catch (...) {
        // The rows applied before the failure stay; applying them again later gives the same rows.
        endTransaction();
        throw;
    }
    endTransaction();
    return true;
}

void MySync::applyRow(const MySyncTable &table, const ImportRow &importRow)
{
    MySysDataDbSQL &db = *table.db;
    const ReceivedRow row = readRow(table, importRow);
    const QString keys = keyCondition(row);
    if (importRow.del) {
        if (passes(table.deleteKeyFilter, row))
            db.execSQL(u"DELETE FROM "_s + table.tableName + u" WHERE "_s + keys + table.andWhereCondition(),
                       row.keyValues);
        return;
    }
    const auto present = db.queryRows(u"SELECT COUNT(*) FROM "_s + table.tableName + u" WHERE "_s + keys, row.keyValues);
    if (present.value(0).value(0).toInt() != 0) {
        QStringList assignments;
        QList<Value> values;
        for (qsizetype i = 0; i < row.columns.size(); ++i) {
            if (row.isKey[i])
                continue;
            assignments << row.columns[i] + u"=?"_s;
            values << row.values[i];
        }
        if (assignments.isEmpty())
            return;
        db.execSQL(u"UPDATE "_s + table.tableName + u" SET "_s + assignments.join(u", "_s) + u" WHERE "_s + keys
                       + table.andWhereCondition(),
                   values + row.keyValues);
        return;
    }
    if (!passes(table.insertKeyFilter, row))
        return;
    QStringList columns = row.columns;
    QList<Value> values = row.values;
    // The learning rows keep the module of their word, which does not travel: derived here as
    // every local write derives it.
    if (const auto module = table.declaredColumn(u"module_code"_s);
        module && !table.columnV.contains(*module) && !columns.contains(*module)) {
        const Value word = row.keyValue(u"word_code"_s);
        columns << *module;
        values << Value(db.learnWordModuleCode(std::nullopt, word.isText() ? std::optional(word.toText()) : std::nullopt));
    }
    db.execSQL(u"INSERT INTO "_s + table.tableName + u" ("_s + columns.join(u", "_s) + u") VALUES ("_s
                   + QStringList(columns.size(), u"?"_s).join(u", "_s) + u")"_s,
               values);
}

void MySync::endTransaction()
{
    if (!m_transactionOpen)
        return;
    m_transactionOpen = false;
    AppUtil::getSysDataDb().commitTransaction();
}
