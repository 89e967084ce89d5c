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

// text.toLower() without its look-up a character for the texts of plain and Hungarian letters,
// nearly all of them: ASCII capitals are lowered here, and only a text with any other character
// that lower-casing could change goes through toLower().
QString lowered(const QString &text)
{
    bool capitals = false;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 'A' && u <= 'Z')
            capitals = true;
        else if (u >= 0x80 && !(u >= 0xdf && u <= 0xff) && u != 0x151 && u != 0x171)
            return text.toLower();
    }
    if (!capitals)
        return text;
    QString lower = text;
    for (QChar &c : lower)
        if (c.unicode() >= 'A' && c.unicode() <= 'Z')
            c = QChar(char16_t(c.unicode() + ('a' - 'A')));
    return lower;
}

uint64_t slotOf(size_t word, size_t hash) { return (uint64_t(hash) & 0xffffffff00000000ULL) | uint64_t(word + 1); }

} // namespace

void WordIndexBuilder::growSlots()
{
    m_slots.assign(std::max<size_t>(1024, m_slots.size() * 2), 0);
    const size_t mask = m_slots.size() - 1;
    for (size_t i = 0; i < m_words.size(); ++i) {
        size_t at = m_words[i].hash & mask;
        while (m_slots[at] != 0)
            at = (at + 1) & mask;
        m_slots[at] = slotOf(i, m_words[i].hash);
    }
}

size_t WordIndexBuilder::wordOf(std::u16string_view piece, int type)
{
    if ((m_words.size() + 1) * 2 > m_slots.size())
        growSlots();
    const size_t hash = std::hash<std::u16string_view>()(piece) ^ (size_t(type) * 0x9e3779b97f4a7c15ULL);
    const uint64_t tag = uint64_t(hash) & 0xffffffff00000000ULL;
    const size_t mask = m_slots.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
        if (const uint64_t slot = m_slots[at]; slot != 0) {
            if ((slot & 0xffffffff00000000ULL) != tag)
                continue;
            const size_t index = size_t(slot & 0xffffffffULL) - 1;
            const Word &word = m_words[index];
            if (word.hash == hash && word.type == type && QStringView(word.orig) == QStringView(piece))
                return index;
            continue;
        }
        const QString orig = QString::fromUtf16(piece.data(), qsizetype(piece.size()));
        m_words.push_back({MyWordLearningDbFile::withoutAccents(orig), orig, type, hash});
        m_slots[at] = slotOf(m_words.size() - 1, hash);
        return m_words.size() - 1;
    }
}

void WordIndexBuilder::add(int64_t row, const QString &text, int type, int64_t weight)
{
    if (text.isEmpty())
        return;
    const QString lower = lowered(text);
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
        const size_t word = wordOf(std::u16string_view(chars + start, size_t(end - start)), type);
        // A word twice in one text leads to its row once.
        if (std::find(m_seen.begin(), m_seen.end(), word) != m_seen.end())
            continue;
        m_seen.push_back(word);
        m_entries.push_back({word, row, weight});
    }
}

void WordIndexBuilder::takeGrouped(qsizetype maxIdsPerRow, const RowSink &sink)
{
    // Sorted on the first eight code units of the folded word packed into two numbers, which
    // tell most pairs apart without reading their texts.
    struct Key {
        std::pair<uint64_t, uint64_t> prefix;
        size_t word;
    };
    std::vector<Key> keys(m_words.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        const QString &folded = m_words[i].folded;
        const auto packed = [&folded](qsizetype from) {
            uint64_t n = 0;
            for (qsizetype c = from; c < from + 4; ++c)
                n = n << 16 | (c < folded.size() ? folded[c].unicode() : 0);
            return n;
        };
        keys[i] = {{packed(0), packed(4)}, i};
    }
    std::sort(keys.begin(), keys.end(), [this](const Key &a, const Key &b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        const Word &x = m_words[a.word], &y = m_words[b.word];
        if (const int c = QString::compare(x.folded, y.folded); c != 0)
            return c < 0;
        if (const int c = QString::compare(x.orig, y.orig); c != 0)
            return c < 0;
        return x.type < y.type;
    });
    // The entries grouped by word in index order, each word's in the order added; the rows and
    // weights copied, not pointed to, so that the rows below read them in order.
    std::vector<size_t> firstOfRank(keys.size() + 1, 0);
    std::vector<size_t> rank(keys.size());
    for (size_t r = 0; r < keys.size(); ++r)
        rank[keys[r].word] = r;
    for (const Entry &entry : m_entries)
        ++firstOfRank[rank[entry.word] + 1];
    for (size_t r = 1; r < firstOfRank.size(); ++r)
        firstOfRank[r] += firstOfRank[r - 1];
    std::vector<int64_t> ids(m_entries.size()), weights(m_entries.size());
    std::vector<size_t> next(firstOfRank.begin(), firstOfRank.end() - 1);
    for (const Entry &entry : m_entries) {
        const size_t at = next[rank[entry.word]]++;
        ids[at] = entry.row;
        weights[at] = entry.weight;
    }

    const size_t perRow = size_t(std::max<qsizetype>(1, maxIdsPerRow));
    for (size_t r = 0; r < keys.size(); ++r) {
        const Word &word = m_words[keys[r].word];
        for (size_t from = firstOfRank[r]; from < firstOfRank[r + 1]; from += perRow) {
            const size_t count = std::min(firstOfRank[r + 1] - from, perRow);
            sink(word.folded, word.orig, word.type, std::span(ids.data() + from, count),
                 std::span(weights.data() + from, count));
        }
    }
    m_slots.clear();
    m_words.clear();
    m_entries.clear();
}

std::vector<WordIndexBuilder::Row> WordIndexBuilder::takeRows(qsizetype maxIdsPerRow)
{
    std::vector<Row> rows;
    rows.reserve(m_words.size());
    takeGrouped(maxIdsPerRow, [&rows](const QString &folded, const QString &orig, int type, Ids ids, Ids lengths) {
        rows.push_back({folded, orig, type, QList<int64_t>(ids.begin(), ids.end()),
                        QList<int64_t>(lengths.begin(), lengths.end())});
    });
    return rows;
}

namespace {

TableFileWriter::Table indexTable(bool withLengths, size_t rows)
{
    TableFileWriter::Table t;
    t.columns = {QStringLiteral("WORD"), QStringLiteral("WORD_ORIG"), QStringLiteral("TYPE"), QStringLiteral("WORDIDS")};
    if (withLengths)
        t.columns << QStringLiteral("LENGTHS");
    t.addProperty(QStringLiteral("DATASTORE_TYPE"), Value(QStringLiteral("ENGLISHWORDINDEX")));
    t.rows.reserve(qsizetype(rows));
    return t;
}

TableFileWriter::Record indexRecord(const QString &word, const QString &orig, int type, std::span<const int64_t> ids,
                                    std::span<const int64_t> lengths, bool withLengths)
{
    TableFileWriter::Record record{Field::text(word), Field::text(orig), Field::integer(type), Field::ints(ids)};
    if (withLengths)
        record << Field::shorts(lengths);
    return record;
}

} // namespace

TableFileWriter::Table WordIndexBuilder::takeTable(bool withLengths, qsizetype maxIdsPerRow)
{
    TableFileWriter::Table t = indexTable(withLengths, m_words.size());
    takeGrouped(maxIdsPerRow, [&t, withLengths](const QString &folded, const QString &orig, int type, Ids ids,
                                                Ids lengths) {
        t.rows.append(indexRecord(folded, orig, type, ids, lengths, withLengths));
    });
    return t;
}

TableFileWriter::Table WordIndexBuilder::table(const std::vector<Row> &rows, bool withLengths)
{
    TableFileWriter::Table t = indexTable(withLengths, rows.size());
    for (const Row &row : rows)
        t.rows.append(indexRecord(row.word, row.wordOrig, row.type,
                                  std::span(row.wordIds.constData(), size_t(row.wordIds.size())),
                                  std::span(row.lengths.constData(), size_t(row.lengths.size())), withLengths));
    return t;
}
