#include "search/MySearchThread.h"

#include "db/MyLearnWordExtFilter.h"
#include "db/MySysDataDbSQL.h"
#include "db/MyWordData.h"
#include "db/MyWordLearningDbFile.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "search/MySearchHitMap.h"
#include "search/MySearchOwnWords.h"
#include "search/MySearchSubPanel.h"
#include "search/MySearchThreadInterface.h"
#include "search/MySearchWordIndex.h"
#include "util/MyDataStore.h"
#include "util/MyUtil.h"
#include "util/MyUtilString.h"

#include <algorithm>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

struct MySearchThread::Query {
    QString q;
    QString qa;
    MyVector<QString> tokens;
    QList<QString> foldedTokens;
};

namespace {

// Own words carry generated codes of this start; module words are numbers.
const QString OWN_WORD_CODE_START = u"W=="_s;
const QString NO_INDEX_MESSAGE = u"Keresés csak az újabb verziójú modulokkal működik! "
                                 u"Szükséges ezért frissíteni a letöltött fájlokat!"_s;

struct Stopped {};

void checkStopFlag(const bool &stop)
{
    if (stop)
        throw Stopped{};
}

struct RankedHit {
    int64_t weight;
    int64_t row;
    bool wholeWord;
};
using RankedHits = std::vector<RankedHit>; // best first

struct FileHits {
    MySearchHitMap words;
    MySearchHitMap examples;
};

enum class EntryKind { None, Word, Example };

EntryKind classify(int type, bool direction, bool inExamples)
{
    if (direction ? (type == 1 || type == 2) : type == 3)
        return EntryKind::Word;
    if (inExamples && (direction ? (type == 4 || type == 5) : type == 6))
        return EntryKind::Example;
    return EntryKind::None;
}

const Value &cell(const MyVector<Value> &row, int64_t column)
{
    static const Value none;
    return column >= 0 && column < row.size() ? row.get(column) : none;
}

QString textOf(const Value &value) { return MyDataStore::convertToString(value).value_or(QString()); }

// The walk of one token through the index of one file: its in-memory index once that is built,
// else its index table, decoding each row of the token's range.
class TokenWalk {
public:
    TokenWalk(MyWordLearningDbFile &file, const MySearchThread &job)
        : m_file(file), m_table(*file.englishWordIndexTable()),
          m_index(std::static_pointer_cast<const MySearchWordIndex>(file.searchIndex)), m_job(job),
          m_word(m_table.getColumnNumber(u"WORD"_s)), m_type(m_table.getColumnNumber(u"TYPE"_s)),
          m_wordOrig(m_table.getColumnNumber(u"WORD_ORIG"_s)), m_wordIds(m_table.getColumnNumber(u"WORDIDS"_s)),
          m_lengths(m_table.getColumnNumber(u"LENGTHS"_s))
    {
    }

    // The token's maps; a word row reached by an index word equal to the token is marked whole.
    FileHits walk(const QString &token, const QString &folded) const
    {
        if (!m_index) {
            FileHits hits;
            walkTable(token, folded, hits);
            return hits;
        }
        // Above the rows of the index and of the word table, which a word code looks up.
        const auto wordRows = m_file.englishWordTable() ? size_t(m_file.englishWordTable()->getRowCount()) : 0;
        const size_t rowLimit = std::max(m_index->rowLimit(), wordRows);
        FileHits hits{MySearchHitMap(rowLimit), MySearchHitMap(rowLimit)};
        walkIndex(token, folded, hits);
        return hits;
    }

private:
    bool accentsMatter(const QString &token, const QString &folded) const
    {
        return !(m_job.loose && token == folded);
    }

    void walkIndex(const QString &token, const QString &folded, FileHits &hits) const
    {
        const bool accents = accentsMatter(token, folded);
        const auto [first, last] = m_index->range(folded, m_job.wholeWords);
        for (int64_t r = first; r < last; ++r) {
            checkStopFlag(m_job.stop);
            const EntryKind kind = classify(m_index->type(r), m_job.direction, m_job.inExampleSentences);
            if (kind == EntryKind::None)
                continue;
            if (accents && !textOf(cell(*m_table.getFullRow(r), m_wordOrig)).startsWith(token))
                continue;
            const bool whole = kind == EntryKind::Word && m_index->keyLength(r) == folded.size();
            const MySearchWordIndex::Entries entries = m_index->entries(r);
            // Nothing else runs on the thread meanwhile, so the stop flag cannot change within a row.
            (kind == EntryKind::Word ? hits.words : hits.examples).insertAllOrAssign(entries.rows, entries.weights, whole);
        }
    }

    void walkTable(const QString &token, const QString &folded, FileHits &hits) const
    {
        const bool accents = accentsMatter(token, folded);
        const int64_t rows = m_table.getRowCount();
        for (int64_t r = m_file.getWordIndexRowID(folded, !m_job.wholeWords); r >= 0 && r < rows; ++r) {
            checkStopFlag(m_job.stop);
            const auto row = m_table.getFullRow(r);
            const QString word = textOf(cell(*row, m_word));
            if (m_job.wholeWords ? word != folded : !word.startsWith(folded))
                return;
            const auto type = MyDataStore::convertToInteger(cell(*row, m_type)).value_or(0);
            const EntryKind kind = classify(int(type), m_job.direction, m_job.inExampleSentences);
            if (kind == EntryKind::None || (accents && !textOf(cell(*row, m_wordOrig)).startsWith(token)))
                continue;
            addRowEntries(*row, kind == EntryKind::Word ? hits.words : hits.examples,
                          kind == EntryKind::Word && word.size() == folded.size());
        }
    }

    void addRowEntries(const MyVector<Value> &row, MySearchHitMap &map, bool wholeWord) const
    {
        const Value &ids = cell(row, m_wordIds);
        if (ids.kind() != Value::Kind::IntList)
            return;
        const QList<int64_t> &rows = ids.toIntList();
        const Value &lengths = cell(row, m_lengths);
        const QList<int64_t> *weights = nullptr;
        if (lengths.kind() == Value::Kind::IntList && lengths.toIntList().size() == rows.size())
            weights = &lengths.toIntList();
        const int64_t unweighted = MySearchWordIndex::DEFAULT_WEIGHT;
        addEntries(map, size_t(rows.size()), wholeWord, [&](size_t i) {
            return std::pair{rows[qsizetype(i)], weights ? (*weights)[qsizetype(i)] : unweighted};
        });
    }

    // entry(i) gives the i-th (word-table row, weight) of an index row.
    template <typename Entry> void addEntries(MySearchHitMap &map, size_t count, bool wholeWord, Entry &&entry) const
    {
        map.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            checkStopFlag(m_job.stop);
            const auto [row, weight] = entry(i);
            // A later index row overwrites the weight of the same word.
            map.insertOrAssign(row, weight, wholeWord);
        }
    }

    MyWordLearningDbFile &m_file;
    const MyDataStore &m_table;
    const std::shared_ptr<const MySearchWordIndex> m_index;
    const MySearchThread &m_job;
    int64_t m_word;
    int64_t m_type;
    int64_t m_wordOrig;
    int64_t m_wordIds;
    int64_t m_lengths;
};

// The best keep of the keys in order, the rest dropped. The kept few of many: most keys are
// weighed once against the worst one kept.
template <typename Key> void keepBest(std::vector<Key> &keys, size_t keep)
{
    if (keys.size() > keep) {
        std::partial_sort(keys.begin(), keys.begin() + qsizetype(keep), keys.end());
        keys.resize(keep);
    } else {
        std::sort(keys.begin(), keys.end());
    }
}

// The best maxHits + 1 entries by weight, then row (all of them without a maximum).
RankedHits rank(const MySearchHitMap &map, int64_t maxHits)
{
    const size_t keep = maxHits > 0 ? size_t(maxHits) + 1 : map.size();
    RankedHits hits;
    // Weighed without the whole-word mark, which only the kept few need: a smaller item to move.
    // A weight and a row of 32 bits each, as an in-memory index has them, make one number that
    // orders as the pair does. Kept between searches: a short prefix weighs a hundred thousand.
    static std::vector<uint64_t> packed;
    packed.clear();
    packed.reserve(map.size());
    bool fits = true;
    map.forEachWeight([&](int64_t row, int64_t weight) {
        fits = fits && weight >= INT32_MIN && weight <= INT32_MAX && row >= 0 && row <= UINT32_MAX;
        if (fits)
            packed.push_back(uint64_t(uint32_t(weight) ^ 0x80000000u) << 32 | uint64_t(row));
    });
    if (fits) {
        keepBest(packed, keep);
        hits.reserve(packed.size());
        for (const uint64_t key : packed) {
            const auto row = int64_t(key & UINT32_MAX);
            hits.push_back({int64_t(int32_t(uint32_t(key >> 32) ^ 0x80000000u)), row, map.isWholeWord(row)});
        }
        return hits;
    }
    struct Key {
        int64_t weight;
        int64_t row;
        bool operator<(const Key &other) const
        {
            return weight != other.weight ? weight < other.weight : row < other.row;
        }
    };
    std::vector<Key> keys;
    keys.reserve(map.size());
    map.forEachWeight([&keys](int64_t row, int64_t weight) { keys.push_back({weight, row}); });
    keepBest(keys, keep);
    hits.reserve(keys.size());
    for (const Key &key : keys)
        hits.push_back({key.weight, key.row, map.isWholeWord(key.row)});
    return hits;
}

QList<std::optional<QString>> searchedTexts(const MyWordData &word, bool direction)
{
    if (direction)
        return {word.brWord, word.enWord};
    return {word.huWord};
}

QString beforeFirst(const QString &text, QChar mark)
{
    const qsizetype at = text.indexOf(mark);
    return MyUtilString::trim(at < 0 ? text : text.left(at));
}

bool moduleWordMatchesExactly(const MyDbUtil::DbPtr &file, int64_t row, const QString &q, bool direction)
{
    MyWordData word(std::nullopt);
    word.wordDb = file;
    word.rowId = row;
    word.myInit();
    word.initTextWord();
    const auto texts = searchedTexts(word, direction);
    return std::ranges::any_of(texts, [&q](const auto &text) { return text && text->toLower() == q; });
}

// Adds ranked hits while the table holds fewer than the maximum. Word hits named whole by a token
// go to the front of the file's part, after the ones added before them.
void addRanked(MySearchDataStore &results, const QString &moduleCode, const RankedHits &hits, bool isExample,
               int64_t maxHits)
{
    const int64_t fileStart = results.getRowCount();
    int64_t wholeAdded = 0;
    for (const RankedHit &hit : hits) {
        if (results.getRowCount() >= maxHits)
            return;
        auto row = MySearchDataStore::makeRow(moduleCode, hit.row, std::nullopt, isExample);
        if (hit.wholeWord && !isExample)
            results.rows().insertElementAt(std::move(row), fileStart + wholeAdded++);
        else
            results.addRow(std::move(row));
    }
}

// A query "#" followed by five digits names a word code.
std::optional<QString> wordCodeQuery(const QString &toSearch)
{
    if (toSearch.size() != 6 || !toSearch.startsWith(u'#'))
        return std::nullopt;
    const QString code = toSearch.mid(1);
    if (MyUtil::stringToInt(code) <= 0)
        return std::nullopt;
    return code;
}

} // namespace

void MySearchThread::myInit(const QString &query, bool searchDirection, bool whole, bool exactMatch,
                            bool examples, bool externalDictionaries, bool looseMatch, int64_t max,
                            MySearchThreadInterface *receiver)
{
    toSearch = query;
    direction = searchDirection;
    startDirection = searchDirection;
    wholeWords = whole || exactMatch;
    exact = exactMatch;
    inExampleSentences = examples;
    inExternalDictionaries = externalDictionaries;
    loose = looseMatch;
    retryOtherDirection = looseMatch;
    retryWithoutEnding = looseMatch;
    if (max > 0)
        maxHits = max;
    mySearchThreadInterface = receiver;
    stop = false;
}

MyVector<QString> MySearchThread::queryWords(const QString &q, bool *cut)
{
    MyVector<QString> words;
    if (cut)
        *cut = false;
    for (const QString &token : MyUtilString::tokenize(q, MySearchSubPanel::initSearchDelimsStr())) {
        if (token.size() < 2)
            continue;
        if (words.size() == MAX_QUERY_WORDS) {
            if (cut)
                *cut = true;
            break;
        }
        words.add(token);
    }
    return words;
}

QCoro::Task<> MySearchThread::run() { co_await doSearch(); }

const QStringList &MySearchThread::getEndRagV()
{
    static const QStringList endings = {u"less"_s, u"ness"_s,  u"es"_s,    u"s"_s,     u"ing"_s,   u"ed"_s,
                                        u"d"_s,    u"fully"_s, u"ful"_s,   u"ly"_s,    u"y"_s,     u"est"_s,
                                        u"er"_s,   u"ers"_s,   u"al"_s,    u"ance"_s,  u"able"_s,  u"ation"_s,
                                        u"tion"_s, u"ous"_s,   u"ility"_s, u"iate"_s};
    return endings;
}

QCoro::Task<> MySearchThread::doSearch()
{
    try {
        const QString q = MyUtilString::trim(toSearch.toLower());
        Query query{q, MyWordLearningDbFile::withoutAccents(q), queryWords(q), {}};
        for (const QString &token : query.tokens)
            query.foldedTokens.append(MyWordLearningDbFile::withoutAccents(token));
        const MySearchDataStorePtr results = searchOnce(query);
        if (!results) {
            stop = true;
            co_return;
        }
        if (results->getRowCount() == 0 && retryOtherDirection) {
            retryOtherDirection = false;
            direction = !direction;
            co_await doSearch();
            co_return;
        }
        if (results->getRowCount() == 0 && retryWithoutEnding) {
            retryWithoutEnding = false;
            direction = startDirection;
            if (cutEnding()) {
                co_await doSearch();
                co_return;
            }
        }
        stop = true;
        toReceiver([this, results, tokens = query.tokens, searched = direction] {
            mySearchThreadInterface->initSearchResults(results, tokens, searched);
        });
    } catch (const Stopped &) {
        stop = true;
    } catch (...) {
        stop = true;
        MyUtil::msgError(std::current_exception());
    }
}

MySearchDataStorePtr MySearchThread::searchOnce(const Query &query)
{
    auto results = std::make_shared<MySearchDataStore>();
    checkStop();
    searchOwnWords(query, *results);
    const std::optional<QString> wordCode = query.tokens.size() > 0 ? wordCodeQuery(toSearch) : std::nullopt;
    for (const MyDbUtil::DbPtr &file : MyDbUtil::getDbs(inExternalDictionaries)) {
        checkStop();
        if (!file->englishWordIndexTable()) {
            abandonWithoutIndex();
            return nullptr;
        }
        FileHits hits;
        const TokenWalk tokenWalk(*file, *this);
        for (qsizetype i = 0; i < query.tokens.size(); ++i) {
            checkStop();
            FileHits tokenHits = tokenWalk.walk(query.tokens.get(i), query.foldedTokens[i]);
            if (i == 0) {
                hits = std::move(tokenHits);
            } else {
                hits.words.keepCommon(tokenHits.words);
                hits.examples.keepCommon(tokenHits.examples);
            }
        }
        if (wordCode)
            if (const int64_t row = file->getWordCodeRowID(*wordCode); row >= 0)
                hits.words.insertOrAssign(row, 0);
        RankedHits words = rank(hits.words, maxHits);
        checkStop();
        if (exact)
            std::erase_if(words, [&](const RankedHit &hit) {
                return !moduleWordMatchesExactly(file, hit.row, query.q, direction);
            });
        const QString moduleCode = file->getModuleCode().value_or(QString());
        addRanked(*results, moduleCode, words, false, maxHits);
        addRanked(*results, moduleCode, rank(hits.examples, maxHits), true, maxHits);
    }
    checkStop();
    return results;
}

void MySearchThread::searchOwnWords(const Query &query, MySearchDataStore &results)
{
    using Filter = MyLearnWordExtFilter;
    const Filter::Column plain = direction ? Filter::Column::Word1 : Filter::Column::Word2;
    const Filter::Column folded = direction ? Filter::Column::Word1Search : Filter::Column::Word2Search;
    Filter filter;
    filter.where(Filter::Column::WordCode, Filter::Match::StartsWithCaseSensitive, OWN_WORD_CODE_START)
        .where(Filter::Column::QuizXml, Filter::Match::IsNull);
    if (exact) {
        filter.where(loose ? folded : plain, Filter::Match::Equals, loose ? query.qa : query.q);
    } else {
        for (qsizetype i = 0; i < query.tokens.size(); ++i) {
            const QString &t = query.tokens.get(i);
            const Filter::Column column = loose && t == query.foldedTokens[i] ? folded : plain;
            if (wholeWords)
                filter.anyOf({{column, Filter::Match::Like, t},
                              {column, Filter::Match::StartsWith, t + u' '},
                              {column, Filter::Match::EndsWith, u' ' + t},
                              {column, Filter::Match::Contains, u' ' + t + u' '}});
            else
                filter.anyOf({{column, Filter::Match::StartsWith, t}, {column, Filter::Match::Contains, u' ' + t}});
        }
    }
    for (const QString &code : ownWordCodes(filter)) {
        checkStop();
        if (results.getRowCount() >= maxHits)
            return;
        if (exact && !ownWordMatchesExactly(code, query))
            continue;
        results.addRow(MySearchDataStore::makeRow(MySearchDataStore::CUSTOM, MySearchDataStore::BY_WORD_CODE, code,
                                                  false));
    }
}

QStringList MySearchThread::ownWordCodes(const MyLearnWordExtFilter &filter) const
{
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    if (const MySearchOwnWords *inMemory = MySearchOwnWords::ready(db))
        return inMemory->find(filter, maxHits);
    QStringList codes;
    const MyDataStorePtr rows = db.getLearnWordExts({}, filter, maxHits);
    for (int64_t row = 0; rows && row < rows->getRowCount(); ++row)
        codes.append(rows->getStringValueAt2(row, 0).value_or(QString()));
    return codes;
}

bool MySearchThread::ownWordMatchesExactly(const QString &wordCode, const Query &query) const
{
    MyWordData word(wordCode);
    word.initTextWord();
    const auto texts = searchedTexts(word, direction);
    return std::ranges::any_of(texts, [&query](const auto &text) {
        return text && beforeFirst(beforeFirst(*text, u'{'), u'(').toLower() == query.q;
    });
}

bool MySearchThread::cutEnding()
{
    for (const QString &ending : getEndRagV()) {
        if (!toSearch.endsWith(ending))
            continue;
        const QString stem = toSearch.chopped(ending.size());
        // A stem under two characters searches no token, which would list every own word.
        if (MyUtilString::trim(stem).size() < 2)
            return false;
        toSearch = stem;
        return true;
    }
    return false;
}

void MySearchThread::checkStop() const { checkStopFlag(stop); }

void MySearchThread::abandonWithoutIndex()
{
    stop = true;
    toReceiver([this] {
        MyUtil::msgError2(MyUtil::fordit2(NO_INDEX_MESSAGE));
        mySearchThreadInterface->initListView();
    });
}

void MySearchThread::toReceiver(const std::function<void()> &action) const
{
    const auto guarded = [action] {
        try {
            action();
        } catch (...) {
            MyUtil::msgError(std::current_exception());
        }
    };
    if (postToUi)
        MyUtil::post(guarded);
    else
        guarded();
}
