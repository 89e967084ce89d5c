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
}

MyRowChangeLog::~MyRowChangeLog() { sqlite3_update_hook(m_db, nullptr, nullptr); }

void MyRowChangeLog::onChange(void *self, int operation, const char *, const char *table, long long rowid)
{
    auto &log = *static_cast<MyRowChangeLog *>(self);
    ++log.m_hooked;
    log.m_entries.push_back({++log.m_serial, log.tableIndex(table), {operation, rowid}});
    if (log.m_entries.size() > kKeptEntries)
        log.m_entries.pop_front();
}

int MyRowChangeLog::tableIndex(const char *table)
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
    std::vector<Change> changes;
    for (auto entry = firstAfter(since); entry != m_entries.end(); ++entry)
        if (m_tables[size_t(entry->table)] == table)
            changes.push_back(entry->change);
    return changes;
}
