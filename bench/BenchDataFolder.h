#pragma once

#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "support/FixedEnvironment.h"
#include "support/TableFileFixture.h"

#include <QDir>
#include <QTemporaryDir>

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

} // namespace bench
