#pragma once

#include "db/MyCon.h"
#include "db/MyDb.h"
#include "db/MyDbSQLTable.h"
#include "util/MyHashMap.h"
#include "util/MyVector.h"

#include <QList>
#include <QSet>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class MyDataStore;
class MyRowChangeLog;

// An SQLite database: statements and queries (one statement per text), the SQL literal of a text,
// the one exclusive transaction frame (it does not nest), the settings store of the table
// "dbparameter" with its cache, and the schema kept as table declarations: creation of a new file
// and the compare-and-rebuild upgrade of an existing one.
class MyDbSQL : public MyDb {
public:
    // Opens (create false) or creates the file; an existing file is brought to the declared schema.
    MyDbSQL(const QString &path, bool create);
    ~MyDbSQL() override;

    bool openDatabase(const QString &path, bool create);

    void execSQL(const QString &sql);
    // The same with each "?" bound to the next parameter; for values from outside input.
    void execSQL(const QString &sql, const QList<Value> &parameters);
    // A fixed text without parameters that runs often (transaction frames, savepoints), kept prepared.
    void execKeptSQL(const QString &sql);
    std::shared_ptr<MyDataStore> query(const QString &sql, const QList<int> &typeCodes = {});
    // The same with each "?" bound to the next parameter; for conditions built from outside input.
    std::shared_ptr<MyDataStore> query(const QString &sql, const QList<int> &typeCodes, const QList<Value> &parameters);
    // The rows as plain values (see MyCon::rowsOf); each "?" takes the next parameter.
    QList<QList<Value>> queryRows(const QString &sql, const QList<Value> &parameters);
    // The kept statement of the text, lent to work with raw values (see MyCon::withKeptStatement).
    void withKeptStatement(const QString &sql, const std::function<void(sqlite3_stmt *)> &work)
    {
        m_con->withKeptStatement(sql, work);
    }
    bool step(sqlite3_stmt *stmt) { return m_con->step(stmt); }
    // A statement of the caller's own (see MyCon::prepareOwn).
    MyCon::OwnStatement prepareOwn(const QString &sql) { return m_con->prepareOwn(sql); }
    bool isTableExist(const QString &tableName);
    // The SQL literal of a text: "null" for null, quotes doubled, wrapped in quotes unless told not to.
    static QString quote2(const std::optional<QString> &value, bool withQuotes = true);

    void beginTransaction();
    void commitTransaction();
    void rollbackTransaction() noexcept;
    // begin, work, commit; on any exception a rollback, and the exception goes on to the caller.
    void runInTransaction(const std::function<void()> &work);
    // The number of open transactions, as the frame counts them (shared by every database).
    static int openedTransactions();
    // Lets the system start writing to disk what the open transaction has written to the file so
    // far, without waiting for it. A long transaction calls it between its steps, so its commit's
    // sync has little left to write and holds the window for less; what the commit guarantees is
    // the same.
    void startWritingBack();

    // --- settings store
    std::optional<QString> getDbParameter(const QString &name) override;
    std::optional<QString> getProperty(const QString &name, const std::optional<QString> &defaultValue = std::nullopt);
    void setDbParameter(const QString &name, const std::optional<QString> &value);
    void setProperty(const QString &name, const std::optional<QString> &value) { setDbParameter(name, value); }
    void deleteDbParameter(const QString &name);
    double getDoubleProperty(const QString &name);
    // Whether the window was left maximised ("WINDOW_ISMAXIMUM").
    bool getBoolProperty();

    // --- schema
    virtual MyVector<MyDbSQLTable> getTableDefs();
    virtual QString getDefStruVersion();
    void createDb();
    void updateDb();
    // The statements that bring one existing table to its declaration; none when it matches.
    QStringList getUpdateTableRuns(const MyDbSQLTable &declared);

    sqlite3 *handle() const { return m_con->handle(); }
    // Differs from every earlier stamp of any database once rows may have changed through this
    // connection, so that what was read from it can be kept until then.
    struct ContentStamp {
        uint64_t connection = 0;
        int64_t changes = 0;
        bool operator==(const ContentStamp &) const = default;
    };
    ContentStamp contentStamp() const;
    // The row changes made through this connection.
    MyRowChangeLog &rowChanges();
    int64_t preparedStatementCount() const { return m_con->preparedCount(); }

protected:
    struct DeferSchemaCheck {};
    // Opens the file only; the derived class finishes with finishOpening once it is complete, so
    // that its own schema and upgrade steps take part.
    MyDbSQL(const QString &path, bool create, DeferSchemaCheck);
    void finishOpening(bool create);
    // Data changes of an upgrade, run inside its transaction after the tables are in shape.
    virtual void upgradeData(const QString &fromVersion);

private:
    struct TablePlan {
        QStringList statements;
        bool dropsData = false;  // an existing column or a leftover table goes
    };
    TablePlan planTableUpgrade(const MyDbSQLTable &declared);
    TablePlan planTableCreation(const MyDbSQLTable &declared) const;
    void backUpBeforeUpgrade(const QString &fromVersion);
    // The names of the tables in the file, in lower case (SQLite's names ignore case).
    QSet<QString> existingTableNames();

    std::unique_ptr<MyCon> m_con;
    std::unique_ptr<MyRowChangeLog> m_rowChanges;  // of m_con's connection, gone before it
    uint64_t m_connectionSerial = 0;
    QString m_dbPath;
    MyHashMap<QString, std::optional<QString>> m_settings;
};
