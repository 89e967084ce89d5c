#pragma once

#include "BenchSizes.h"

#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "support/FixedEnvironment.h"
#include "support/TableFileFixture.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <functional>

namespace bench {

// A fresh data folder with the program's own system database, for benchmarks of operations that
// reach it through AppUtil; closed again when it goes.
class DataFolder {
public:
    DataFolder()
    {
        FixedEnvironment &environment = installFixedEnvironment();
        environment.setHomeFolder(m_dir.path());
        environment.setDownloadsFolder(std::nullopt);
        MyDbUtil::resetPaths();
        MyDbUtil::resetRegistry();
        AppUtil::closeSysDataDb();
        QDir().mkpath(MyDbUtil::getDatabasePath());
    }
    ~DataFolder()
    {
        MyDbUtil::resetRegistry();
        AppUtil::closeSysDataDb();
    }
    MySysDataDbSQL &db() { return AppUtil::getSysDataDb(); }
    // Writes a module file; the registry opens it on next use.
    void install(const QString &code, const QString &description)
    {
        MyDbUtil::resetRegistry();
        writeTableFile(MyDbUtil::getDatabasePath() + u'/' + code + QStringLiteral(".wl"), description);
    }

private:
    QTemporaryDir m_dir;
};

// Rows inserted through one prepared statement inside one transaction.
inline void insertRows(MySysDataDbSQL &db, const char *sql, int64_t count,
                       const std::function<void(sqlite3_stmt *, int64_t)> &bind)
{
    db.runInTransaction([&] {
        sqlite3_stmt *stmt = nullptr;
        sqlite3_prepare_v2(db.handle(), sql, -1, &stmt, nullptr);
        for (int64_t i = 0; i < count; ++i) {
            bind(stmt, i);
            sqlite3_step(stmt);
            sqlite3_reset(stmt);
        }
        sqlite3_finalize(stmt);
    });
}

inline void bindText(sqlite3_stmt *stmt, int position, const QByteArray &text)
{
    sqlite3_bind_text(stmt, position, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

// One bare autocommitted single-row write on the same disk: the price of one commit. The disk's
// sync cost drifts while other work loads the machine, so each round times one beside its work.
class BareCommit {
public:
    explicit BareCommit(sqlite3 *db)
    {
        sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS bench_commit (id INTEGER PRIMARY KEY, v INTEGER)", nullptr,
                     nullptr, nullptr);
        sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO bench_commit VALUES (1, ?)", -1, &m_stmt, nullptr);
    }
    ~BareCommit() { sqlite3_finalize(m_stmt); }
    BareCommit(const BareCommit &) = delete;
    BareCommit &operator=(const BareCommit &) = delete;

    double seconds()
    {
        const auto start = Clock::now();
        sqlite3_bind_int(m_stmt, 1, ++m_value);
        sqlite3_step(m_stmt);
        sqlite3_reset(m_stmt);
        return secondsSince(start);
    }

private:
    sqlite3_stmt *m_stmt = nullptr;
    int m_value = 0;
};

// Mean time of one bare prepared query, every result row stepped through: a baseline.
inline double bareQuerySeconds(sqlite3 *db, const char *sql, int calls = 5)
{
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    const int lastColumn = sqlite3_column_count(stmt) - 1;
    const double seconds = bench::secondsPerCall(
        [&] {
            while (sqlite3_step(stmt) == SQLITE_ROW)
                benchmark::DoNotOptimize(sqlite3_column_int64(stmt, lastColumn));
            sqlite3_reset(stmt);
        },
        calls);
    sqlite3_finalize(stmt);
    return seconds;
}

} // namespace bench
