#include "search/MySearchHitMap.h"

#include <utility>

namespace {

constexpr size_t FIRST_CAPACITY = 64;

size_t hashOf(int64_t row) { return size_t((uint64_t(row) * 0x9E3779B97F4A7C15ull) >> 17); }

} // namespace

size_t MySearchHitMap::slotOf(int64_t row) const
{
    const size_t mask = m_used.size() - 1;
    size_t slot = hashOf(row) & mask;
    while (m_used[slot] && m_rows[slot] != row)
        slot = (slot + 1) & mask;
    return slot;
}

void MySearchHitMap::insertOrAssign(int64_t row, int64_t weight, bool wholeWord)
{
    reserve(1);
    const size_t slot = slotOf(row);
    if (!m_used[slot]) {
        m_used[slot] = USED;
        m_rows[slot] = row;
        ++m_size;
    }
    if (wholeWord)
        m_used[slot] = WHOLE_WORD;
    m_weights[slot] = weight;
}

void MySearchHitMap::reserve(size_t rows)
{
    // At most half full, so probes stay short.
    size_t capacity = m_used.empty() ? FIRST_CAPACITY : m_used.size();
    while (2 * (m_size + rows) > capacity)
        capacity *= 2;
    if (capacity != m_used.size())
        grow(capacity);
}

void MySearchHitMap::keepCommon(const MySearchHitMap &other)
{
    MySearchHitMap kept;
    // An empty other has no slots to probe, and nothing in common.
    if (other.m_size > 0)
        forEach([&](int64_t row, int64_t weight, bool wholeWord) {
            const size_t slot = other.slotOf(row);
            if (other.m_used[slot])
                kept.insertOrAssign(row, weight, wholeWord || other.m_used[slot] == WHOLE_WORD);
        });
    *this = std::move(kept);
}

void MySearchHitMap::grow(size_t capacity)
{
    MySearchHitMap bigger;
    bigger.m_rows.resize(capacity);
    bigger.m_weights.resize(capacity);
    bigger.m_used.assign(capacity, 0);
    forEach([&](int64_t row, int64_t weight, bool wholeWord) {
        const size_t slot = bigger.slotOf(row);
        bigger.m_used[slot] = wholeWord ? WHOLE_WORD : USED;
        bigger.m_rows[slot] = row;
        bigger.m_weights[slot] = weight;
    });
    bigger.m_size = m_size;
    *this = std::move(bigger);
}
