#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Word-table rows and their weights in one flat open-addressing table. A short prefix gathers a
// hundred thousand hits per keystroke; a node allocated per hit would cost more than the rest of
// the search.
class MySearchHitMap {
public:
    // A later weight of the same row replaces the earlier one.
    void insertOrAssign(int64_t row, int64_t weight);
    bool contains(int64_t row) const;
    // Drops every row that other lacks.
    void keepCommon(const MySearchHitMap &other);
    size_t size() const { return m_size; }

    template <typename F> void forEach(F &&f) const
    {
        for (size_t slot = 0; slot < m_used.size(); ++slot)
            if (m_used[slot])
                f(m_rows[slot], m_weights[slot]);
    }

private:
    // The slot that holds row, or the free slot where it belongs.
    size_t slotOf(int64_t row) const;
    void grow();

    std::vector<int64_t> m_rows;
    std::vector<int64_t> m_weights;
    std::vector<uint8_t> m_used;
    size_t m_size = 0;
};
