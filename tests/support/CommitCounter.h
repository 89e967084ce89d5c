#pragma once

#include <sqlite3.h>

// Counts the commits of a connection while it lives, through SQLite's commit hook: a transaction
// of several writes is one, and every autocommitted write is one more.
class CommitCounter {
public:
    explicit CommitCounter(sqlite3 *db) : m_db(db) { sqlite3_commit_hook(db, &CommitCounter::onCommit, this); }
    ~CommitCounter() { sqlite3_commit_hook(m_db, nullptr, nullptr); }
    CommitCounter(const CommitCounter &) = delete;
    CommitCounter &operator=(const CommitCounter &) = delete;

    int count() const { return m_count; }

private:
    static int onCommit(void *self)
    {
        ++static_cast<CommitCounter *>(self)->m_count;
        return 0;
    }

    sqlite3 *m_db;
    int m_count = 0;
};
