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

void MySearchHitMap::insertOrAssign(int64_t row, int64_t weight)
{
    // At most half full, so probes stay short.
    if (2 * (m_size + 1) > m_used.size())
        grow();
    const size_t slot = slotOf(row);
    if (!m_used[slot]) {
        m_used[slot] = 1;
        m_rows[slot] = row;
        ++m_size;
    }
    m_weights[slot] = weight;
}

bool MySearchHitMap::contains(int64_t row) const { return m_size > 0 && m_used[slotOf(row)]; }

void MySearchHitMap::keepCommon(const MySearchHitMap &other)
{
    MySearchHitMap kept;
    forEach([&](int64_t row, int64_t weight) {
        if (other.contains(row))
            kept.insertOrAssign(row, weight);
    });
    *this = std::move(kept);
}

void MySearchHitMap::grow()
{
    MySearchHitMap bigger;
    const size_t capacity = m_used.empty() ? FIRST_CAPACITY : 2 * m_used.size();
    bigger.m_rows.resize(capacity);
    bigger.m_weights.resize(capacity);
    bigger.m_used.assign(capacity, 0);
    forEach([&](int64_t row, int64_t weight) {
        const size_t slot = bigger.slotOf(row);
        bigger.m_used[slot] = 1;
        bigger.m_rows[slot] = row;
        bigger.m_weights[slot] = weight;
    });
    bigger.m_size = m_size;
    *this = std::move(bigger);
}
