#pragma once

#include <QObject>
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
// loop, starting at the first search. Every row the connection writes, whichever code writes it,
// is in the connection's row-change log (rowChanges), and the rows changed since the last look are
// read again before the next answer once no transaction is open, so the rows stay as the table
// holds them; when the log no longer knows them all, they are read anew. Kept with the database
// (ownWordSearch), which drops them when it closes.
class MySearchOwnWords {
public:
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
    // Posts the next step of the reading; a step still waiting goes with the rows.
    void postReadStep();
    // Reads the next rows in rowid order; true once all are read.
    bool readStep();
    static Row rowOf(const QList<Value> &values);
    enum class Freshness { Current, Pending, Lost };
    // Takes in the rows changed since the last look: Pending while a transaction is open over
    // such changes, Lost when the log no longer knows them all.
    Freshness bringUpToDate();
    // Reads the rows again and puts them in place of what was kept for them.
    void takeInChanges(std::vector<int64_t> changed);

    MySysDataDbSQL &m_db;
    sqlite3 *m_handle;
    // In the order of their codes, as SQLite orders them (nulls first, then by code point).
    std::vector<Row> m_rows;
    bool m_read = false;
    int64_t m_lastReadRowid = 0;
    int64_t m_since = 0;  // the moment of the row-change log up to which the rows are taken in
    std::unique_ptr<QObject> m_steps = std::make_unique<QObject>();  // receives the posted steps
};
