#pragma once

#include <QStringView>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

class MyDataStore;
class MyWordLearningDbFile;

// The word index (ENGLISHWORDINDEX) of one open module file, held in memory: the folded WORD
// keys in row order and the TYPE of each row. A search finds its range of index rows here by
// binary search and decodes only the rows inside it from the file. Built at the file's first
// search and kept with the open file, which drops it when it closes.
class MySearchWordIndex {
public:
    // Reads every row of the index table once.
    explicit MySearchWordIndex(const MyDataStore &indexTable);

    // The index of the file, built on first use; the file must have an index table.
    static MySearchWordIndex &of(MyWordLearningDbFile &file);

    // The index rows [first, last) whose key equals word (whole) or begins with it (else).
    std::pair<int64_t, int64_t> range(QStringView word, bool whole) const;
    int64_t keyLength(int64_t row) const { return int64_t(m_starts[size_t(row) + 1] - m_starts[size_t(row)]); }
    // The row's TYPE, 0 when it is none of 1 to 6.
    int type(int64_t row) const { return m_types[size_t(row)]; }
    size_t memoryBytes() const;

private:
    std::u16string_view key(size_t row) const;
    // Binary search: the first row from "from" on whose key is not before (by the predicate).
    template <typename Before> size_t firstNotBefore(size_t from, Before before) const;

    std::vector<char16_t> m_chars;
    std::vector<uint32_t> m_starts;
    std::vector<int8_t> m_types;
};
