#include "db/MyOwnListWalk.h"

#include "db/MyDbSQL.h"
#include "util/MyException.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// A column's type and, for a text or bytes, its stored bytes (a text as UTF-8). One call on the
// statement serves all three, where column_type, _text and _bytes would each be one; the value
// is read on the connection's one thread only, as its use outside the statement calls requires.
struct Cell {
    int type;
    std::string_view bytes;
};

Cell cellAt(sqlite3_stmt *stmt, int column)
{
    sqlite3_value *value = sqlite3_column_value(stmt, column);
    const int type = sqlite3_value_type(value);
    if (type != SQLITE_TEXT && type != SQLITE_BLOB)
        return {type, {}};
    const void *bytes = type == SQLITE_TEXT ? sqlite3_value_text(value) : sqlite3_value_blob(value);
    return {type, {bytes ? static_cast<const char *>(bytes) : "", size_t(sqlite3_value_bytes(value))}};
}

// A hash of a code's bytes, eight at a time, with a full final mix, since the slot is taken from
// the low bits and codes often differ only in their last bytes.
size_t hashOf(std::string_view code)
{
    constexpr uint64_t mix = 0x9E3779B97F4A7C15ull;
    uint64_t hash = code.size() * mix;
    size_t at = 0;
    for (; at + 8 <= code.size(); at += 8) {
        uint64_t word;
        std::memcpy(&word, code.data() + at, 8);
        hash = (hash ^ word) * mix;
    }
    uint64_t rest = 0;
    std::memcpy(&rest, code.data() + at, code.size() - at);
    hash ^= rest;
    hash = (hash ^ (hash >> 33)) * 0xFF51AFD7ED558CCDull;
    hash = (hash ^ (hash >> 33)) * 0xC4CEB9FE1A85EC53ull;
    return size_t(hash ^ (hash >> 33));
}

// The top bits of a hash: the slot is taken from the low ones.
uint32_t tagOf(size_t hash) { return uint32_t(uint64_t(hash) >> 55); }

// The bytes of a block of codes; a code fits in one or has its own. Below the allocator's
// threshold for mapped memory, so blocks come from the heap.
constexpr uint32_t codeBlockBits = 16;
constexpr uint32_t codeBlockBytes = 1u << codeBlockBits;
static_assert(codeBlockBytes + 1 < 1u << 17, "a word's size field holds one past a block's bytes");

// The codes of own words, as the walk over them finds them: every text between 'W==' and 'W=>'
// or between 'w==' and 'w=>' begins with one of the two.
bool isOwnWordCode(std::string_view code) { return code.starts_with("W==") || code.starts_with("w=="); }

// The columns of a word's learning row that its state is read from, from the given one on.
const QString wordStateColumns = u"known_datetime, checked_datetime, example_checked_datetime, checked_count"_s;

bool isSet(sqlite3_stmt *stmt, int column) { return sqlite3_column_type(stmt, column) != SQLITE_NULL; }

// As SQL's ifnull(checked_count, 0)=0: a text or bytes count is no number and never equal.
bool isNeverChecked(sqlite3_stmt *stmt, int column)
{
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_NULL:
        return true;
    case SQLITE_INTEGER:
        return sqlite3_column_int64(stmt, column) == 0;
    case SQLITE_FLOAT:
        return sqlite3_column_double(stmt, column) == 0.0;
    default:
        return false;
    }
}

} // namespace

size_t MyOwnListWalk::Hash::operator()(std::string_view code) const { return hashOf(code); }

MyOwnListWalk::MyOwnListWalk(MyDbSQL &db) : MyOwnListWalk(db, InSteps{})
{
    while (!readStep(db, std::chrono::hours(1))) {
    }
}

MyOwnListWalk::MyOwnListWalk(MyDbSQL &db, InSteps)
    : m_learningRows(learningRows(db))
{
    // Nearly every word of the entries has a learning row, so the word index gets room for them
    // at once instead of growing through every size, up to a bound for homes of many module rows.
    constexpr int64_t mostWordsAtOnce = 1 << 15;
    const auto expectedWords = size_t(std::min(m_learningRows, mostWordsAtOnce));
    m_words.reserve(expectedWords);
    sizeWordSlots(expectedWords);
    // The covering index gives the entries list by list, so the last list is nearly always the one.
    m_reading = db.prepareOwn(u"SELECT category_code, word_code FROM learncategory_detail WHERE module_code='CUSTOM'"_s);
}

bool MyOwnListWalk::readStep(MyDbSQL &db, std::chrono::steady_clock::duration budget)
{
    const auto deadline = std::chrono::steady_clock::now() + budget;
    // The clock is read once every so many rows.
    constexpr int64_t rowsBetweenClocks = 1024;
    for (int64_t row = 1; m_phase != Phase::Done; ++row) {
        if (row % rowsBetweenClocks == 0 && std::chrono::steady_clock::now() >= deadline)
            return false;
        sqlite3_stmt *stmt = m_reading.get();
        if (!db.step(stmt))
            endPhase(db);
        else if (m_phase == Phase::Entries)
            readEntry(stmt);
        else
            readOwnWord(stmt);
    }
    return true;
}

int64_t MyOwnListWalk::learningRows(MyDbSQL &db)
{
    int64_t rows = 0;
    db.withKeptStatement(u"SELECT count(*) FROM learnword"_s, [&](sqlite3_stmt *stmt) {
        if (db.step(stmt))
            rows = sqlite3_column_int64(stmt, 0);
    });
    return rows;
}

void MyOwnListWalk::readEntry(sqlite3_stmt *stmt)
{
    const Cell listCode = cellAt(stmt, 0);
    const Cell wordCode = cellAt(stmt, 1);
    const int32_t list = listCode.type == SQLITE_TEXT ? listOf(listCode.bytes) : -1;
    const int32_t word = wordCode.type == SQLITE_TEXT   ? wordOf(wordCode.bytes)
                         : wordCode.type == SQLITE_NULL ? -1
                                                        : byteWordOf(wordCode.bytes);
    m_broken = m_broken || list < 0;
    if (m_listRuns.empty() || m_listRuns.back().list != list)
        m_listRuns.push_back({list, 0});
    m_entryWords.push_back(word);
    m_listRuns.back().end = uint32_t(m_entryWords.size());
}

void MyOwnListWalk::endPhase(MyDbSQL &db)
{
    if (m_phase == Phase::Entries) {
        const QString columns = u"SELECT word_code, "_s + wordStateColumns + u" FROM learnword"_s;
        // The scan hands every row to the code test; two ranges of the code index avoid reading
        // the module words where those are many.
        m_scan = scanIsCheaper(m_learningRows);
        m_reading = db.prepareOwn(m_scan ? columns + u" NOT INDEXED"_s
                                         : columns + u" WHERE word_code >= 'W==' and word_code < 'W=>' UNION ALL "_s
                                               + columns + u" WHERE word_code >= 'w==' and word_code < 'w=>'"_s);
        m_phase = Phase::OwnWords;
        return;
    }
    m_reading.reset();
    endOwnWords();
    m_phase = Phase::Done;
}

int32_t MyOwnListWalk::listOf(std::string_view code)
{
    if (m_lastList >= 0 && code == m_lastListCode)
        return m_lastList;
    auto found = m_listIndex.find(code);
    if (found == m_listIndex.end()) {
        found = m_listIndex.emplace(std::string(code), int32_t(m_lists.size())).first;
        m_lists.emplace_back();
    }
    m_lastList = found->second;
    m_lastListCode = found->first;
    return m_lastList;
}

int32_t MyOwnListWalk::wordOf(std::string_view code)
{
    // At most two thirds full, so a search ends after a few slots.
    if (3 * m_textWords >= 2 * m_wordSlots.size())
        sizeWordSlots(m_textWords + 1);
    const size_t hash = hashOf(code);
    int32_t &slot = m_wordSlots[slotOf(code, hash)];
    if (slot < 0) {
        slot = addWord(code, hash, true);
        ++m_textWords;
    }
    return slot;
}

// A code stored as bytes matches only the same bytes stored as bytes, so it is looked up alone.
int32_t MyOwnListWalk::byteWordOf(std::string_view code) { return addWord(code, 0, false); }

int32_t MyOwnListWalk::addWord(std::string_view code, size_t hash, bool isText)
{
    uint32_t offset = 0;
    if (code.size() > codeBlockBytes) {
        offset = uint32_t(m_longCodes.size());
        m_longCodes.emplace_back(code);
    } else {
        if (m_codeBlocks.empty() || m_codeBlocks.back().size() + code.size() > codeBlockBytes) {
            if (m_codeBlocks.size() >= size_t(1) << (32 - codeBlockBits))
                throw MyRangeError(u"Too many own word codes to count the own lists"_s);
            m_codeBlocks.emplace_back().reserve(codeBlockBytes);
        }
        std::string &block = m_codeBlocks.back();
        offset = uint32_t((m_codeBlocks.size() - 1) << codeBlockBits | block.size());
        block.append(code);
    }
    m_words.push_back({offset, uint32_t(std::min<size_t>(code.size(), codeBlockBytes + 1)), isText, 0, tagOf(hash)});
    return int32_t(m_words.size() - 1);
}

std::string_view MyOwnListWalk::codeOf(const Word &word) const
{
    if (word.size > codeBlockBytes)
        return m_longCodes[word.offset];
    return std::string_view(m_codeBlocks[word.offset >> codeBlockBits]).substr(word.offset & (codeBlockBytes - 1), word.size);
}

int32_t MyOwnListWalk::findWord(std::string_view code) const
{
    return m_wordSlots.empty() ? -1 : m_wordSlots[slotOf(code, hashOf(code))];
}

// The slot that holds the text code, or the free one where it belongs.
size_t MyOwnListWalk::slotOf(std::string_view code, size_t hash) const
{
    const size_t mask = m_wordSlots.size() - 1;
    const uint32_t tag = tagOf(hash);
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const int32_t word = m_wordSlots[slot];
        if (word < 0)
            return slot;
        const Word &held = m_words[size_t(word)];
        if (held.tag == tag && codeOf(held) == code)
            return slot;
    }
}

void MyOwnListWalk::sizeWordSlots(size_t words)
{
    m_wordSlots.assign(std::max<size_t>(1024, std::bit_ceil(3 * words / 2 + 1)), -1);
    for (size_t word = 0; word < m_words.size(); ++word)
        if (const Word &held = m_words[word]; held.isText) {
            const std::string_view code = codeOf(held);
            m_wordSlots[slotOf(code, hashOf(code))] = int32_t(word);
        }
}

bool MyOwnListWalk::scanIsCheaper(int64_t rows) const
{
    // Unused own words are deleted by every recalculation, so the own words of the entries are
    // nearly all own learning rows. An own word read through the index and its seek costs about
    // what 1.6 rows of a plain scan do, so the scan wins while the other rows are fewer than 60 %
    // of the own ones.
    const auto ownWords = std::count_if(m_words.begin(), m_words.end(),
                                        [&](const Word &word) { return word.isText && isOwnWordCode(codeOf(word)); });
    return 2 * rows <= 3 * int64_t(ownWords);
}

void MyOwnListWalk::readOwnWord(sqlite3_stmt *stmt)
{
    const Cell cell = cellAt(stmt, 0);
    const std::string_view code = cell.bytes;
    if (cell.type != SQLITE_TEXT)
        return;
    // The scan also meets the rows of module words in own lists, which then need no lookup.
    if (const int32_t word = findWord(code); word >= 0)
        m_words[size_t(word)].state = stateAt(stmt, 1);
    else if (isOwnWordCode(code) && isNeverChecked(stmt, 4))
        m_unused.emplace_back(code);
}

void MyOwnListWalk::endOwnWords()
{
    // A scan meets the rows in the order they were written.
    std::sort(m_unused.begin(), m_unused.end());
    for (const std::string &code : m_unused)
        m_unusedWords.append(QString::fromUtf8(code.data(), qsizetype(code.size())));
    m_unused = {};
    // A text code that the walk would have met and did not has no learning row: after a scan any
    // text code, after the two ranges an own word code.
    for (Word &word : m_words)
        if (word.isText && (m_scan || isOwnWordCode(codeOf(word))))
            word.state |= Read;
}

uint8_t MyOwnListWalk::stateAt(sqlite3_stmt *stmt, int firstColumn)
{
    return uint8_t(Read | HasRow | (isSet(stmt, firstColumn) ? Known : 0) | (isSet(stmt, firstColumn + 1) ? Checked : 0)
                   | (isSet(stmt, firstColumn + 2) ? ExampleChecked : 0));
}

void MyOwnListWalk::lookUp(MyDbSQL &db, Word &word)
{
    db.withKeptStatement(u"SELECT "_s + wordStateColumns + u" FROM learnword WHERE word_code=?"_s,
                         [&](sqlite3_stmt *stmt) {
                             const std::string_view code = codeOf(word);
                             if (word.isText)
                                 sqlite3_bind_text(stmt, 1, code.data(), int(code.size()), SQLITE_STATIC);
                             else
                                 sqlite3_bind_blob(stmt, 1, code.data(), int(code.size()), SQLITE_STATIC);
                             word.state = db.step(stmt) ? stateAt(stmt, 0) : uint8_t(Read);
                         });
}

void MyOwnListWalk::count(MyDbSQL &db)
{
    for (Word &word : m_words)
        if (!(word.state & Read))
            lookUp(db, word);
    uint32_t begin = 0;
    for (const ListRun &run : m_listRuns) {
        countRun(run, begin);
        begin = run.end;
    }
}

void MyOwnListWalk::countRun(const ListRun &run, uint32_t begin)
{
    Counters *counters = run.list < 0 ? nullptr : &m_lists[size_t(run.list)].counters;
    for (uint32_t entry = begin; entry < run.end; ++entry) {
        const int32_t word = m_entryWords[entry];
        const uint8_t state = word < 0 ? 0 : m_words[size_t(word)].state;
        if (!(state & HasRow)) {
            m_broken = true;
            continue;
        }
        if (!counters)
            continue;
        counters->known += (state & Known) ? 1 : 0;
        counters->checked += (state & Checked) ? 1 : 0;
        counters->exampleChecked += (state & ExampleChecked) ? 1 : 0;
        ++counters->wordCount;
    }
}

MyOwnListWalk::Counters MyOwnListWalk::listCounters(std::string_view listCode)
{
    const auto found = m_listIndex.find(listCode);
    if (found == m_listIndex.end())
        return {};
    List &list = m_lists[size_t(found->second)];
    list.stored = true;
    return list.counters;
}

bool MyOwnListWalk::hasBrokenEntries() const
{
    return m_broken || std::any_of(m_lists.begin(), m_lists.end(), [](const List &list) { return !list.stored; });
}
