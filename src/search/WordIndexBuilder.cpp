#include "search/WordIndexBuilder.h"

#include "db/MyWordLearningDbFile.h"
#include "search/MySearchSubPanel.h"

#include <algorithm>
#include <bitset>

using Field = TableFileWriter::Field;

namespace {

// The search's delimiter set as a table over the UTF-16 code units.
const std::bitset<65536> &delimiters()
{
    static const std::bitset<65536> set = [] {
        std::bitset<65536> s;
        for (QChar c : MySearchSubPanel::initSearchDelimsStr())
            s.set(c.unicode());
        return s;
    }();
    return set;
}

} // namespace

void WordIndexBuilder::add(int64_t row, const QString &text, int type, int64_t weight)
{
    if (text.isEmpty())
        return;
    const QString lower = text.toLower();
    const std::bitset<65536> &delims = delimiters();
    m_seen.clear();
    const char16_t *chars = reinterpret_cast<const char16_t *>(lower.utf16());
    const qsizetype size = lower.size();
    for (qsizetype start = 0, end = 0; start < size; start = end + 1) {
        end = start;
        while (end < size && !delims.test(chars[end]))
            ++end;
        if (end - start < 2)
            continue;
        m_key.assign(chars + start, size_t(end - start));
        m_key.push_back(char16_t(u'0' + type));
        auto at = m_keys.find(std::u16string_view(m_key));
        if (at == m_keys.end()) {
            const QString piece = QString::fromUtf16(chars + start, end - start);
            m_words.push_back({MyWordLearningDbFile::withoutAccents(piece), piece, type});
            at = m_keys.emplace(m_key, m_words.size() - 1).first;
        }
        // A word twice in one text leads to its row once.
        if (std::find(m_seen.begin(), m_seen.end(), at->second) != m_seen.end())
            continue;
        m_seen.push_back(at->second);
        m_entries.push_back({at->second, row, weight});
    }
}

std::vector<WordIndexBuilder::Row> WordIndexBuilder::takeRows(qsizetype maxIdsPerRow)
{
    std::vector<size_t> order(m_words.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [this](size_t a, size_t b) {
        const Word &x = m_words[a], &y = m_words[b];
        if (const int c = QString::compare(x.folded, y.folded); c != 0)
            return c < 0;
        if (const int c = QString::compare(x.orig, y.orig); c != 0)
            return c < 0;
        return x.type < y.type;
    });
    // The entries grouped by word in index order, each word's in the order added.
    std::vector<size_t> firstOfRank(order.size() + 1, 0);
    std::vector<size_t> rank(order.size());
    for (size_t r = 0; r < order.size(); ++r)
        rank[order[r]] = r;
    for (const Entry &entry : m_entries)
        ++firstOfRank[rank[entry.word] + 1];
    for (size_t r = 1; r < firstOfRank.size(); ++r)
        firstOfRank[r] += firstOfRank[r - 1];
    std::vector<const Entry *> sorted(m_entries.size());
    std::vector<size_t> next(firstOfRank.begin(), firstOfRank.end() - 1);
    for (const Entry &entry : m_entries)
        sorted[next[rank[entry.word]]++] = &entry;

    std::vector<Row> rows;
    rows.reserve(order.size());
    const size_t perRow = size_t(std::max<qsizetype>(1, maxIdsPerRow));
    for (size_t r = 0; r < order.size(); ++r) {
        const Word &word = m_words[order[r]];
        for (size_t from = firstOfRank[r]; from < firstOfRank[r + 1]; from += perRow) {
            Row row{word.folded, word.orig, word.type, {}, {}};
            const size_t to = std::min(firstOfRank[r + 1], from + perRow);
            row.wordIds.reserve(qsizetype(to - from));
            row.lengths.reserve(qsizetype(to - from));
            for (size_t e = from; e < to; ++e) {
                row.wordIds << sorted[e]->row;
                row.lengths << sorted[e]->weight;
            }
            rows.push_back(std::move(row));
        }
    }
    m_keys.clear();
    m_words.clear();
    m_entries.clear();
    return rows;
}

TableFileWriter::Table WordIndexBuilder::table(const std::vector<Row> &rows, bool withLengths)
{
    TableFileWriter::Table t;
    t.columns = {QStringLiteral("WORD"), QStringLiteral("WORD_ORIG"), QStringLiteral("TYPE"), QStringLiteral("WORDIDS")};
    if (withLengths)
        t.columns << QStringLiteral("LENGTHS");
    t.addProperty(QStringLiteral("DATASTORE_TYPE"), Value(QStringLiteral("ENGLISHWORDINDEX")));
    t.rows.reserve(qsizetype(rows.size()));
    for (const Row &row : rows) {
        TableFileWriter::Record record{Field::text(row.word), Field::text(row.wordOrig), Field::integer(row.type),
                                       Field::ints(row.wordIds)};
        if (withLengths)
            record << Field::shorts(row.lengths);
        t.rows.append(record);
    }
    return t;
}
