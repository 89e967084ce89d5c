#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class MyLearnWordExtFilter;
class MySysDataDbSQL;
class Value;
struct sqlite3;

// The own-word text rows (learnwordext) of the system database held in memory for the search,
// which asks them what it would ask the table. They are read in steps between turns of the event
// loop, starting at the first search. Every row the connection writes is noted by its rowid as the
// write happens, whichever code writes it, and read again before the next answer once no
// transaction is open, so the rows stay as the table holds them. Kept with the database
// (ownWordSearch), which drops them when it closes.
class MySearchOwnWords {
public:
    ~MySearchOwnWords();
    MySearchOwnWords(const MySearchOwnWords &) = delete;
    MySearchOwnWords &operator=(const MySearchOwnWords &) = delete;

    // The rows, brought up to date; none while they are still being read (the first call starts
    // that) or while a transaction is open over changes not yet taken in: the table answers then.
    static MySearchOwnWords *ready(MySysDataDbSQL &db);
    // While held, the reading waits to start (tests of the search through the table).
    static void hold(bool held);

    // The word codes of the rows the filter takes, in the order of the codes, at most limit of
    // them (all for 0 or less): what getLearnWordExts with the filter and limit reads.
    QStringList find(const MyLearnWordExtFilter &filter, int64_t limit) const;

private:
    struct Row {
        int64_t rowid = 0;
        std::optional<QString> code;
        // word1, word2, word1_search, word2_search
        std::array<std::optional<QString>, 4> texts;
        bool quiz = false;
    };

    explicit MySearchOwnWords(MySysDataDbSQL &db);
    static QCoro::Task<> readInSteps(std::weak_ptr<MySearchOwnWords> words);
    // Reads the next rows in rowid order; true once all are read.
    bool readStep();
    static Row rowOf(const QList<Value> &values);
    // Reads the noted rows again and puts them in place of what was kept for them.
    void takeInChanges();
    // The hooks of the connection (sqlite3_update_hook, sqlite3_set_authorizer).
    static void noteChange(void *self, int operation, const char *database, const char *table, long long rowid);
    static int authorize(void *self, int action, const char *first, const char *, const char *, const char *);

    MySysDataDbSQL &m_db;
    sqlite3 *m_handle;
    // In the order of their codes, as SQLite orders them (nulls first, then by code point).
    std::vector<Row> m_rows;
    bool m_read = false;
    int64_t m_lastReadRowid = 0;
    std::vector<int64_t> m_changed;
};
