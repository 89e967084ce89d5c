#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Word-table rows with their weights and whether a token named them as a whole word, in one flat
// open-addressing table. A short prefix gathers a hundred thousand hits per keystroke; a node
// allocated per hit would cost more than the rest of the search.
class MySearchHitMap {
public:
    // A later weight of the same row replaces the earlier one; the whole-word mark stays once set.
    void insertOrAssign(int64_t row, int64_t weight, bool wholeWord = false);
    // Makes room for rows more rows at once, so that a long list of hits grows the table once.
    void reserve(size_t rows);
    // Drops every row that other lacks; a row keeps its weight and takes other's whole-word mark too.
    void keepCommon(const MySearchHitMap &other);
    size_t size() const { return m_size; }

    // f(row, weight, whole word) for every row, in the table's order.
    template <typename F> void forEach(F &&f) const
    {
        for (size_t slot = 0; slot < m_used.size(); ++slot)
            if (m_used[slot])
                f(m_rows[slot], m_weights[slot], m_used[slot] == WHOLE_WORD);
    }

private:
    static constexpr uint8_t USED = 1;
    static constexpr uint8_t WHOLE_WORD = 2;

    // The slot that holds row, or the free slot where it belongs.
    size_t slotOf(int64_t row) const;
    void grow(size_t capacity);

    std::vector<int64_t> m_rows;
    std::vector<int64_t> m_weights;
    // 0 for a free slot, else USED or WHOLE_WORD.
    std::vector<uint8_t> m_used;
    size_t m_size = 0;
};
