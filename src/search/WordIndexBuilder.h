#pragma once

#include "util/TableFileWriter.h"

#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>
#include <vector>

// Builds the word index ("ENGLISHWORDINDEX") that the search reads, for the tools and tests that
// write module files; the program itself only reads it. Every distinct word of two or more
// characters of a text (lower-cased, split at the search delimiters) leads to the text's row of
// the word table; rows are sorted by the folded word, then the word as written and the type.
class WordIndexBuilder {
public:
    struct Row {
        QString word;
        QString wordOrig;
        int type = 0;
        QList<int64_t> wordIds;
        QList<int64_t> lengths;
    };

    // The text's words lead to the word-table row with the given type (1 to 6) and rank weight
    // (smaller ranks first). Rows of one word keep the order in which they were added.
    void add(int64_t row, const QString &text, int type, int64_t weight);

    // The index rows, sorted; a word leading to more rows than the given number is split over
    // several index rows. The builder is empty afterwards.
    std::vector<Row> takeRows(qsizetype maxIdsPerRow = 5'000);

    // The table of the rows, with LENGTHS when asked.
    static TableFileWriter::Table table(const std::vector<Row> &rows, bool withLengths = true);

private:
    struct Entry {
        int64_t row;
        int64_t weight;
    };

    QHash<QString, qsizetype> m_keys;
    std::vector<std::vector<Entry>> m_entries;
};
