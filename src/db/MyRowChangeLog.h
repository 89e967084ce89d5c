#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

// The rows each statement of one connection inserted, updated or deleted, by table and rowid, so
// that what was read from a table can be kept while other tables change, and refreshed row by row
// when its own rows do. It errs towards "changed": a change it cannot place (a table without
// rowids) or one older than it remembers counts as a change of every table.
//
// SQLite gives a connection one update hook and one authorizer, and a second holder silently
// switches the first off: this log is the only holder of both, and everything that follows row
// changes of the connection asks it. Its authorizer makes a DELETE without condition go row by
// row, so that emptying a whole table is seen too.
class MyRowChangeLog {
public:
    struct Change {
        int operation;  // SQLITE_INSERT, SQLITE_UPDATE or SQLITE_DELETE
        int64_t rowid;
    };

    explicit MyRowChangeLog(sqlite3 *db);
    ~MyRowChangeLog();
    MyRowChangeLog(const MyRowChangeLog &) = delete;
    MyRowChangeLog &operator=(const MyRowChangeLog &) = delete;

    // The moment now, to ask about the changes after it later.
    int64_t serial();
    // The tables whose rows changed after the moment; none when they are not all known.
    std::optional<std::vector<std::string>> tablesChangedSince(int64_t since);
    // The table's row changes after the moment in the order made; none when they are not all known.
    std::optional<std::vector<Change>> changesSince(const char *table, int64_t since);

private:
    struct Entry {
        int64_t serial;
        int table;
        Change change;
    };
    static void onChange(void *self, int operation, const char *database, const char *table, long long rowid);
    static int authorize(void *self, int action, const char *first, const char *second, const char *database,
                         const char *trigger);
    int tableIndex(std::string_view table);
    // Counts a change the hook did not see as a change of everything.
    void settle();
    bool knowsAllSince(int64_t since);
    std::deque<Entry>::const_iterator firstAfter(int64_t since) const;

    sqlite3 *m_db;
    std::vector<std::string> m_tables;  // "table" of the main database, "database.table" of another
    std::string m_dropping;             // the table or view a DROP being prepared takes away
    std::deque<Entry> m_entries;
    int64_t m_serial = 0;
    int64_t m_unplacedAt = 0;  // the last moment of a change not in the log
    int64_t m_hooked = 0;      // row changes the hook saw
    int64_t m_settledTotal = 0, m_settledHooked = 0;
};
