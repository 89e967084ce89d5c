#pragma once

#include <QStringView>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

class MyDataStore;
class Value;

// The word index (ENGLISHWORDINDEX) of one open module file, held in memory: the folded WORD
// keys in row order, the TYPE of each row and its word-table rows with their weights. A search
// finds its range of index rows here by binary search and reads no row of the file for it, but
// the WORD_ORIG of a row when accents matter. Built on a worker from a reader of its own
// (MySearchIndexBuild) and kept with the open file, which drops it when it closes.
class MySearchWordIndex {
public:
    // The weight of an index entry whose row carries no usable weights.
    static constexpr int32_t DEFAULT_WEIGHT = 100;

    // The word-table rows of one index row with their weights (100 each where the row carries
    // no usable LENGTHS).
    struct Entries {
        std::span<const uint32_t> rows;
        std::span<const int32_t> weights;
    };

    // Reads every row of the file-backed index table once, without telling the user of a failure
    // (it raises it); stops early, incomplete, once cancelled is set.
    explicit MySearchWordIndex(const MyDataStore &indexTable, const std::atomic<bool> *cancelled = nullptr);

    // The index rows [first, last) whose key equals word (whole) or begins with it (else).
    std::pair<int64_t, int64_t> range(QStringView word, bool whole) const;
    int64_t keyLength(int64_t row) const { return int64_t(m_starts[size_t(row) + 1] - m_starts[size_t(row)]); }
    // The row's TYPE, 0 when it is none of 1 to 6.
    int type(int64_t row) const { return m_types[size_t(row)]; }
    Entries entries(int64_t row) const
    {
        const size_t from = m_entryStarts[size_t(row)];
        const size_t count = m_entryStarts[size_t(row) + 1] - from;
        return {{m_rows.data() + from, count}, {m_weights.data() + from, count}};
    }
    // Above every word-table row the index leads to.
    size_t rowLimit() const { return m_rowLimit; }
    size_t memoryBytes() const;

private:
    std::u16string_view key(size_t row) const;
    // Binary search: the first row from "from" on whose key is not before (by the predicate).
    template <typename Before> size_t firstNotBefore(size_t from, Before before) const;
    void addEntries(const Value &ids, const Value &lengths);

    std::vector<char16_t> m_chars;
    std::vector<uint32_t> m_starts;
    std::vector<int8_t> m_types;
    std::vector<uint32_t> m_entryStarts;
    std::vector<uint32_t> m_rows;
    std::vector<int32_t> m_weights;
    size_t m_rowLimit = 0;
};
