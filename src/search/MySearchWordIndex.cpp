#include "search/MySearchWordIndex.h"

#include "db/MyWordLearningDbFile.h"
#include "util/MyDataStore.h"
#include "util/MyException.h"


namespace {

std::u16string_view view(QStringView text)
{
    return {reinterpret_cast<const char16_t *>(text.utf16()), size_t(text.size())};
}

} // namespace

MySearchWordIndex::MySearchWordIndex(const MyDataStore &indexTable)
{
    const int64_t rows = indexTable.getRowCount();
    const int64_t wordColumn = indexTable.getColumnNumber(QStringLiteral("WORD"));
    const int64_t typeColumn = indexTable.getColumnNumber(QStringLiteral("TYPE"));
    m_starts.reserve(size_t(rows) + 1);
    m_types.reserve(size_t(rows));
    m_starts.push_back(0);
    for (int64_t row = 0; row < rows; ++row) {
        const QString word = indexTable.getStringValueAt2(row, wordColumn).value_or(QString());
        m_chars.insert(m_chars.end(), word.utf16(), word.utf16() + word.size());
        if (m_chars.size() > UINT32_MAX)
            throw MyException(QStringLiteral("The word index is too large"));
        m_starts.push_back(uint32_t(m_chars.size()));
        const int64_t type = indexTable.getIntegerValueAt2(row, typeColumn).value_or(0);
        m_types.push_back(int8_t(type >= 1 && type <= 6 ? type : 0));
    }
    m_chars.shrink_to_fit();
}

MySearchWordIndex &MySearchWordIndex::of(MyWordLearningDbFile &file)
{
    if (!file.searchIndex)
        file.searchIndex = std::make_shared<MySearchWordIndex>(*file.englishWordIndexTable());
    return *std::static_pointer_cast<MySearchWordIndex>(file.searchIndex);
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
    return m_chars.capacity() * sizeof(char16_t) + m_starts.capacity() * sizeof(uint32_t) + m_types.capacity();
}
