#pragma once

#include "util/TableFileWriter.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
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
    void add(int64_t row, QStringView text, int type, int64_t weight);

    // The index rows, sorted; a word leading to more rows than the given number is split over
    // several index rows. The builder is empty afterwards.
    std::vector<Row> takeRows(qsizetype maxIdsPerRow = 5'000);

    // The table of the rows, with LENGTHS when asked.
    static TableFileWriter::Table table(const std::vector<Row> &rows, bool withLengths = true);
    // table(takeRows(...)) without the rows in between, which for a large index cost as much to
    // make and free as the table itself.
    TableFileWriter::Table takeTable(bool withLengths = true, qsizetype maxIdsPerRow = 5'000);

private:
    using Prefix = std::array<uint64_t, 3>;
    // A text added: the row it leads to and its weight.
    struct Text {
        int64_t row;
        int64_t weight;
    };
    // One word of a text, in the order added.
    struct Entry {
        uint32_t word;
        uint32_t text;
    };
    // A word's texts stand in m_chars: its type in two code units, the word as written, then the
    // folded word unless that is the same. Its first twelve folded code units are packed into
    // three numbers, the sort's key.
    struct Word {
        size_t orig;
        size_t folded;
        size_t size;
        int type;
        size_t hash;
        Prefix prefix;
    };
    // A slot of the table over m_words: the word's index + 1 (0 for a free slot), the top of its
    // hash, where its type and text stand in m_chars and its size, so that a probe reads m_chars
    // only when the hashes and sizes agree, and m_words never.
    struct Slot {
        uint32_t word;
        uint32_t tag;
        uint32_t text;
        uint32_t size;
    };
    // A word by the sort's key.
    struct Key {
        Prefix prefix;
        size_t word;
    };
    // A word of the text being added, with its hash.
    struct Piece {
        std::u16string_view text;
        size_t hash;
    };
    using Ids = std::span<const int64_t>;
    using RowSink = std::function<void(QStringView folded, QStringView orig, int type, Ids ids, Ids lengths)>;
    // Hands each index row, in order, to the sink; the builder is empty afterwards.
    void takeGrouped(qsizetype maxIdsPerRow, const RowSink &sink);
    // Sorts the keys by folded word, then word as written, then type.
    void sortKeys(std::vector<Key> &keys) const;
    // The words of the text, lower-cased, into m_pieces; splitLowered() for a text that toLower()
    // lowers.
    void split(QStringView text, int type);
    void splitLowered(const QString &lower, int type);
    void addPiece(const char16_t *chars, qsizetype size, int type);
    // The word of that text and type, added when it is new.
    size_t wordOf(const Piece &piece, int type);
    size_t addWord(const Piece &piece, int type);
    // Room in the slots for that many words.
    void growSlots(size_t words);
    size_t slotIndex(size_t hash) const { return hash & (m_slots.size() - 1); }
    QStringView origOf(const Word &word) const;
    QStringView foldedOf(const Word &word) const;

    // An open-addressing table over m_words: one look-up per word of every text is the bulk of the
    // work, and a flat table whose slots are fetched ahead keeps it to a cache miss or two.
    std::vector<Slot> m_slots;
    std::vector<Word> m_words;
    std::u16string m_chars;
    std::vector<Text> m_texts;
    std::vector<Entry> m_entries;
    // Scratch of add(), kept to spare allocations: the text lower-cased, its words, the words it
    // had.
    QString m_lower;
    std::vector<Piece> m_pieces;
    std::vector<uint32_t> m_seen;
};
