#pragma once

#include "util/Value.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class MyDataStore;
struct sqlite3;
struct sqlite3_stmt;

// One SQLite connection. Every statement and query text must hold exactly one statement: a text
// with a second one is refused before anything runs. Texts run with parameters are prepared once
// and kept, keyed by their text, until the connection closes or the schema is changed.
class MyCon {
public:
    MyCon();
    ~MyCon();
    MyCon(const MyCon &) = delete;
    MyCon &operator=(const MyCon &) = delete;

    // Opens the file read-write; with create, makes the file (and its missing folders) first.
    bool getConnection(const QString &path, bool create);
    // Runs one statement; rows it may return are stepped over. Each "?" takes the next parameter.
    void sqlExecute(const QString &sql, const QList<Value> &parameters = {});
    // Runs one fixed text that repeats without parameters (a transaction frame), kept prepared.
    void sqlExecuteKept(const QString &sql);
    // Runs one query and returns all its rows; typeCodes label the columns (empty: all text).
    // Each "?" of the text takes the next parameter, bound as a value, never as SQL.
    std::shared_ptr<MyDataStore> getFirstResultSet(const QString &sql, const QList<int> &typeCodes,
                                                   const QList<Value> &parameters = {});

    // The rows of one statement as plain values, without the column labels of a row table: for
    // the program's own small reads and the rows a change returns. Kept prepared like a query.
    QList<QList<Value>> rowsOf(const QString &sql, const QList<Value> &parameters);
    // Lends the kept statement of the text to work, which binds, steps (with step) and resets it
    // itself, reading and binding raw bytes and integers: for walks over many rows and repeated
    // writes, where building values would cost more than the statement. Reset and cleared
    // afterwards, also when work throws. An empty text lends nothing.
    void withKeptStatement(const QString &sql, const std::function<void(sqlite3_stmt *)> &work);
    // One step of a lent statement: true while a row is ready; a failure raises.
    bool step(sqlite3_stmt *stmt);
    struct StatementEnd {
        void operator()(sqlite3_stmt *stmt) const;
    };
    using OwnStatement = std::unique_ptr<sqlite3_stmt, StatementEnd>;
    // A statement of the caller's own, stepped with step: for a walk that goes on across turns of
    // the event loop, meanwhile a kept statement may be cleared.
    OwnStatement prepareOwn(const QString &sql) { return OwnStatement(prepare(sql)); }

    sqlite3 *handle() const { return m_db; }
    // How many statements the connection has prepared so far, a kept one counted once.
    int64_t preparedCount() const { return m_preparedCount; }
    // Finalises the kept statements; called around schema changes, so none runs a stale plan.
    void clearStatementCache();

private:
    sqlite3_stmt *prepare(const QString &sql);
    // The kept statement of the text, prepared on its first use.
    sqlite3_stmt *keptStatement(const QString &sql);
    // Texts run with parameters are the ones that repeat, so those are kept.
    sqlite3_stmt *statementFor(const QString &sql, const QList<Value> &parameters);
    void runToEnd(sqlite3_stmt *stmt, bool kept, const QList<Value> &parameters);

    sqlite3 *m_db = nullptr;
    QHash<QString, sqlite3_stmt *> m_statements;
    int64_t m_preparedCount = 0;
};
