#include "support/RawSqlite.h"

#include <QFile>

#include <sqlite3.h>

#include <stdexcept>

namespace {

[[noreturn]] void fail(sqlite3 *db) { throw std::runtime_error(sqlite3_errmsg(db)); }

} // namespace

RawSqlite::RawSqlite(const QString &path)
{
    if (sqlite3_open(QFile::encodeName(path).constData(), &m_db) != SQLITE_OK)
        fail(m_db);
}

RawSqlite::~RawSqlite() { sqlite3_close(m_db); }

void RawSqlite::exec(const QString &sql)
{
    if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(m_db);
}

QStringList RawSqlite::column(const QString &sql)
{
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
        fail(m_db);
    QStringList values;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto *text = sqlite3_column_text(stmt, 0);
        values += text ? QString::fromUtf8(reinterpret_cast<const char *>(text)) : QStringLiteral("NULL");
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE)
        fail(m_db);
    return values;
}

QString RawSqlite::scalar(const QString &sql)
{
    const QStringList values = column(sql);
    return values.isEmpty() ? QString() : values.first();
}
