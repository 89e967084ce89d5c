#pragma once

#include "util/TableFileWriter.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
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
    // table(takeRows(...)) without the rows in between, which for a large index cost as much to
    // make and free as the table itself.
    TableFileWriter::Table takeTable(bool withLengths = true, qsizetype maxIdsPerRow = 5'000);

private:
    // One word of a text leading to its row, in the order added.
    struct Entry {
        size_t word;
        int64_t row;
        int64_t weight;
    };
    struct Word {
        QString folded;
        QString orig;
        int type;
        size_t hash;
    };
    using Ids = std::span<const int64_t>;
    using RowSink = std::function<void(const QString &folded, const QString &orig, int type, Ids ids, Ids lengths)>;
    // Hands each index row, in order, to the sink; the builder is empty afterwards.
    void takeGrouped(qsizetype maxIdsPerRow, const RowSink &sink);
    // The word of that text and type, added when it is new.
    size_t wordOf(std::u16string_view piece, int type);
    void growSlots();

    // An open-addressing table over m_words: one look-up per word of every text is the bulk of the
    // work, and a flat table keeps it to a cache miss or two. A slot holds the word's index + 1
    // (0 for a free slot) in its low half and the top of the word's hash in its high half, so
    // that a probe reads a word only when the hashes agree.
    std::vector<uint64_t> m_slots;
    std::vector<Word> m_words;
    std::vector<Entry> m_entries;
    // Scratch of add(), kept to spare allocations: the words the text had.
    std::vector<size_t> m_seen;
};
