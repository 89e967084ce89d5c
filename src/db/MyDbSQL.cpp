#include "db/MyDbSQL.h"

#include "db/MyRowChangeLog.h"

#include "prgutil/MyRegUtil.h"
#include "util/MyDataStore.h"
#include "util/MyException.h"
#include "util/MyUtilConvert.h"
#include "util/MyUtil.h"

#include <QDebug>
#include <sqlite3.h>
#include <QFile>
#include <QRegularExpression>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

int g_openedTransactions = 0;
uint64_t g_connectionsOpened = 0;

void logTransactionCount(const char *operation, int expected)
{
    if (g_openedTransactions != expected)
        qDebug().noquote().nospace() << operation << " openedTransactions:" << g_openedTransactions;
}

} // namespace

MyDbSQL::MyDbSQL(const QString &path, bool create) : MyDbSQL(path, create, DeferSchemaCheck{})
{
    finishOpening(create);
}

MyDbSQL::MyDbSQL(const QString &path, bool create, DeferSchemaCheck) : MyDb(path), m_dbPath(path)
{
    m_con = std::make_unique<MyCon>();
    openDatabase(path, create);
}

MyDbSQL::~MyDbSQL() = default;

void MyDbSQL::finishOpening(bool create)
{
    if (!create)
        updateDb();
    try {
        m_con->getFirstResultSet(u"PRAGMA journal_mode = DELETE"_s, {});
    } catch (const std::exception &) {
        // The journal mode is a preference; the database works without it.
    }
}

bool MyDbSQL::openDatabase(const QString &path, bool create)
{
    m_dbPath = path;
    m_connectionSerial = ++g_connectionsOpened;
    m_rowChanges.reset();
    return m_con->getConnection(path, create);
}

MyRowChangeLog &MyDbSQL::rowChanges()
{
    if (!m_rowChanges)
        m_rowChanges = std::make_unique<MyRowChangeLog>(handle());
    return *m_rowChanges;
}

MyDbSQL::ContentStamp MyDbSQL::contentStamp() const
{
    // Rows changed inside a transaction that rolled back still count: the stamp only errs towards
    // a fresh read.
    return {m_connectionSerial, int64_t(sqlite3_total_changes64(handle()))};
}

void MyDbSQL::execSQL(const QString &sql) { m_con->sqlExecute(sql); }

void MyDbSQL::execSQL(const QString &sql, const QList<Value> &parameters) { m_con->sqlExecute(sql, parameters); }

void MyDbSQL::execKeptSQL(const QString &sql) { m_con->sqlExecuteKept(sql); }

std::shared_ptr<MyDataStore> MyDbSQL::query(const QString &sql, const QList<int> &typeCodes)
{
    return m_con->getFirstResultSet(sql, typeCodes);
}

std::shared_ptr<MyDataStore> MyDbSQL::query(const QString &sql, const QList<int> &typeCodes,
                                            const QList<Value> &parameters)
{
    return m_con->getFirstResultSet(sql, typeCodes, parameters);
}

QList<QList<Value>> MyDbSQL::queryRows(const QString &sql, const QList<Value> &parameters)
{
    return m_con->rowsOf(sql, parameters);
}

bool MyDbSQL::isTableExist(const QString &tableName)
{
    const auto result =
        query(u"SELECT count(*) FROM sqlite_master WHERE type='table' and name="_s + quote2(tableName), {1});
    return result->getRowCount() > 0 && result->getLongValueAt2(0, 0).value_or(0) != 0;
}

QString MyDbSQL::quote2(const std::optional<QString> &value, bool withQuotes)
{
    if (!value)
        return u"null"_s;
    QString text = *value;
    text.replace(u'\'', u"''"_s);
    return withQuotes ? u'\'' + text + u'\'' : text;
}

// --- transactions

void MyDbSQL::beginTransaction()
{
    logTransactionCount("beginTransaction", 0);
    execKeptSQL(u"BEGIN EXCLUSIVE;"_s);
    ++g_openedTransactions;
}

void MyDbSQL::commitTransaction()
{
    logTransactionCount("commitTransaction", 1);
    execKeptSQL(u"COMMIT;"_s);
    --g_openedTransactions;
}

void MyDbSQL::rollbackTransaction() noexcept
{
    logTransactionCount("rollbackTransaction", 1);
    // Settings read inside the transaction may be gone with it.
    m_settings.clear();
    try {
        execKeptSQL(u"ROLLBACK;"_s);
        --g_openedTransactions;
    } catch (...) {
        // The exception that made the caller roll back is the one that matters.
    }
}

void MyDbSQL::startWritingBack()
{
#ifdef __linux__
    const char *file = sqlite3_db_filename(handle(), "main");
    if (!file || !*file)
        return;
    // The pages of a file are written back through whichever descriptor asks.
    const int fd = ::open(file, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    ::close(fd);
#endif
}

void MyDbSQL::runInTransaction(const std::function<void()> &work)
{
    beginTransaction();
    try {
        work();
        commitTransaction();
    } catch (...) {
        rollbackTransaction();
        throw;
    }
}

int MyDbSQL::openedTransactions() { return g_openedTransactions; }

// --- settings store

std::optional<QString> MyDbSQL::getDbParameter(const QString &name)
{
    if (const auto *cached = m_settings.find(name))
        return *cached;
    const auto result = query(u"SELECT value FROM dbparameter WHERE name=?"_s, {3}, {name});
    std::optional<QString> value;
    if (result->getRowCount() > 0)
        value = result->getStringValueAt2(0, 0);
    m_settings.put(name, value);
    return value;
}

std::optional<QString> MyDbSQL::getProperty(const QString &name, const std::optional<QString> &defaultValue)
{
    auto value = getDbParameter(name);
    return value ? value : defaultValue;
}

void MyDbSQL::setDbParameter(const QString &name, const std::optional<QString> &value)
{
    // Storing the stored text again would cost a commit for nothing (the window's bounds are
    // stored on every move). A null is always written: a missing setting reads as null too.
    if (value && getDbParameter(name) == value)
        return;
    m_settings.remove(name);
    execSQL(u"INSERT OR REPLACE INTO dbparameter (name, value) VALUES (?, ?)"_s, {name, value});
}

void MyDbSQL::deleteDbParameter(const QString &name)
{
    m_settings.remove(name);
    execSQL(u"DELETE FROM dbparameter WHERE name=?"_s, {name});
}

double MyDbSQL::getDoubleProperty(const QString &name)
{
    const auto value = getDbParameter(name);
    return MyUtilConvert::stringToDouble(value ? Value(*value) : Value());
}

bool MyDbSQL::getBoolProperty()
{
    return MyDataStoreBase::convertToBoolean(Value(*getProperty(u"WINDOW_ISMAXIMUM"_s, u"NO"_s))).value_or(false);
}

// --- schema

MyVector<MyDbSQLTable> MyDbSQL::getTableDefs()
{
    const QString integer = u"INTEGER"_s;
    const QString varchar = u"VARCHAR"_s;
    const QString text = u"TEXT"_s;
    const QString notNull = u"NOT NULL"_s;
    const QString unique = u"UNIQUE INDEX"_s;
    const QString index = u"INDEX"_s;

    MyVector<MyDbSQLTable> tables;
    tables.add(MyDbSQLTable(u"dbparameter"_s)
                   .addDef(u"name"_s, varchar, notNull)
                   .addDef(u"value"_s, varchar)
                   .addIndex(unique, u"IX_parameter_1"_s, {u"name"_s}));
    tables.add(MyDbSQLTable(u"file"_s)
                             .addDef(u"id"_s, integer, notNull)
                             .addDef(u"name"_s, varchar)
                             .addDef(u"modify_date"_s, varchar)
                             .addDef(u"type"_s, varchar)
                             .addDef(u"content"_s, u"BLOB"_s)
                   .addChangeMarks()
                   .addIndex(unique, u"IX_file_1"_s, {u"id"_s})
                   .addIndex(index, u"IX_file_2"_s, {u"mod_up_id"_s}));
    tables.add(MyDbSQLTable(u"item"_s)
                             .addDef(u"id"_s, integer, notNull)
                             .addDef(u"name"_s, text)
                             .addDef(u"order_num"_s, integer)
                             .addDef(u"modify_date"_s, varchar)
                   .addChangeMarks()
                   .addIndex(unique, u"IX_item_1"_s, {u"id"_s})
                   .addIndex(index, u"IX_item_2"_s, {u"order_num"_s})
                   .addIndex(index, u"IX_item_3"_s, {u"mod_up_id"_s}));
    tables.add(MyDbSQLTable(u"item_content"_s)
                             .addDef(u"item_id"_s, integer, notNull)
                             .addDef(u"data"_s, text)
                   .addChangeMarks()
                   .addIndex(unique, u"IX_item_content_1"_s, {u"item_id"_s})
                   .addIndex(index, u"IX_item_content_2"_s, {u"mod_up_id"_s}));
    tables.add(MyDbSQLTable(u"item_highlight"_s)
                             .addDef(u"id"_s, integer, notNull)
                             .addDef(u"item_id"_s, integer)
                             .addDef(u"module_id"_s, integer)
                             .addDef(u"module_item_id"_s, integer)
                             .addDef(u"pos"_s, integer)
                             .addDef(u"pos_end"_s, integer)
                             .addDef(u"highlight_type"_s, integer)
                             .addDef(u"highlight_value"_s, text)
                             .addDef(u"modify_date"_s, varchar)
                   .addChangeMarks()
                   .addIndex(unique, u"IX_highlight_1"_s, {u"id"_s})
                   .addIndex(index, u"IX_highlight_2"_s, {u"module_id"_s, u"module_item_id"_s})
                   .addIndex(index, u"IX_highlight_3"_s, {u"mod_up_id"_s}));
    tables.add(MyDbSQLTable(u"item_property"_s)
                             .addDef(u"id"_s, integer, notNull)
                             .addDef(u"item_id"_s, integer)
                             .addDef(u"property_id"_s, integer)
                   .addChangeMarks()
                   .addIndex(unique, u"IX_item_property_1"_s, {u"id"_s})
                   .addIndex(index, u"IX_item_property_2"_s, {u"item_id"_s})
                   .addIndex(index, u"IX_item_property_3"_s, {u"mod_up_id"_s}));
    tables.add(MyDbSQLTable(u"item_verse"_s)
                             .addDef(u"id"_s, integer, notNull)
                             .addDef(u"item_id"_s, integer)
                             .addDef(u"module_id"_s, integer)
                             .addDef(u"book"_s, integer)
                             .addDef(u"chapter"_s, integer)
                             .addDef(u"verse"_s, integer)
                             .addDef(u"verse_end"_s, integer)
                             .addDef(u"is_internal"_s, integer)
                             .addDef(u"modify_date"_s, varchar)
                             .addDef(u"order_num"_s, integer)
                   .addChangeMarks()
                   .addIndex(unique, u"IX_item_verse_1"_s, {u"id"_s})
                   .addIndex(index, u"IX_item_verse_2"_s, {u"item_id"_s})
                   .addIndex(index, u"IX_item_verse_3"_s, {u"book"_s, u"chapter"_s, u"verse"_s})
                   .addIndex(index, u"IX_item_verse_4"_s, {u"module_id"_s})
                   .addIndex(index, u"IX_item_verse_5"_s, {u"mod_up_id"_s}));
    tables.add(MyDbSQLTable(u"commentary"_s)
                             .addDef(u"item_id"_s, integer)
                             .addDef(u"book"_s, integer)
                             .addDef(u"chapter"_s, integer)
                             .addDef(u"verse"_s, integer)
                             .addDef(u"verse_end"_s, integer)
                             .addDef(u"word"_s, integer)
                   .addChangeMarks()
                   .addIndex(unique, u"IX_commentary_1"_s, {u"item_id"_s})
                   .addIndex(index, u"IX_commentary_2"_s, {u"book"_s, u"chapter"_s, u"verse"_s})
                   .addIndex(index, u"IX_commentary_3"_s, {u"mod_up_id"_s}));
    tables.add(MyDbSQLTable(u"module"_s).addDef(u"id"_s, integer, notNull).addDef(u"module_type"_s, text)
                   .addChangeMarks()
                   .addIndex(unique, u"IX_highlight_module_1"_s, {u"id"_s})
                   .addIndex(index, u"IX_highlight_module_2"_s, {u"mod_up_id"_s}));
    tables.add(MyDbSQLTable(u"property"_s)
                             .addDef(u"id"_s, integer, notNull)
                             .addDef(u"name"_s, varchar)
                             .addDef(u"highlight_type1"_s, integer)
                             .addDef(u"highlight_value1"_s, text)
                             .addDef(u"highlight_type2"_s, integer)
                             .addDef(u"highlight_value2"_s, text)
                             .addDef(u"internal_category_type"_s, integer)
                             .addDef(u"modify_date"_s, varchar)
                             .addDef(u"order_num"_s, integer)
                   .addChangeMarks()
                   .addIndex(unique, u"IX_category_1"_s, {u"id"_s})
                   .addIndex(index, u"IX_category_2"_s, {u"name"_s})
                   .addIndex(index, u"IX_category_3"_s, {u"mod_up_id"_s}));
    return tables;
}

QString MyDbSQL::getDefStruVersion() { return u"1.0"_s; }

void MyDbSQL::createDb()
{
    const MyVector<MyDbSQLTable> tables = getTableDefs();
    runInTransaction([&] {
        for (const MyDbSQLTable &table : tables)
            for (const QString &statement : planTableCreation(table).statements)
                execSQL(statement);
        m_con->clearStatementCache();
        setDbParameter(u"DICT_TYPE"_s, u"MySysData"_s);
        setDbParameter(u"MODULE_NAME"_s, u"MySysData"_s);
        initStruVersion();
        setDbParameter(u"STRU_VERSION"_s, getDefStruVersion());
    });
}

void MyDbSQL::updateDb()
{
    const QSet<QString> present = existingTableNames();
    // Nothing in it: a creation that was stopped before it committed. The file is new.
    if (present.isEmpty()) {
        createDb();
        return;
    }
    // A file without settings is as old as it gets.
    const bool hasSettings = present.contains(u"dbparameter"_s);
    const QString fromVersion = hasSettings ? getStruVersion() : u"1.0"_s;
    if (MyRegUtil::compareVersions(fromVersion, getDefStruVersion()) > 0)
        throw MyException(u"The database was made by a newer version of the program (schema version "_s
                          + fromVersion + u", this program knows "_s + getDefStruVersion()
                          + u"). It was left unchanged; please install the newer program."_s);
    const MyVector<MyDbSQLTable> tables = getTableDefs();
    // A declared table that went missing is made again by the upgrade, even at the current version.
    const bool complete = std::all_of(tables.begin(), tables.end(), [&](const MyDbSQLTable &table) {
        return present.contains(table.getTableName().toLower());
    });
    if (hasSettings && fromVersion == getDefStruVersion() && complete)
        return;
    runInTransaction([&] {
        std::vector<TablePlan> plans;
        bool dropsData = false;
        for (const MyDbSQLTable &table : tables) {
            plans.push_back(isTableExist(table.getTableName()) ? planTableUpgrade(table) : planTableCreation(table));
            dropsData = dropsData || plans.back().dropsData;
        }
        if (dropsData)
            backUpBeforeUpgrade(fromVersion);
        for (const TablePlan &plan : plans)
            for (const QString &statement : plan.statements)
                execSQL(statement);
        // Statements kept from before the rebuild must not run on the tables that replaced theirs.
        m_con->clearStatementCache();
        upgradeData(fromVersion);
        initStruVersion();
        setDbParameter(u"STRU_VERSION"_s, getDefStruVersion());
    });
}

void MyDbSQL::upgradeData(const QString &) {}

QSet<QString> MyDbSQL::existingTableNames()
{
    const auto rows = query(u"SELECT lower(name) FROM sqlite_master WHERE type='table'"_s, {3});
    QSet<QString> names;
    for (int64_t row = 0; row < rows->getRowCount(); ++row)
        names.insert(rows->getStringValueAt2(row, 0).value_or(QString()));
    return names;
}

QStringList MyDbSQL::getUpdateTableRuns(const MyDbSQLTable &declared) { return planTableUpgrade(declared).statements; }

MyDbSQL::TablePlan MyDbSQL::planTableCreation(const MyDbSQLTable &declared) const
{
    TablePlan plan;
    plan.statements += declared.getCreateTable();
    for (qsizetype i = 0; i < declared.getIndexCount(); ++i)
        plan.statements += declared.getCreateIndex(i);
    return plan;
}

namespace {

bool columnsMatch(const MyDbSQLTable &declared, const MyDbSQLTable &existing)
{
    if (declared.getColumnCount() != existing.getColumnCount())
        return false;
    for (qsizetype i = 0; i < declared.getColumnCount(); ++i) {
        const auto &d = declared.getColumn(i);
        const auto &e = existing.getColumn(i);
        if (d.name.compare(e.name, Qt::CaseInsensitive) != 0 || d.type != e.type || d.constraint != e.constraint
            || MyDbSQLTable::normalizedDefault(d.type, d.defaultValue)
                != MyDbSQLTable::normalizedDefault(d.type, e.defaultValue))
            return false;
    }
    return true;
}

} // namespace

MyDbSQL::TablePlan MyDbSQL::planTableUpgrade(const MyDbSQLTable &declared)
{
    const QString &name = declared.getTableName();
    MyDbSQLTable existing(name);
    existing.fillTableNameFromDb(*this);
    TablePlan plan;
    if (columnsMatch(declared, existing))
        return plan;

    const QString temporary = u"Temp_"_s + name + u'0';
    if (isTableExist(temporary)) {
        plan.statements += MyDbSQLTable::dropTableStatement(temporary);
        plan.dropsData = true;
    }
    plan.statements += declared.getCreateTable(temporary);
    for (qsizetype i = 0; i < existing.getColumnCount(); ++i) {
        const auto &column = existing.getColumn(i);
        const qsizetype d = declared.findColumn(column.name);
        if (d < 0) {
            plan.dropsData = true;
            continue;
        }
        const auto &target = declared.getColumn(d);
        if (!column.constraint.isEmpty() || target.constraint.compare(u"NOT NULL", Qt::CaseInsensitive) != 0)
            continue;
        const auto fill = MyDbSQLTable::normalizedDefault(target.type, target.defaultValue);
        if (fill && !fill->isEmpty())
            plan.statements += u"UPDATE "_s + name + u" SET "_s + column.name + u" = "_s + *fill + u" WHERE "_s
                + column.name + u" IS NULL"_s;
    }
    const QString common = declared.getColumnNames(existing);
    if (!common.isEmpty())
        plan.statements += u"INSERT INTO "_s + temporary + u'(' + common + u")  SELECT "_s + common + u" FROM "_s + name;
    plan.statements += declared.getDropTable();
    plan.statements += u"ALTER TABLE "_s + temporary + u" RENAME TO "_s + name;
    for (qsizetype i = 0; i < declared.getIndexCount(); ++i)
        plan.statements += declared.getCreateIndex(i);
    return plan;
}

void MyDbSQL::backUpBeforeUpgrade(const QString &fromVersion)
{
    // Called under the upgrade's exclusive lock, before anything is written, so the file is whole.
    QString version = fromVersion;
    version.remove(QRegularExpression(u"[^0-9A-Za-z.]"_s));
    const QString backup = m_dbPath + u'.' + version + u".bak"_s;
    const QString partial = backup + u".part"_s;
    QFile::remove(partial);
    if (!QFile::copy(m_dbPath, partial) || (QFile::exists(backup) && !QFile::remove(backup))
        || !QFile::rename(partial, backup)) {
        QFile::remove(partial);
        throw MyFileSystemError(u"Cannot copy the database before its upgrade: "_s + backup);
    }
}
