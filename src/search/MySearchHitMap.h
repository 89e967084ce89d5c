#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// Word-table rows with their weights and whether a token named them as a whole word. A short
// prefix gathers a hundred thousand hits per keystroke; a node allocated per hit would cost more
// than the rest of the search. Two layouts: a flat open-addressing table, or, where every row is
// known to lie below a limit (the rows an in-memory index leads to), one slot per row addressed
// directly with the rows reached listed in order, which spares the probes and the growing.
class MySearchHitMap {
public:
    MySearchHitMap() = default;
    // Rows from 0 to below rowLimit, addressed directly.
    explicit MySearchHitMap(size_t rowLimit);

    // A later weight of the same row replaces the earlier one; the whole-word mark stays once set.
    void insertOrAssign(int64_t row, int64_t weight, bool wholeWord = false)
    {
        // Inline: a short prefix inserts a hundred thousand hits.
        if (!m_direct) {
            insertIntoTable(row, weight, wholeWord);
            return;
        }
        // Never reached with a row outside the limit, which its owner chose above every row.
        uint8_t &used = m_direct->used[size_t(row)];
        if (!used) {
            used = USED;
            m_direct->rows.push_back(uint32_t(row));
            ++m_size;
        }
        if (wholeWord)
            used = WHOLE_WORD;
        m_direct->weights[size_t(row)] = int32_t(weight);
    }
    // insertOrAssign of every (rows[i], weights[i]) with the same whole-word mark, in one loop.
    void insertAllOrAssign(std::span<const uint32_t> rows, std::span<const int32_t> weights, bool wholeWord);
    // Makes room for rows more rows at once, so that a long list of hits grows the table once.
    void reserve(size_t rows);
    // Drops every row that other lacks; a row keeps its weight and takes other's whole-word mark too.
    void keepCommon(const MySearchHitMap &other);
    size_t size() const { return m_size; }
    bool isWholeWord(int64_t row) const { return markOf(row) == WHOLE_WORD; }

    // f(row, weight, whole word) for every row, in the table's order.
    template <typename F> void forEach(F &&f) const
    {
        if (m_direct) {
            for (const uint32_t row : m_direct->rows)
                if (const uint8_t used = m_direct->used[row])
                    f(int64_t(row), int64_t(m_direct->weights[row]), used == WHOLE_WORD);
            return;
        }
        for (size_t slot = 0; slot < m_used.size(); ++slot)
            if (m_used[slot])
                f(m_rows[slot], m_weights[slot], m_used[slot] == WHOLE_WORD);
    }

    // f(row, weight) for every row, in the table's order: forEach without the whole-word mark,
    // which the direct layout keeps apart, so that a hit is not looked up twice.
    template <typename F> void forEachWeight(F &&f) const
    {
        if (!m_direct) {
            forEach([&f](int64_t row, int64_t weight, bool) { f(row, weight); });
            return;
        }
        for (const uint32_t row : m_direct->rows)
            f(int64_t(row), int64_t(m_direct->weights[row]));
    }

private:
    static constexpr uint8_t USED = 1;
    static constexpr uint8_t WHOLE_WORD = 2;

    void insertIntoTable(int64_t row, int64_t weight, bool wholeWord);
    // The slot that holds row, or the free slot where it belongs.
    size_t slotOf(int64_t row) const;
    // The mark of row: 0 when absent, else USED or WHOLE_WORD.
    uint8_t markOf(int64_t row) const;
    void grow(size_t capacity);

    // The direct layout. Its slots go back to a few spare ones when the map goes, cleared at the
    // rows reached alone, so that a keystroke neither allocates nor clears a slot per row.
    struct Direct {
        // The rows reached, in order, each once; a row of an index fits 32 bits.
        std::vector<uint32_t> rows;
        // Per row: 0 when absent, else USED or WHOLE_WORD.
        std::vector<uint8_t> used;
        // Per row, set only where used: the weights of an index are 16-bit.
        std::unique_ptr<int32_t[]> weights;
    };
    struct GiveBack {
        void operator()(Direct *direct) const;
    };
    static std::unique_ptr<Direct, GiveBack> takeDirect(size_t rowLimit);
    // Only the UI thread searches.
    inline static std::vector<std::unique_ptr<Direct>> s_spareDirect;

    std::unique_ptr<Direct, GiveBack> m_direct;
    size_t m_rowLimit = 0;
    // The table: per slot.
    std::vector<int64_t> m_rows;
    std::vector<int64_t> m_weights;
    // 0 for a free slot, else USED or WHOLE_WORD.
    std::vector<uint8_t> m_used;
    size_t m_size = 0;
};
