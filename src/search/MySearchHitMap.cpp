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
    for (const uint32_t row : owned->rows)
        owned->used[row] = 0;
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

void MySearchHitMap::insertAllOrAssign(std::span<const uint32_t> rows, std::span<const int32_t> weights,
                                       bool wholeWord)
{
    if (!m_direct) {
        reserve(rows.size());
        for (size_t i = 0; i < rows.size(); ++i)
            insertOrAssign(rows[i], weights[i], wholeWord);
        return;
    }
    // A short prefix reaches a hundred thousand rows: nothing is looked up twice in the loop, and
    // the list of rows reached grows once, by at most all of them.
    std::vector<uint32_t> &reached = m_direct->rows;
    const size_t before = reached.size();
    reserve(rows.size());
    reached.resize(before + rows.size());
    uint32_t *next = reached.data() + before;
    uint8_t *used = m_direct->used.data();
    int32_t *weightOf = m_direct->weights.get();
    const uint8_t mark = wholeWord ? WHOLE_WORD : USED;
    for (size_t i = 0; i < rows.size(); ++i) {
        const uint32_t row = rows[i];
        if (!used[row])
            *next++ = row;
        used[row] = std::max(used[row], mark);
        weightOf[row] = weights[i];
    }
    const size_t added = size_t(next - (reached.data() + before));
    reached.resize(before + added);
    m_size += added;
}

void MySearchHitMap::reserve(size_t rows)
{
    // The direct layout has its slots; only its list of rows grows.
    if (m_direct) {
        std::vector<uint32_t> &reached = m_direct->rows;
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
