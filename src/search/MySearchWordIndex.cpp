#include "search/MySearchWordIndex.h"

#include "util/MyDataStore.h"
#include "util/MyDataStoreFile.h"
#include "util/MyException.h"

#include <algorithm>
#include <limits>

namespace {

std::u16string_view view(QStringView text)
{
    return {reinterpret_cast<const char16_t *>(text.utf16()), size_t(text.size())};
}

const Value &cell(const MyVector<Value> &row, int64_t column)
{
    static const Value none;
    return column >= 0 && column < row.size() ? row.get(column) : none;
}

void checkFits(size_t count)
{
    if (count > std::numeric_limits<uint32_t>::max())
        throw MyException(QStringLiteral("The word index is too large"));
}

} // namespace

MySearchWordIndex::MySearchWordIndex(const MyDataStore &indexTable, const std::atomic<bool> *cancelled)
{
    MyDataStoreFile &reader = MyDataStoreFile::of(indexTable);
    const int64_t rows = indexTable.getRowCount();
    const int64_t wordColumn = indexTable.getColumnNumber(QStringLiteral("WORD"));
    const int64_t typeColumn = indexTable.getColumnNumber(QStringLiteral("TYPE"));
    const int64_t idsColumn = indexTable.getColumnNumber(QStringLiteral("WORDIDS"));
    const int64_t lengthsColumn = indexTable.getColumnNumber(QStringLiteral("LENGTHS"));
    m_starts.reserve(size_t(rows) + 1);
    m_entryStarts.reserve(size_t(rows) + 1);
    m_types.reserve(size_t(rows));
    m_starts.push_back(0);
    m_entryStarts.push_back(0);
    for (int64_t r = 0; r < rows; ++r) {
        if (cancelled && cancelled->load(std::memory_order_relaxed))
            return;
        const auto row = reader.readRowUntold(r);
        const QString word = MyDataStore::convertToString(cell(*row, wordColumn)).value_or(QString());
        m_chars.insert(m_chars.end(), word.utf16(), word.utf16() + word.size());
        checkFits(m_chars.size());
        m_starts.push_back(uint32_t(m_chars.size()));
        const int64_t type = MyDataStore::convertToInteger(cell(*row, typeColumn)).value_or(0);
        m_types.push_back(int8_t(type >= 1 && type <= 6 ? type : 0));
        addEntries(cell(*row, idsColumn), cell(*row, lengthsColumn));
    }
    m_chars.shrink_to_fit();
}

void MySearchWordIndex::addEntries(const Value &ids, const Value &lengths)
{
    if (ids.kind() == Value::Kind::IntList) {
        const QList<int64_t> &rows = ids.toIntList();
        const bool weighted = lengths.kind() == Value::Kind::IntList && lengths.toIntList().size() == rows.size();
        for (qsizetype i = 0; i < rows.size(); ++i) {
            // A row no word table has is left to the walk of the file's index table.
            if (rows[i] < 0 || rows[i] >= int64_t(std::numeric_limits<uint32_t>::max()))
                throw MyException(QStringLiteral("A word index row out of range"));
            m_rowLimit = std::max(m_rowLimit, size_t(rows[i]) + 1);
            m_rows.push_back(uint32_t(rows[i]));
            m_weights.push_back(weighted ? int32_t(lengths.toIntList()[i]) : DEFAULT_WEIGHT);
        }
    }
    checkFits(m_rows.size());
    m_entryStarts.push_back(uint32_t(m_rows.size()));
}

std::u16string_view MySearchWordIndex::key(size_t row) const
{
    return {m_chars.data() + m_starts[row], size_t(m_starts[row + 1] - m_starts[row])};
}

template <typename Before> size_t MySearchWordIndex::firstNotBefore(size_t from, Before before) const
{
    size_t count = m_types.size() - from;
    while (count > 0) {
        const size_t half = count / 2;
        if (before(key(from + half))) {
            from += half + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    return from;
}

std::pair<int64_t, int64_t> MySearchWordIndex::range(QStringView word, bool whole) const
{
    const std::u16string_view w = view(word);
    const size_t first = firstNotBefore(0, [&](std::u16string_view k) { return k < w; });
    // Sorted keys that begin with the word follow one another.
    const size_t last = firstNotBefore(first, [&](std::u16string_view k) { return whole ? k == w : k.starts_with(w); });
    return {int64_t(first), int64_t(last)};
}

size_t MySearchWordIndex::memoryBytes() const
{
    return m_chars.capacity() * sizeof(char16_t) + m_starts.capacity() * sizeof(uint32_t) + m_types.capacity()
           + m_entryStarts.capacity() * sizeof(uint32_t) + m_rows.capacity() * sizeof(uint32_t)
           + m_weights.capacity() * sizeof(int32_t);
}
