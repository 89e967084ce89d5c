#pragma once

#include <QString>
#include <QStringList>

struct sqlite3;

// A second, plain connection to a database file, for tests that build files the program must
// read or look behind the program's back. Any SQLite error fails with a std::runtime_error.
class RawSqlite {
public:
    explicit RawSqlite(const QString &path);
    ~RawSqlite();
    RawSqlite(const RawSqlite &) = delete;
    RawSqlite &operator=(const RawSqlite &) = delete;

    // Runs SQL text that may hold several statements.
    void exec(const QString &sql);
    // The first column of every row, as text ("NULL" for a null cell).
    QStringList column(const QString &sql);
    // The first cell of the first row as text; "NULL" for a null, "" for no row.
    QString scalar(const QString &sql);

private:
    sqlite3 *m_db = nullptr;
};
