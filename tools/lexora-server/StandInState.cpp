#include "lexora-server/StandInState.h"

#include <sqlite3.h>

#include <memory>
#include <string>

namespace {

struct StatementCloser {
    void operator()(sqlite3_stmt *statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementCloser>;

} // namespace

StandInState::StandInState(const QString &path)
{
    if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        const std::string message = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        throw Error("cannot open " + path.toStdString() + ": " + message);
    }
    sqlite3_busy_timeout(m_db, 5000);
}

StandInState::~StandInState() { sqlite3_close(m_db); }

void StandInState::exec(const QString &sql, std::initializer_list<SqlValue> values) { rows(sql, values); }

std::vector<StandInState::Row> StandInState::rows(const QString &sql, std::initializer_list<SqlValue> values)
{
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt *raw = nullptr;
    const char *tail = nullptr;
    if (sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &raw, &tail) != SQLITE_OK)
        throw Error(std::string("SQL error: ") + sqlite3_errmsg(m_db));
    const Statement statement(raw);
    if (!QByteArray(tail).trimmed().isEmpty())
        throw Error("one statement at a time: " + sql.toStdString());
    int index = 1;
    for (const SqlValue &value : values) {
        if (const auto *number = std::get_if<int64_t>(&value)) {
            sqlite3_bind_int64(raw, index, *number);
        } else if (const auto *string = std::get_if<QString>(&value)) {
            const QByteArray bytes = string->toUtf8();
            sqlite3_bind_text(raw, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_null(raw, index);
        }
        ++index;
    }
    std::vector<Row> result;
    for (;;) {
        const int step = sqlite3_step(raw);
        if (step == SQLITE_DONE)
            return result;
        if (step != SQLITE_ROW)
            throw Error(std::string("SQL error: ") + sqlite3_errmsg(m_db));
        Row row;
        for (int column = 0; column < sqlite3_column_count(raw); ++column) {
            const auto *cell = reinterpret_cast<const char *>(sqlite3_column_text(raw, column));
            row.push_back(cell ? std::optional(QString::fromUtf8(cell, sqlite3_column_bytes(raw, column)))
                               : std::nullopt);
        }
        result.push_back(std::move(row));
    }
}

void StandInState::inTransaction(const std::function<void()> &work)
{
    exec(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        work();
    } catch (...) {
        exec(QStringLiteral("ROLLBACK"));
        throw;
    }
    exec(QStringLiteral("COMMIT"));
}

int64_t StandInState::lastInsertId() const { return sqlite3_last_insert_rowid(m_db); }
