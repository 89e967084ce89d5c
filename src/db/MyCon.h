#pragma once

#include "util/Value.h"

#include <QList>
#include <QString>

#include <memory>

class MyDataStore;
struct sqlite3;

// One SQLite connection. Every statement and query text must hold exactly one statement: a text
// with a second one is refused before anything runs.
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
    // Runs one query and returns all its rows; typeCodes label the columns (empty: all text).
    // Each "?" of the text takes the next parameter, bound as a value, never as SQL.
    std::shared_ptr<MyDataStore> getFirstResultSet(const QString &sql, const QList<int> &typeCodes,
                                                   const QList<Value> &parameters = {});

    sqlite3 *handle() const { return m_db; }

private:
    sqlite3 *m_db = nullptr;
};
