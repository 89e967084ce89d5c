#include "db/MyCon.h"

#include "util/MyDataStore.h"
#include "util/File_.h"
#include "util/MyException.h"
#include "util/MyResultSet.h"

#include <QFileInfo>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace {

[[noreturn]] void raise(sqlite3 *db)
{
    throw MySqliteError(QString::fromUtf8(sqlite3_errmsg(db)), sqlite3_extended_errcode(db));
}

// True while a row is ready, false once the statement is done; a failure raises.
bool stepOrRaise(sqlite3 *db, sqlite3_stmt *stmt)
{
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        raise(db);
    return false;
}

bool isBlank(const char *from, const char *to)
{
    for (const char *p = from; p < to; ++p)
        if (*p != ' ' && *p != '\t' && *p != '\n' && *p != '\r' && *p != ';')
            return false;
    return true;
}

// Kept statements beyond this many are all dropped: texts built with literals never repeat.
constexpr qsizetype MAX_KEPT_STATEMENTS = 256;

// One run of a prepared statement; a row table reads its result. A kept statement is reset and
// its parameters cleared when the run ends, any other is finalised.
class Statement : public MyResultSet {
public:
    Statement(sqlite3 *db, sqlite3_stmt *stmt, bool kept) : m_db(db), m_stmt(stmt), m_kept(kept) {}
    ~Statement() override
    {
        if (!m_stmt)
            return;
        if (!m_kept) {
            sqlite3_finalize(m_stmt);
            return;
        }
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }

    void bind(const QList<Value> &parameters)
    {
        for (int i = 0; i < parameters.size(); ++i)
            if (bindOne(i + 1, parameters[i]) != SQLITE_OK)
                raise(m_db);
    }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    // True while a row is ready; false once the statement is done (also for an empty text).
    bool next() override { return m_stmt && stepOrRaise(m_db, m_stmt); }
    int columnCount() const override { return m_stmt ? sqlite3_column_count(m_stmt) : 0; }
    QString columnName(int i) const override
    {
        return QString::fromUtf16(static_cast<const char16_t *>(sqlite3_column_name16(m_stmt, i)));
    }
    Value value(int i) const override
    {
        switch (sqlite3_column_type(m_stmt, i)) {
        case SQLITE_INTEGER:
            return Value(int64_t(sqlite3_column_int64(m_stmt, i)));
        case SQLITE_FLOAT:
            return Value(sqlite3_column_double(m_stmt, i));
        case SQLITE_TEXT: {
            // The file keeps UTF-8; decoding it here is cheaper than letting SQLite convert.
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, i));
            return Value(QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, i)));
        }
        case SQLITE_BLOB: {
            const auto *bytes = static_cast<const char *>(sqlite3_column_blob(m_stmt, i));
            return Value(QByteArray(bytes, sqlite3_column_bytes(m_stmt, i)));
        }
        default:
            return Value();
        }
    }

private:
    int bindOne(int position, const Value &v)
    {
        if (v.isNull())
            return sqlite3_bind_null(m_stmt, position);
        if (v.isInt() || v.isBool())
            return sqlite3_bind_int64(m_stmt, position, v.toInt());
        if (v.isReal())
            return sqlite3_bind_double(m_stmt, position, v.toReal());
        if (v.kind() == Value::Kind::Bytes) {
            const QByteArray &bytes = v.toBytes();
            return sqlite3_bind_blob(m_stmt, position, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        }
        // The file keeps UTF-8: text bound as UTF-16 would be converted by SQLite, which is slower.
        const QByteArray text = (v.isText() ? v.toText() : v.toString()).toUtf8();
        return sqlite3_bind_text(m_stmt, position, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }

    sqlite3 *m_db;
    sqlite3_stmt *m_stmt;
    bool m_kept;
};

// Whatever follows the first statement may only be blanks, semicolons and comments.
bool holdsOnlyOneStatement(sqlite3 *db, const char *tail, const char *end)
{
    while (tail && !isBlank(tail, end)) {
        sqlite3_stmt *next = nullptr;
        const char *after = nullptr;
        const int rc = sqlite3_prepare_v2(db, tail, int(end - tail), &next, &after);
        sqlite3_finalize(next);
        if (rc != SQLITE_OK || next || after == tail)
            return false;
        tail = after;
    }
    return true;
}

// SQLite's memory statistics take a global lock around every allocation; the program reads none.
// Set before the first connection opens, as SQLite requires.
void configureSqliteOnce()
{
    static const bool configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    Q_UNUSED(configured);
}

} // namespace

MyCon::MyCon() = default;

MyCon::~MyCon()
{
    clearStatementCache();
    sqlite3_close_v2(m_db);
}

bool MyCon::getConnection(const QString &path, bool create)
{
    // The program uses a connection from one thread only, so SQLite's lock around every call,
    // a large share of a walk over many rows, is left out.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    if (create) {
        try {
            File_::mkdirs(QFileInfo(path).absolutePath());
        } catch (const MyException &) {
            // shows when opening
        }
        flags |= SQLITE_OPEN_CREATE;
    }
    configureSqliteOnce();
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        throw MySqliteError(message, rc);
    }
    clearStatementCache();
    sqlite3_close_v2(m_db);
    m_db = db;
    return true;
}

void MyCon::clearStatementCache()
{
    for (sqlite3_stmt *stmt : std::as_const(m_statements))
        sqlite3_finalize(stmt);
    m_statements.clear();
}

sqlite3_stmt *MyCon::prepare(const QString &sql)
{
    const QByteArray utf8 = sql.toUtf8();
    const char *end = utf8.constData() + utf8.size();
    const char *tail = nullptr;
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, utf8.constData(), int(utf8.size()), &stmt, &tail) != SQLITE_OK)
        raise(m_db);
    ++m_preparedCount;
    if (!holdsOnlyOneStatement(m_db, tail, end)) {
        sqlite3_finalize(stmt);
        throw MyException(u"An SQL text may hold only one statement."_s);
    }
    return stmt;
}

sqlite3_stmt *MyCon::keptStatement(const QString &sql)
{
    if (sqlite3_stmt *kept = m_statements.value(sql))
        return kept;
    sqlite3_stmt *stmt = prepare(sql);
    // An empty text prepares to no statement, which has nothing to keep.
    if (!stmt)
        return nullptr;
    if (m_statements.size() >= MAX_KEPT_STATEMENTS)
        clearStatementCache();
    m_statements.insert(sql, stmt);
    return stmt;
}

sqlite3_stmt *MyCon::statementFor(const QString &sql, const QList<Value> &parameters)
{
    return parameters.isEmpty() ? prepare(sql) : keptStatement(sql);
}

void MyCon::sqlExecute(const QString &sql, const QList<Value> &parameters)
{
    runToEnd(statementFor(sql, parameters), !parameters.isEmpty(), parameters);
}

void MyCon::sqlExecuteKept(const QString &sql) { runToEnd(keptStatement(sql), true, {}); }

QList<QList<Value>> MyCon::rowsOf(const QString &sql, const QList<Value> &parameters)
{
    Statement statement(m_db, keptStatement(sql), true);
    statement.bind(parameters);
    QList<QList<Value>> rows;
    const int columns = statement.columnCount();
    while (statement.next()) {
        QList<Value> &row = rows.emplace_back();
        row.reserve(columns);
        for (int i = 0; i < columns; ++i)
            row.append(statement.value(i));
    }
    return rows;
}

void MyCon::withKeptStatement(const QString &sql, const std::function<void(sqlite3_stmt *)> &work)
{
    sqlite3_stmt *stmt = keptStatement(sql);
    if (!stmt)
        return;
    const Statement resetAfterwards(m_db, stmt, true);
    work(stmt);
}

bool MyCon::step(sqlite3_stmt *stmt) { return stepOrRaise(m_db, stmt); }

void MyCon::StatementEnd::operator()(sqlite3_stmt *stmt) const { sqlite3_finalize(stmt); }

void MyCon::runToEnd(sqlite3_stmt *stmt, bool kept, const QList<Value> &parameters)
{
    Statement statement(m_db, stmt, kept);
    statement.bind(parameters);
    while (statement.next()) {
    }
}

std::shared_ptr<MyDataStore> MyCon::getFirstResultSet(const QString &sql, const QList<int> &typeCodes,
                                                      const QList<Value> &parameters)
{
    Statement statement(m_db, statementFor(sql, parameters), !parameters.isEmpty());
    statement.bind(parameters);
    if (typeCodes.isEmpty())
        return std::make_shared<MyDataStore>(statement);
    MyVector<Value> codes;
    for (const int code : typeCodes)
        codes.add(code);
    return std::make_shared<MyDataStore>(statement, &codes);
}
