#include "search/WordIndexBuilder.h"

#include "db/MyWordLearningDbFile.h"
#include "search/MySearchSubPanel.h"
#include "util/MyException.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstring>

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

// Letters that lower-casing leaves as they are: with ASCII they make nearly every text of a
// dictionary, whose lower case is then made here instead of by toLower()'s look-up a character.
bool keepsItsCase(char16_t c) { return (c >= 0xdf && c <= 0xff) || c == 0x151 || c == 0x171; }

enum class Ascii : uint8_t { Other, Capital, Delimiter };

const std::array<Ascii, 128> &asciiKinds()
{
    static const std::array<Ascii, 128> kinds = [] {
        std::array<Ascii, 128> k;
        for (char16_t c = 0; c < 128; ++c)
            k[c] = delimiters().test(c) ? Ascii::Delimiter : c >= 'A' && c <= 'Z' ? Ascii::Capital : Ascii::Other;
        return k;
    }();
    return kinds;
}

// The first twelve code units of the text packed into three numbers: their order is the texts'
// order where they differ.
std::array<uint64_t, 3> packedPrefix(std::u16string_view text)
{
    std::array<uint64_t, 3> prefix{};
    for (size_t c = 0; c < 4 * prefix.size(); ++c)
        prefix[c / 4] = prefix[c / 4] << 16 | (c < text.size() ? text[c] : 0);
    return prefix;
}

// Four code units at a time, the end mixed as in MurmurHash3.
size_t hashOf(std::u16string_view piece, int type)
{
    constexpr uint64_t k = 0x9e3779b97f4a7c15ULL;
    uint64_t h = (uint64_t(uint32_t(type)) * k) ^ piece.size();
    size_t i = 0;
    for (; i + 4 <= piece.size(); i += 4) {
        uint64_t chunk;
        std::memcpy(&chunk, piece.data() + i, sizeof chunk);
        h = (h ^ chunk) * k;
        h ^= h >> 29;
    }
    uint64_t tail = 0;
    for (; i < piece.size(); ++i)
        tail = tail << 16 | piece[i];
    h = (h ^ tail) * k;
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return size_t(h);
}

uint32_t tagOf(size_t hash) { return uint32_t(uint64_t(hash) >> 32); }

// A word's type as its first two code units in the index's texts.
std::array<char16_t, 2> typeUnits(int type)
{
    return {char16_t(uint32_t(type) & 0xffff), char16_t(uint32_t(type) >> 16)};
}

template <typename T> void release(std::vector<T> &v) { std::vector<T>().swap(v); }

} // namespace

void WordIndexBuilder::growSlots(size_t words)
{
    size_t size = std::max<size_t>(1024, m_slots.size());
    while (words * 2 > size)
        size *= 2;
    m_slots.assign(size, Slot{});
    for (size_t i = 0; i < m_words.size(); ++i) {
        const Word &word = m_words[i];
        size_t at = slotIndex(word.hash);
        while (m_slots[at].word != 0)
            at = (at + 1) & (m_slots.size() - 1);
        m_slots[at] = {uint32_t(i + 1), tagOf(word.hash), uint32_t(word.orig - 2), uint32_t(word.size)};
    }
}

size_t WordIndexBuilder::wordOf(const Piece &piece, int type)
{
    const uint32_t tag = tagOf(piece.hash);
    const std::array<char16_t, 2> units = typeUnits(type);
    for (size_t at = slotIndex(piece.hash);; at = (at + 1) & (m_slots.size() - 1)) {
        Slot &slot = m_slots[at];
        if (slot.word == 0) {
            const size_t word = addWord(piece, type);
            slot = {uint32_t(word + 1), tag, uint32_t(m_words[word].orig - 2), uint32_t(piece.text.size())};
            return word;
        }
        if (slot.tag != tag || slot.size != piece.text.size())
            continue;
        const char16_t *text = m_chars.data() + slot.text;
        if (text[0] == units[0] && text[1] == units[1] &&
            std::u16string_view(text + 2, slot.size) == piece.text)
            return slot.word - 1;
    }
}

size_t WordIndexBuilder::addWord(const Piece &piece, int type)
{
    const std::u16string_view text = piece.text;
    // The slots keep places and sizes in 32 bits.
    if (m_chars.size() + 2 * text.size() + 2 > UINT32_MAX || m_words.size() + 1 >= UINT32_MAX)
        throw MyRangeError(QStringLiteral("The word index is too large"));
    const std::array<char16_t, 2> units = typeUnits(type);
    m_chars.append(units.data(), units.size());
    const size_t orig = m_chars.size();
    m_chars += text;
    size_t folded = orig;
    const auto accented = [](char16_t c) { return c >= 0xc0 && MyWordLearningDbFile::withoutAccent(c) != c; };
    if (std::any_of(text.begin(), text.end(), accented)) {
        folded = m_chars.size();
        for (char16_t c : text)
            m_chars += MyWordLearningDbFile::withoutAccent(c);
    }
    const std::u16string_view foldedText(m_chars.data() + folded, text.size());
    m_words.push_back({orig, folded, text.size(), type, piece.hash, packedPrefix(foldedText)});
    return m_words.size() - 1;
}

QStringView WordIndexBuilder::origOf(const Word &word) const
{
    return QStringView(m_chars.data() + word.orig, qsizetype(word.size));
}

QStringView WordIndexBuilder::foldedOf(const Word &word) const
{
    return QStringView(m_chars.data() + word.folded, qsizetype(word.size));
}

void WordIndexBuilder::addPiece(const char16_t *chars, qsizetype size, int type)
{
    if (size < 2)
        return;
    const std::u16string_view piece(chars, size_t(size));
    m_pieces.push_back({piece, hashOf(piece, type)});
}

void WordIndexBuilder::split(QStringView text, int type)
{
    m_pieces.clear();
    m_lower.resize(text.size());
    char16_t *lower = reinterpret_cast<char16_t *>(m_lower.data());
    const std::array<Ascii, 128> &kinds = asciiKinds();
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t c = text[i].unicode();
        if (c < 0x80) {
            const Ascii kind = kinds[c];
            if (kind == Ascii::Delimiter) {
                addPiece(lower + start, i - start, type);
                start = i + 1;
                continue;
            }
            if (kind == Ascii::Capital)
                c = char16_t(c + ('a' - 'A'));
        } else if (!keepsItsCase(c)) {
            splitLowered(text.toString().toLower(), type);
            return;
        }
        lower[i] = c;
    }
    addPiece(lower + start, text.size() - start, type);
}

void WordIndexBuilder::splitLowered(const QString &lower, int type)
{
    m_lower = lower;
    m_pieces.clear();
    const std::bitset<65536> &delims = delimiters();
    const auto *chars = reinterpret_cast<const char16_t *>(m_lower.utf16());
    for (qsizetype start = 0, end = 0; start <= m_lower.size(); start = end + 1) {
        end = start;
        while (end < m_lower.size() && !delims.test(chars[end]))
            ++end;
        addPiece(chars + start, end - start, type);
    }
}

void WordIndexBuilder::add(int64_t row, QStringView text, int type, int64_t weight)
{
    if (text.isEmpty())
        return;
    split(text, type);
    if (m_pieces.empty())
        return;
    if ((m_words.size() + m_pieces.size()) * 2 > m_slots.size())
        growSlots(m_words.size() + m_pieces.size());
    // The slots of all the text's words fetched at once, so that their cache misses overlap.
    for (const Piece &piece : m_pieces)
        __builtin_prefetch(&m_slots[slotIndex(piece.hash)]);
    if (m_texts.size() >= UINT32_MAX)
        throw MyRangeError(QStringLiteral("The word index is too large"));
    const auto added = uint32_t(m_texts.size());
    m_texts.push_back({row, weight});
    m_seen.clear();
    for (const Piece &piece : m_pieces) {
        const auto word = uint32_t(wordOf(piece, type));
        // A word twice in one text leads to its row once.
        if (std::find(m_seen.begin(), m_seen.end(), word) != m_seen.end())
            continue;
        m_seen.push_back(word);
        m_entries.push_back({word, added});
    }
}

void WordIndexBuilder::sortKeys(std::vector<Key> &keys) const
{
    // A radix sort on the first four code units, a code unit a pass from the last, orders all but
    // the words that share them; each run of those is then sorted by comparison, which a large
    // index would otherwise spend on every pair.
    std::vector<Key> other(keys.size());
    std::vector<uint32_t> counts(65536 + 1);
    for (int shift = 0; shift < 64; shift += 16) {
        std::fill(counts.begin(), counts.end(), 0);
        for (const Key &key : keys)
            ++counts[((key.prefix[0] >> shift) & 0xffff) + 1];
        for (size_t d = 1; d < counts.size(); ++d)
            counts[d] += counts[d - 1];
        for (const Key &key : keys)
            other[counts[(key.prefix[0] >> shift) & 0xffff]++] = key;
        keys.swap(other);
    }
    const auto less = [this](const Key &a, const Key &b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        const Word &x = m_words[a.word], &y = m_words[b.word];
        if (const int c = foldedOf(x).compare(foldedOf(y)); c != 0)
            return c < 0;
        if (const int c = origOf(x).compare(origOf(y)); c != 0)
            return c < 0;
        return x.type < y.type;
    };
    for (auto run = keys.begin(); run != keys.end();) {
        const auto end = std::find_if(run + 1, keys.end(), [&](const Key &k) { return k.prefix[0] != run->prefix[0]; });
        std::sort(run, end, less);
        run = end;
    }
}

void WordIndexBuilder::takeGrouped(qsizetype maxIdsPerRow, const RowSink &sink)
{
    // Sorted on the packed start of the folded word, which tells most pairs apart without
    // reading their texts.
    std::vector<Key> keys(m_words.size());
    for (size_t i = 0; i < keys.size(); ++i)
        keys[i] = {m_words[i].prefix, i};
    sortKeys(keys);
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
        ids[at] = m_texts[entry.text].row;
        weights[at] = m_texts[entry.text].weight;
    }

    // What the look-ups and the grouping needed goes before the rows are made.
    release(m_slots);
    release(m_texts);
    release(m_entries);
    release(rank);
    release(next);
    const size_t perRow = size_t(std::max<qsizetype>(1, maxIdsPerRow));
    // The words are read in index order, from all over m_words and m_chars: fetched some rows ahead.
    constexpr size_t ahead = 16;
    for (size_t r = 0; r < std::min(ahead, keys.size()); ++r)
        __builtin_prefetch(&m_words[keys[r].word]);
    for (size_t r = 0; r < keys.size(); ++r) {
        if (r + ahead < keys.size())
            __builtin_prefetch(&m_words[keys[r + ahead].word]);
        if (r + ahead / 2 < keys.size()) {
            const Word &soon = m_words[keys[r + ahead / 2].word];
            __builtin_prefetch(m_chars.data() + soon.orig);
            __builtin_prefetch(m_chars.data() + soon.folded);
        }
        const Word &word = m_words[keys[r].word];
        for (size_t from = firstOfRank[r]; from < firstOfRank[r + 1]; from += perRow) {
            const size_t count = std::min(firstOfRank[r + 1] - from, perRow);
            sink(foldedOf(word), origOf(word), word.type, std::span(ids.data() + from, count),
                 std::span(weights.data() + from, count));
        }
    }
    m_words.clear();
    m_chars.clear();
}

std::vector<WordIndexBuilder::Row> WordIndexBuilder::takeRows(qsizetype maxIdsPerRow)
{
    std::vector<Row> rows;
    rows.reserve(m_words.size());
    takeGrouped(maxIdsPerRow, [&rows](QStringView folded, QStringView orig, int type, Ids ids, Ids lengths) {
        rows.push_back({folded.toString(), orig.toString(), type, QList<int64_t>(ids.begin(), ids.end()),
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

TableFileWriter::Record indexRecord(QStringView word, QStringView orig, int type, std::span<const int64_t> ids,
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
    takeGrouped(maxIdsPerRow, [&t, withLengths](QStringView folded, QStringView orig, int type, Ids ids,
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
