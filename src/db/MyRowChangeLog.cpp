#include "db/MyRowChangeLog.h"

#include <sqlite3.h>

#include <cstring>

namespace {

// Enough for the rows of many learning steps; a bulk change beyond it simply counts as everything.
constexpr size_t kKeptEntries = 4096;

} // namespace

MyRowChangeLog::MyRowChangeLog(sqlite3 *db) : m_db(db)
{
    m_settledTotal = sqlite3_total_changes64(db);
    sqlite3_update_hook(db, &MyRowChangeLog::onChange, this);
    sqlite3_set_authorizer(db, &MyRowChangeLog::authorize, this);
}

MyRowChangeLog::~MyRowChangeLog()
{
    sqlite3_update_hook(m_db, nullptr, nullptr);
    sqlite3_set_authorizer(m_db, nullptr, nullptr);
}

void MyRowChangeLog::onChange(void *self, int operation, const char *database, const char *table, long long rowid)
{
    auto &log = *static_cast<MyRowChangeLog *>(self);
    ++log.m_hooked;
    const int index = std::strcmp(database, "main") == 0 ? log.tableIndex(table)
                                                         : log.tableIndex(std::string(database) + '.' + table);
    log.m_entries.push_back({++log.m_serial, index, {operation, rowid}});
    if (log.m_entries.size() > kKeptEntries)
        log.m_entries.pop_front();
}

int MyRowChangeLog::authorize(void *self, int action, const char *first, const char *, const char *, const char *)
{
    auto &log = *static_cast<MyRowChangeLog *>(self);
    switch (action) {
    case SQLITE_DROP_TABLE:
    case SQLITE_DROP_TEMP_TABLE:
    case SQLITE_DROP_VIEW:
    case SQLITE_DROP_TEMP_VIEW:
    case SQLITE_DROP_VTABLE:
        // A DROP asks next for the right to delete from what it drops, and would be left undone
        // if told to ignore it.
        log.m_dropping = first ? first : "";
        return SQLITE_OK;
    case SQLITE_DELETE:
        if (!first || std::strncmp(first, "sqlite_", 7) == 0)
            return SQLITE_OK;
        if (log.m_dropping == first) {
            log.m_dropping.clear();
            return SQLITE_OK;
        }
        // A DELETE without WHERE would empty the table at once, unseen by the update hook; told to
        // ignore it, SQLite deletes the rows one by one instead, each seen.
        return SQLITE_IGNORE;
    default:
        return SQLITE_OK;
    }
}

int MyRowChangeLog::tableIndex(std::string_view table)
{
    for (size_t i = 0; i < m_tables.size(); ++i)
        if (m_tables[i] == table)
            return int(i);
    m_tables.emplace_back(table);
    return int(m_tables.size()) - 1;
}

void MyRowChangeLog::settle()
{
    const int64_t total = sqlite3_total_changes64(m_db);
    if (total - m_settledTotal != m_hooked - m_settledHooked)
        m_unplacedAt = ++m_serial;
    m_settledTotal = total;
    m_settledHooked = m_hooked;
}

int64_t MyRowChangeLog::serial()
{
    settle();
    return m_serial;
}

bool MyRowChangeLog::knowsAllSince(int64_t since)
{
    settle();
    const bool reachesBack = m_entries.empty() || m_entries.front().serial <= since + 1;
    return m_unplacedAt <= since && reachesBack;
}

std::deque<MyRowChangeLog::Entry>::const_iterator MyRowChangeLog::firstAfter(int64_t since) const
{
    auto entry = m_entries.end();
    while (entry != m_entries.begin() && std::prev(entry)->serial > since)
        --entry;
    return entry;
}

std::optional<std::vector<std::string>> MyRowChangeLog::tablesChangedSince(int64_t since)
{
    if (!knowsAllSince(since))
        return std::nullopt;
    std::vector<bool> changed(m_tables.size());
    for (auto entry = firstAfter(since); entry != m_entries.end(); ++entry)
        changed[size_t(entry->table)] = true;
    std::vector<std::string> tables;
    for (size_t i = 0; i < m_tables.size(); ++i)
        if (changed[i])
            tables.push_back(m_tables[i]);
    return tables;
}

std::optional<std::vector<MyRowChangeLog::Change>> MyRowChangeLog::changesSince(const char *table, int64_t since)
{
    if (!knowsAllSince(since))
        return std::nullopt;
    const int wanted = tableIndex(table);
    std::vector<Change> changes;
    for (auto entry = firstAfter(since); entry != m_entries.end(); ++entry)
        if (entry->table == wanted)
            changes.push_back(entry->change);
    return changes;
}
