// The dictionary search over generated dictionaries, each figure a ratio to an SQLite table of the
// same (index word, word row, weight) entries with an index on the word, queried in the same run
// for the same prefix (word >= p AND word < p', or = for whole words), ordered by weight and row,
// limit 301. The counter "x_sqlite_query" is that ratio. A keystroke is measured against the same
// ranked answer over a sorted array of the folded words and their weights in memory
// ("x_memory_index"), and the first keystroke after the files open against a keystroke once
// their in-memory index is built.
#include "BenchSearch.h"
#include "BenchSizes.h"
#include "MemoryWordEntries.h"
#include "SqliteWordEntries.h"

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
#include <malloc.h>

#include <chrono>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using bench::Clock;
using bench::secondsSince;

// One data folder per dictionary size, generated once per run; using one makes it the data
// folder of the program (modules, system database).
struct DataFolder {
    QTemporaryDir home;
    QStringList englishWords;
    int64_t indexEntries = 0;
    // English words of the index spread from its start to its end.
    QStringList wholeWords;
    std::unique_ptr<SqliteWordEntries> sqlite;
    std::unique_ptr<MemoryWordEntries> memory;
};

QStringList spreadWholeWords(const GeneratedDictionary &dictionary)
{
    std::vector<QString> words;
    for (const DictionaryIndexRow &row : dictionary.indexRows)
        if (row.type == 1 && row.word == row.wordOrig)
            words.push_back(row.word);
    QStringList spread;
    for (size_t i = 1; i <= 6; ++i)
        spread << words[words.size() * i / 7];
    return spread;
}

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
        {
            // The generator's data goes before the searches run, so that they do not run on its
            // leftovers.
            const GeneratedDictionary dictionary =
                writeGeneratedDictionary(MyDbUtil::getDatabasePath() + u"/GEN.wl"_s, {.words = words});
            slot->sqlite =
                std::make_unique<SqliteWordEntries>(slot->home.filePath(u"entries.db"_s), dictionary.indexRows);
            slot->memory = std::make_unique<MemoryWordEntries>(dictionary.indexRows);
            slot->englishWords = dictionary.englishWords;
            slot->indexEntries = dictionary.entries;
            slot->wholeWords = spreadWholeWords(dictionary);
        }
        malloc_trim(0);
        MySysDataDbSQL &db = AppUtil::getSysDataDb();
        db.runInTransaction([&] {
            for (int64_t i = 0; i < ownWords; ++i) {
                const QString en = slot->englishWords[i % slot->englishWords.size()];
                db.setLearnWordExt2(u"W==%1"_s.arg(i, 6, 10, QChar(u'0')), en, u"sz\u00f3"_s, en, u"szo"_s, {}, {},
                                    {}, {}, Date(), 0, 0, false);
            }
        });
        MyDbUtil::resetRegistry();
    }
    return *slot;
}

using bench::search;

// Times the work of each iteration, and beside it one round of the baseline it is compared with
// (the counter of that name), so that a change of the machine's load weighs on both alike.
template <typename Work, typename Baseline>
void measureAgainst(benchmark::State &state, const char *ratio, Work &&work, Baseline &&baseline)
{
    int64_t hits = 0;
    bench::waitForIndexes();
    work();
    double workSeconds = 0;
    double baselineSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        hits += work();
        const double seconds = secondsSince(start);
        state.SetIterationTime(seconds);
        workSeconds += seconds;
        const auto baselineStart = Clock::now();
        benchmark::DoNotOptimize(baseline());
        baselineSeconds += secondsSince(baselineStart);
    }
    state.counters[ratio] = workSeconds / baselineSeconds;
    state.counters["hits"] = double(hits) / double(state.iterations());
}

// Against one round of the SQLite queries.
template <typename Work>
void measure(benchmark::State &state, DataFolder &data, const QStringList &baselineWords, bool whole, Work &&work)
{
    measureAgainst(state, "x_sqlite_query", work, [&] { return data.sqlite->round(baselineWords, whole); });
}

const QStringList keystrokes = {u"m"_s, u"ma"_s, u"mak"_s, u"make"_s};
const QStringList twoLetterPrefixes = {u"ma"_s, u"ke"_s, u"ta"_s, u"ri"_s, u"ap"_s, u"st"_s,
                                       u"ro"_s, u"la"_s, u"de"_s, u"ca"_s, u"po"_s, u"ze"_s};

void BM_TwoLetterPrefixes(benchmark::State &state)
{
    DataFolder &data = useDictionary(state.range(0));
    measure(state, data, twoLetterPrefixes, false, [] {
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
    // One letter searches no token: the floor has nothing to rank.
    const QString floorQuery = query.size() < 2 ? QString() : query;
    measureAgainst(state, "x_memory_index", [&] { return search(query); },
                   [&] { return floorQuery.isEmpty() ? 0 : data.memory->query(floorQuery); });
}

// The first keystroke right after the module files open, while the worker builds their in-memory
// index, against the same keystroke once the index is there. "index_ready_at_key" tells how often
// the index was already built at the key (the key does not wait for it); "index_after_key_ms" is
// how long the worker went on after the key.
void BM_FirstKeystrokeAfterOpen(benchmark::State &state)
{
    useDictionary(state.range(0));
    const QString query = u"ma"_s;
    double firstSeconds = 0;
    double builtSeconds = 0;
    double afterKeySeconds = 0;
    int64_t readyAtKey = 0;
    for (auto _ : state) {
        MyDbUtil::resetRegistry();
        const auto file = MyDbUtil::getWordDb(u"GEN"_s);
        const auto start = Clock::now();
        benchmark::DoNotOptimize(search(query));
        const double seconds = secondsSince(start);
        state.SetIterationTime(seconds);
        firstSeconds += seconds;
        readyAtKey += file->searchIndex ? 1 : 0;
        const auto buildStart = Clock::now();
        bench::waitForIndexes();
        afterKeySeconds += secondsSince(buildStart);
        const auto builtStart = Clock::now();
        benchmark::DoNotOptimize(search(query));
        builtSeconds += secondsSince(builtStart);
    }
    const double runs = double(state.iterations());
    state.counters["x_with_index"] = firstSeconds / builtSeconds;
    state.counters["first_key_ms"] = firstSeconds * 1000.0 / runs;
    state.counters["index_ready_at_key"] = double(readyAtKey) / runs;
    state.counters["index_after_key_ms"] = afterKeySeconds * 1000.0 / runs;
}

// English words of the dictionary from the most common one ("make") to rare ones; a miss is
// measured apart.
void BM_WholeWords(benchmark::State &state)
{
    DataFolder &data = useDictionary(state.range(0));
    const QStringList words = QStringList{u"make"_s, u"apple"_s, u"player"_s, u"run"_s, u"man"_s, u"map"_s}
                              + data.wholeWords;
    measure(state, data, words, true, [&] {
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
    measure(state, data, {query}, false, [&] {
        return int64_t(ReferenceSearch::run({.query = query}).size());
    });
}

// Reported, no goal: two tokens (against both prefix queries), a miss with both retries
// (against one prefix query), example sentences on.
void BM_TwoTokens(benchmark::State &state)
{
    DataFolder &data = useDictionary(state.range(0));
    measure(state, data, {u"ma"_s, u"ke"_s}, false, [] { return search(u"ma ke"_s); });
}

void BM_MissWithBothRetries(benchmark::State &state)
{
    DataFolder &data = useDictionary(state.range(0));
    measure(state, data, {u"zqxs"_s}, false, [] { return search(u"zqxs"_s); });
}

void BM_ExamplesOn(benchmark::State &state)
{
    DataFolder &data = useDictionary(state.range(0));
    measure(state, data, {u"ma"_s}, false, [] { return search(u"ma"_s, false, true); });
}

void BM_FiftyThousandOwnWords(benchmark::State &state)
{
    DataFolder &data = useDictionary(state.range(0), 50'000);
    measure(state, data, {u"ma"_s}, false, [] { return search(u"ma"_s); });
}

// The learning engine's check of 1,000 words in a row: whole words, exact, at most 20 hits.
void BM_SearchNowThousandWords(benchmark::State &state)
{
    DataFolder &data = useDictionary(state.range(0));
    QStringList words;
    for (int i = 0; i < 1000; ++i)
        words << data.englishWords[(i * 7919) % data.englishWords.size()];
    measure(state, data, words, true, [&] {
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
    const DataFolder &data = useDictionary(state.range(0));
    bench::waitForIndexes(); // no worker beside the builds timed here
    const auto file = MyDbUtil::getWordDb(u"GEN"_s);
    size_t bytes = 0;
    for (auto _ : state) {
        const MySearchWordIndex index(*file->englishWordIndexTable());
        bytes = index.memoryBytes();
    }
    const double rows = double(file->englishWordIndexTable()->getRowCount());
    state.counters["index_rows"] = rows;
    state.counters["index_entries"] = double(data.indexEntries);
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
BENCHMARK(BM_FirstKeystrokeAfterOpen)->Apply(dictionarySizes)->UseManualTime()->Iterations(3);
BENCHMARK(BM_TwoLetterPrefixes)->Apply(dictionarySizes)->UseManualTime();
BENCHMARK(BM_Keystroke)->Apply(dictionarySizesAndKeystrokes)->UseManualTime();
BENCHMARK(BM_WholeWords)->Apply(dictionarySizes)->UseManualTime();
BENCHMARK(BM_PlainWalk)->Apply(dictionarySizesAndKeystrokes)->UseManualTime();
BENCHMARK(BM_TwoTokens)->Apply(dictionarySizes)->UseManualTime();
BENCHMARK(BM_MissWithBothRetries)->Apply(dictionarySizes)->UseManualTime();
BENCHMARK(BM_ExamplesOn)->Apply(dictionarySizes)->UseManualTime();
BENCHMARK(BM_FiftyThousandOwnWords)
    ->Arg(bench::smallRun() ? 2'000 : 10'000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_SearchNowThousandWords)->Apply(dictionarySizes)->UseManualTime();
