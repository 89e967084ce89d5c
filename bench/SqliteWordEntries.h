#pragma once

#include "search/WordIndexBuilder.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sqlite3.h>

#include <cstdint>
#include <vector>

// The baseline of the search benchmarks: an SQLite table of the same (index word, word row,
// weight) entries with an index on the word, queried for the same prefix (word >= p AND word < p',
// or = for whole words), ordered by weight and row, limit 301.
// The English word entries (TYPE 1 and 2) of a word index.
class SqliteWordEntries {
public:
    SqliteWordEntries(const QString &path, const std::vector<WordIndexBuilder::Row> &indexRows)
    {
        sqlite3_open(path.toUtf8().constData(), &m_db);
        sqlite3_exec(m_db, "CREATE TABLE entry (word TEXT, word_row INTEGER, weight INTEGER)", nullptr, nullptr,
                     nullptr);
        sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt *insert = nullptr;
        sqlite3_prepare_v2(m_db, "INSERT INTO entry VALUES (?, ?, ?)", -1, &insert, nullptr);
        for (const WordIndexBuilder::Row &row : indexRows) {
            if (row.type != 1 && row.type != 2)
                continue;
            const QByteArray word = row.word.toUtf8();
            for (qsizetype i = 0; i < row.wordIds.size(); ++i) {
                sqlite3_bind_text(insert, 1, word.constData(), int(word.size()), SQLITE_STATIC);
                sqlite3_bind_int64(insert, 2, row.wordIds[i]);
                sqlite3_bind_int64(insert, 3, row.lengths[i]);
                sqlite3_step(insert);
                sqlite3_reset(insert);
            }
        }
        sqlite3_finalize(insert);
        sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_exec(m_db, "CREATE INDEX ix_entry_word ON entry (word)", nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(m_db,
                           "SELECT word_row, weight FROM entry WHERE word >= ? AND word < ? "
                           "ORDER BY weight, word_row LIMIT 301",
                           -1, &m_prefix, nullptr);
        sqlite3_prepare_v2(m_db,
                           "SELECT word_row, weight FROM entry WHERE word = ? ORDER BY weight, word_row LIMIT 301", -1,
                           &m_whole, nullptr);
    }
    ~SqliteWordEntries()
    {
        sqlite3_finalize(m_prefix);
        sqlite3_finalize(m_whole);
        sqlite3_close(m_db);
    }
    SqliteWordEntries(const SqliteWordEntries &) = delete;
    SqliteWordEntries &operator=(const SqliteWordEntries &) = delete;

    int64_t query(const QString &word, bool whole)
    {
        const QByteArray from = word.toUtf8();
        QString next = word;
        next.back() = QChar(next.back().unicode() + 1);
        const QByteArray to = next.toUtf8();
        sqlite3_stmt *stmt = whole ? m_whole : m_prefix;
        sqlite3_bind_text(stmt, 1, from.constData(), int(from.size()), SQLITE_STATIC);
        if (!whole)
            sqlite3_bind_text(stmt, 2, to.constData(), int(to.size()), SQLITE_STATIC);
        int64_t sum = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW)
            sum += sqlite3_column_int64(stmt, 0) + sqlite3_column_int64(stmt, 1);
        sqlite3_reset(stmt);
        return sum;
    }

    // One round of the queries.
    int64_t round(const QStringList &words, bool whole)
    {
        int64_t sum = 0;
        for (const QString &w : words)
            sum += query(w, whole);
        return sum;
    }

private:
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_prefix = nullptr;
    sqlite3_stmt *m_whole = nullptr;
};

