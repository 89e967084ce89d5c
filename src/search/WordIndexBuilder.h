#pragma once

#include "util/TableFileWriter.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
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
    };
    // Keys are the word as written followed by its type, looked up without a copy of the word.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::u16string_view key) const { return std::hash<std::u16string_view>()(key); }
    };
    struct KeyEqual {
        using is_transparent = void;
        bool operator()(std::u16string_view a, std::u16string_view b) const { return a == b; }
    };

    std::unordered_map<std::u16string, size_t, KeyHash, KeyEqual> m_keys;
    std::vector<Word> m_words;
    std::vector<Entry> m_entries;
    // Scratch of add(), kept to spare allocations: the key looked up, the words the text had.
    std::u16string m_key;
    std::vector<size_t> m_seen;
};
