#include "search/MySearchHitMap.h"

#include <algorithm>
#include <utility>

namespace {

constexpr size_t FIRST_CAPACITY = 64;

size_t hashOf(int64_t row) { return size_t((uint64_t(row) * 0x9E3779B97F4A7C15ull) >> 17); }

} // namespace

namespace {

// A search holds a few direct maps at once: words and examples, and a token's pair.
constexpr size_t SPARE_DIRECT = 4;

} // namespace

void MySearchHitMap::GiveBack::operator()(Direct *direct) const
{
    std::unique_ptr<Direct> owned(direct);
    for (const int64_t row : owned->rows)
        owned->used[size_t(row)] = 0;
    owned->rows.clear();
    if (s_spareDirect.size() < SPARE_DIRECT)
        s_spareDirect.push_back(std::move(owned));
}

std::unique_ptr<MySearchHitMap::Direct, MySearchHitMap::GiveBack> MySearchHitMap::takeDirect(size_t rowLimit)
{
    for (auto spare = s_spareDirect.begin(); spare != s_spareDirect.end(); ++spare)
        if ((*spare)->used.size() >= rowLimit) {
            std::unique_ptr<Direct, GiveBack> taken((*spare).release());
            s_spareDirect.erase(spare);
            return taken;
        }
    std::unique_ptr<Direct, GiveBack> made(new Direct);
    made->used.assign(rowLimit, 0);
    made->weights.reset(new int32_t[rowLimit]);
    return made;
}

MySearchHitMap::MySearchHitMap(size_t rowLimit) : m_direct(takeDirect(rowLimit)), m_rowLimit(rowLimit) {}

uint8_t MySearchHitMap::markOf(int64_t row) const
{
    if (m_direct)
        return row >= 0 && size_t(row) < m_rowLimit ? m_direct->used[size_t(row)] : 0;
    return m_size > 0 ? m_used[slotOf(row)] : 0;
}

size_t MySearchHitMap::slotOf(int64_t row) const
{
    const size_t mask = m_used.size() - 1;
    size_t slot = hashOf(row) & mask;
    while (m_used[slot] && m_rows[slot] != row)
        slot = (slot + 1) & mask;
    return slot;
}

void MySearchHitMap::insertIntoTable(int64_t row, int64_t weight, bool wholeWord)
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
    // The direct layout has its slots; only its list of rows grows.
    if (m_direct) {
        std::vector<int64_t> &reached = m_direct->rows;
        if (reached.capacity() < m_size + rows)
            reached.reserve(std::max(2 * reached.capacity(), m_size + rows));
        return;
    }
    // At most half full, so probes stay short.
    size_t capacity = m_used.empty() ? FIRST_CAPACITY : m_used.size();
    while (2 * (m_size + rows) > capacity)
        capacity *= 2;
    if (capacity != m_used.size())
        grow(capacity);
}

void MySearchHitMap::keepCommon(const MySearchHitMap &other)
{
    MySearchHitMap kept = m_direct ? MySearchHitMap(m_rowLimit) : MySearchHitMap();
    forEach([&](int64_t row, int64_t weight, bool wholeWord) {
        if (const uint8_t mark = other.markOf(row))
            kept.insertOrAssign(row, weight, wholeWord || mark == WHOLE_WORD);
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
