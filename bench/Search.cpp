// The dictionary search over generated dictionaries, each figure a ratio to an SQLite table of the
// same (index word, word row, weight) entries with an index on the word, queried in the same run
// for the same prefix (word >= p AND word < p', or = for whole words), ordered by weight and row,
// limit 301. The counter "x_sqlite_query" is that ratio.
#include "BenchSizes.h"

#include "db/MySysDataDbSQL.h"
#include "db/MyWordLearningDbFile.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "search/MySearchNow.h"
#include "search/MySearchThread.h"
#include "search/MySearchThreadInterface.h"
#include "search/MySearchWordIndex.h"
#include "search/ReferenceSearch.h"
#include "support/DictionaryGenerator.h"
#include "support/FixedEnvironment.h"
#include "util/MyDataStore.h"
#include "util/MyTask.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The English word entries (TYPE 1 and 2) of a dictionary in an SQLite table.
class SqliteEntries {
public:
    SqliteEntries(const QString &path, const GeneratedDictionary &dictionary)
    {
        sqlite3_open(path.toUtf8().constData(), &m_db);
        sqlite3_exec(m_db, "CREATE TABLE entry (word TEXT, word_row INTEGER, weight INTEGER)", nullptr, nullptr,
                     nullptr);
        sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt *insert = nullptr;
        sqlite3_prepare_v2(m_db, "INSERT INTO entry VALUES (?, ?, ?)", -1, &insert, nullptr);
        for (const DictionaryIndexRow &row : dictionary.indexRows) {
            if (row.type != 1 && row.type != 2)
                continue;
            const QByteArray word = row.word.toUtf8();
            for (qsizetype i = 0; i < row.wordIds.size(); ++i) {
                sqlite3_bind_text(insert, 1, word.constData(), int(word.size()), SQLITE_STATIC);
                sqlite3_bind_int64(insert, 2, row.wordIds[i]);
                sqlite3_bind_int64(insert, 3, row.lengths[i]);
                sqlite3_step(insert);
                sqlite3_reset(insert);
            }
        }
        sqlite3_finalize(insert);
        sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_exec(m_db, "CREATE INDEX ix_entry_word ON entry (word)", nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(m_db,
                           "SELECT word_row, weight FROM entry WHERE word >= ? AND word < ? "
                           "ORDER BY weight, word_row LIMIT 301",
                           -1, &m_prefix, nullptr);
        sqlite3_prepare_v2(m_db, "SELECT word_row, weight FROM entry WHERE word = ? ORDER BY weight, word_row LIMIT 301",
                           -1, &m_whole, nullptr);
    }
    ~SqliteEntries()
    {
        sqlite3_finalize(m_prefix);
        sqlite3_finalize(m_whole);
        sqlite3_close(m_db);
    }
    SqliteEntries(const SqliteEntries &) = delete;
    SqliteEntries &operator=(const SqliteEntries &) = delete;

    int64_t query(const QString &word, bool whole)
    {
        const QByteArray from = word.toUtf8();
        QString next = word;
        next.back() = QChar(next.back().unicode() + 1);
        const QByteArray to = next.toUtf8();
        sqlite3_stmt *stmt = whole ? m_whole : m_prefix;
        sqlite3_bind_text(stmt, 1, from.constData(), int(from.size()), SQLITE_STATIC);
        if (!whole)
            sqlite3_bind_text(stmt, 2, to.constData(), int(to.size()), SQLITE_STATIC);
        int64_t sum = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW)
            sum += sqlite3_column_int64(stmt, 0) + sqlite3_column_int64(stmt, 1);
        sqlite3_reset(stmt);
        return sum;
    }

    // Mean seconds of one round of the queries, the best of three measurements.
    double seconds(const QStringList &words, bool whole)
    {
        double best = 1e9;
        for (int round = 0; round < 3; ++round) {
            const auto start = Clock::now();
            int calls = 0;
            do {
                for (const QString &w : words)
                    benchmark::DoNotOptimize(query(w, whole));
                ++calls;
            } while (secondsSince(start) < 0.05);
            best = std::min(best, secondsSince(start) / calls);
        }
        return best;
    }

private:
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_prefix = nullptr;
    sqlite3_stmt *m_whole = nullptr;
};

// One data folder per dictionary size, generated once per run; using one makes it the data
// folder of the program (modules, system database).
struct DataFolder {
    QTemporaryDir home;
    GeneratedDictionary dictionary;
    std::unique_ptr<SqliteEntries> sqlite;
};

FixedEnvironment &environment()
{
    static FixedEnvironment &e = installFixedEnvironment();
    return e;
}

DataFolder &useDictionary(int64_t words, int64_t ownWords = 0)
{
    static std::map<std::pair<int64_t, int64_t>, std::unique_ptr<DataFolder>> folders;
    static DataFolder *current = nullptr;
    auto &slot = folders[{words, ownWords}];
    const bool fresh = !slot;
    if (fresh)
        slot = std::make_unique<DataFolder>();
    if (current != slot.get()) {
        AppUtil::closeSysDataDb();
        MyDbUtil::resetRegistry();
        environment().setHomeFolder(slot->home.path());
        environment().setDownloadsFolder(std::nullopt);
        MyDbUtil::resetPaths();
        current = slot.get();
    }
    if (fresh) {
        QDir().mkpath(MyDbUtil::getDatabasePath());
        slot->dictionary = writeGeneratedDictionary(MyDbUtil::getDatabasePath() + u"/GEN.wl"_s, {.words = words});
        slot->sqlite = std::make_unique<SqliteEntries>(slot->home.filePath(u"entries.db"_s), slot->dictionary);
        MySysDataDbSQL &db = AppUtil::getSysDataDb();
        db.runInTransaction([&] {
            for (int64_t i = 0; i < ownWords; ++i) {
                const QString en = slot->dictionary.englishWords[i % slot->dictionary.englishWords.size()];
                db.setLearnWordExt2(u"W==%1"_s.arg(i, 6, 10, QChar(u'0')), en, u"sz\u00f3"_s, en, u"szo"_s, {}, {},
                                    {}, {}, Date(), 0, 0, false);
            }
        });
        MyDbUtil::resetRegistry();
    }
    return *slot;
}

struct NoReceiver : MySearchThreadInterface {
    void initSearchResults(MySearchDataStorePtr results, const MyVector<QString> &, bool) override
    {
        hits = results->getRowCount();
    }
    void initListView() override {}
    int64_t hits = 0;
};

// The search screen's search: prefixes, loose, external dictionaries on, at most 300 hits.
int64_t search(const QString &query, bool whole = false, bool examples = false)
{
    MySearchThread job;
    NoReceiver receiver;
    job.myInit(query, true, whole, false, examples, true, true, 0, &receiver);
    detach(job.run());
    return receiver.hits;
}

// Times the work per iteration and sets the ratio to the SQLite baseline of the same run.
template <typename Work> void measure(benchmark::State &state, double baselineSeconds, Work &&work)
{
    int64_t hits = 0;
    work(); // the first search of a file builds its index
    const auto start = Clock::now();
    for (auto _ : state)
        hits += work();
    const double perCall = secondsSince(start) / double(state.iterations());
    state.counters["x_sqlite_query"] = perCall / baselineSeconds;
    state.counters["hits"] = double(hits) / double(state.iterations());
}

const QStringList keystrokes = {u"ma"_s, u"mak"_s, u"make"_s};
const QStringList twoLetterPrefixes = {u"ma"_s, u"ke"_s, u"ta"_s, u"ri"_s, u"ap"_s, u"st"_s,
                                       u"ro"_s, u"la"_s, u"de"_s, u"ca"_s, u"po"_s, u"ze"_s};

void BM_TwoLetterPrefixes(benchmark::State &state)
{
    DataFolder &data = useDictionary(state.range(0));
    const double baseline = data.sqlite->seconds(twoLetterPrefixes, false);
    measure(state, baseline, [] {
        int64_t hits = 0;
        for (const QString &p : twoLetterPrefixes)
            hits += search(p);
        return hits;
    });
}

void BM_Keystroke(benchmark::State &state)
{
    DataFolder &data = useDictionary(state.range(0));
    const QString query = keystrokes[state.range(1)];
    state.SetLabel(query.toStdString());
    measure(state, data.sqlite->seconds({query}, false), [&] { return search(query); });
}

// Words of the dictionary from the most common one ("make") to rare ones.
void BM_WholeWords(benchmark::State &state)
{
    DataFolder &data = useDictionary(state.range(0));
    QStringList words = {u"make"_s, u"apple"_s, u"player"_s, u"run"_s, u"man"_s, u"map"_s};
    for (int i = 1; i <= 6; ++i)
        words << data.dictionary.englishWords[data.dictionary.englishWords.size() * i / 7];
    measure(state, data.sqlite->seconds(words, true), [&] {
        int64_t hits = 0;
        for (const QString &w : words)
            hits += search(w, true);
        return hits;
    });
}

// The index walk without the in-memory index: a binary search in the file and every row of the
// range decoded, all hits sorted.
void BM_PlainWalk(benchmark::State &state)
{
    DataFolder &data = useDictionary(state.range(0));
    const QString query = keystrokes[state.range(1)];
    state.SetLabel(query.toStdString());
    measure(state, data.sqlite->seconds({query}, false), [&] {
        return int64_t(ReferenceSearch::run({.query = query}).size());
    });
}

// Reported, no goal: two tokens (against both prefix queries), a miss with both retries
// (against one prefix query), example sentences on.
void BM_TwoTokens(benchmark::State &state)
{
    DataFolder &data = useDictionary(state.range(0));
    measure(state, data.sqlite->seconds({u"ma"_s, u"ke"_s}, false), [] { return search(u"ma ke"_s); });
}

void BM_MissWithBothRetries(benchmark::State &state)
{
    DataFolder &data = useDictionary(state.range(0));
    measure(state, data.sqlite->seconds({u"zqxs"_s}, false), [] { return search(u"zqxs"_s); });
}

void BM_ExamplesOn(benchmark::State &state)
{
    DataFolder &data = useDictionary(state.range(0));
    measure(state, data.sqlite->seconds({u"ma"_s}, false), [] { return search(u"ma"_s, false, true); });
}

void BM_FiftyThousandOwnWords(benchmark::State &state)
{
    DataFolder &data = useDictionary(state.range(0), 50'000);
    measure(state, data.sqlite->seconds({u"ma"_s}, false), [] { return search(u"ma"_s); });
}

// The learning engine's check of 1,000 words in a row: whole words, exact, at most 20 hits.
void BM_SearchNowThousandWords(benchmark::State &state)
{
    DataFolder &data = useDictionary(state.range(0));
    QStringList words;
    for (int i = 0; i < 1000; ++i)
        words << data.dictionary.englishWords[(i * 7919) % data.dictionary.englishWords.size()];
    measure(state, data.sqlite->seconds(words, true), [&] {
        int64_t hits = 0;
        for (const QString &w : words) {
            MySearchNow now;
            now.fullInit(w, true, true, 20);
            hits += now.searchDataStore ? now.searchDataStore->getRowCount() : 0;
        }
        return hits;
    });
}

// Building the in-memory index of a file: time and memory, apart from the searches.
void BM_IndexBuild(benchmark::State &state)
{
    useDictionary(state.range(0));
    const auto file = MyDbUtil::getWordDb(u"GEN"_s);
    size_t bytes = 0;
    for (auto _ : state) {
        const MySearchWordIndex index(*file->englishWordIndexTable());
        bytes = index.memoryBytes();
    }
    const double rows = double(file->englishWordIndexTable()->getRowCount());
    state.counters["index_rows"] = rows;
    state.counters["memory_MB"] = double(bytes) / 1e6;
    state.counters["bytes_per_row"] = double(bytes) / rows;
}

void dictionarySizes(benchmark::internal::Benchmark *b)
{
    for (const int64_t n : bench::sizes({10'000, 100'000, 1'000'000}, 2'000))
        b->Arg(n);
    b->Unit(benchmark::kMillisecond);
}

void dictionarySizesAndKeystrokes(benchmark::internal::Benchmark *b)
{
    for (const int64_t n : bench::sizes({10'000, 100'000, 1'000'000}, 2'000))
        for (int64_t k = 0; k < keystrokes.size(); ++k)
            b->Args({n, k});
    b->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_IndexBuild)->Apply(dictionarySizes)->Iterations(3);
BENCHMARK(BM_TwoLetterPrefixes)->Apply(dictionarySizes);
BENCHMARK(BM_Keystroke)->Apply(dictionarySizesAndKeystrokes);
BENCHMARK(BM_WholeWords)->Apply(dictionarySizes);
BENCHMARK(BM_PlainWalk)->Apply(dictionarySizesAndKeystrokes);
BENCHMARK(BM_TwoTokens)->Apply(dictionarySizes);
BENCHMARK(BM_MissWithBothRetries)->Apply(dictionarySizes);
BENCHMARK(BM_ExamplesOn)->Apply(dictionarySizes);
BENCHMARK(BM_FiftyThousandOwnWords)->Arg(bench::smallRun() ? 2'000 : 10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchNowThousandWords)->Apply(dictionarySizes);
