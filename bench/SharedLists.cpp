// The shared-list work that grows with data, each figure a ratio to a baseline measured in the
// same run:
// - appending pages of 50 hits to the result table and its group, against building the table and
//   its group at once: the time per page stays flat however many pages came before;
// - saving a downloaded list of n rows as a new own list beside m own lists, against bare inserts
//   of those rows (their texts and their entries) in one transaction, with the longest step of
//   the save between two turns of the event loop ("longest_step_ms").
#include "BenchDataFolder.h"
#include "BenchSizes.h"
#include "LoopTurns.h"

#include "MyAppMainPanel.h"
#include "downloadshared/MyDownloadSharedSubPanel.h"
#include "downloadshared/MySearchSharedResultExpandableAdapter.h"
#include "downloadshared/MySearchSharedThread.h"
#include "learn/MyLearnUtil.h"
#include "support/FakeAudioPlayer.h"
#include "support/FakeSpeechEngine.h"
#include "support/VirtualScheduler.h"

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using bench::Clock;
using bench::secondsSince;
using Hits = MySearchSharedDataStore;

MySearchSharedDataStorePtr page(int64_t first)
{
    auto hits = std::make_shared<Hits>();
    for (int64_t i = first; i < first + MySearchSharedThread::pageSize; ++i) {
        const int64_t row = hits->addRowWithNulls();
        hits->set(row, Hits::NAME, u"List %1"_s.arg(i));
        hits->set(row, Hits::DESCRIPTION, u"Words of list %1"_s.arg(i));
        hits->set(row, Hits::WORD_COUNT, Value(i % 40));
    }
    return hits;
}

// Ratio: the last page appended to the group after pages-1 others, against one page's share of
// building the whole table and its group at once.
void BM_AppendHitPages(benchmark::State &state)
{
    const int64_t pages = state.range(0);
    std::vector<MySearchSharedDataStorePtr> all;
    for (int64_t p = 0; p < pages; ++p)
        all.push_back(page(p * MySearchSharedThread::pageSize));
    double appendSeconds = 0, atOnceSeconds = 0;
    for (auto _ : state) {
        MySearchSharedResultExpandableAdapter adapter;
        adapter.splitIntoOneGroup(u"Result"_s);
        auto start = Clock::now();
        for (int64_t p = 0; p < pages; ++p) {
            if (p == pages - 1)
                start = Clock::now();
            adapter.appendPage(*all[size_t(p)]);
        }
        appendSeconds += secondsSince(start);
        if (adapter.getChildrenCount(0) != pages * MySearchSharedThread::pageSize)
            state.SkipWithError("rows lost");

        start = Clock::now();
        MySearchSharedResultExpandableAdapter atOnce;
        for (const auto &hits : all)
            atOnce.table->append(*hits);
        atOnce.splitIntoOneGroup(u"Result"_s);
        atOnceSeconds += secondsSince(start) / double(pages);
    }
    state.counters["page_us"] = appendSeconds / double(state.iterations()) * 1e6;
    state.counters["ratio"] = appendSeconds / atOnceSeconds;
}
BENCHMARK(BM_AppendHitPages)->ArgsProduct({bench::sizes({1, 20, 100}, 2)})->Unit(benchmark::kMicrosecond);

void storeOwnLists(MySysDataDbSQL &db, int64_t lists)
{
    db.runInTransaction([&] {
        for (int64_t l = 0; l < lists; ++l) {
            const QString code = u"CODE0_%1"_s.arg(l + 1);
            db.updateLearnCategoryName(u"CUSTOM"_s, code, u"Own %1"_s.arg(l), QString());
            for (int64_t i = 0; i < 20; ++i) {
                const QString word = u"own %1 %2"_s.arg(l).arg(i);
                MyLearnUtil::saveCustomCategoryItem(code, i, std::nullopt, MyLearnUtil::generateWordCode(word, u"saját"_s),
                                                    word, u"saját"_s, std::nullopt, std::nullopt, std::nullopt);
            }
        }
    });
}

MyCategoryEditDataStorePtr downloadedRows(int64_t rows)
{
    auto words = std::make_shared<MyCategoryEditDataStore>();
    for (int64_t i = 0; i < rows; ++i) {
        const int64_t row = words->addRowWithNulls();
        words->set(row, MyCategoryEditDataStore::WORD1, u"shared word %1"_s.arg(i));
        words->set(row, MyCategoryEditDataStore::WORD2, u"megosztott szó %1"_s.arg(i));
        words->set(row, MyCategoryEditDataStore::ORDER_NUM, Value(i));
    }
    return words;
}

double bareInsertSeconds(MySysDataDbSQL &db, const MyCategoryEditDataStore &words)
{
    const auto start = Clock::now();
    bench::insertRows(db, "INSERT INTO learnwordext (word_code, word1, word2) VALUES (?, ?, ?)", words.getRowCount(),
                      [&](sqlite3_stmt *stmt, int64_t i) {
                          bench::bindText(stmt, 1, u"W==bare%1"_s.arg(i).toUtf8());
                          bench::bindText(stmt, 2, words.text(i, MyCategoryEditDataStore::WORD1)->toUtf8());
                          bench::bindText(stmt, 3, words.text(i, MyCategoryEditDataStore::WORD2)->toUtf8());
                      });
    bench::insertRows(db, "INSERT INTO learncategory_detail (module_code, category_code, word_code, order_num) VALUES "
                          "('CUSTOM', 'BARE', ?, ?)",
                      words.getRowCount(), [](sqlite3_stmt *stmt, int64_t i) {
                          bench::bindText(stmt, 1, u"W==bare%1"_s.arg(i).toUtf8());
                          sqlite3_bind_int64(stmt, 2, i);
                      });
    const double seconds = secondsSince(start);
    db.execSQL(u"DELETE FROM learnwordext WHERE word_code LIKE 'W==bare%'"_s);
    db.execSQL(u"DELETE FROM learncategory_detail WHERE category_code = 'BARE'"_s);
    return seconds;
}

// Ratio: saving the downloaded rows as a new own list (codes, texts, entries, clean-up and
// counters in one transaction) against the bare inserts of the same rows.
void BM_SaveDownloadedList(benchmark::State &state)
{
    bench::DataFolder folder;
    // The page's player stays silent.
    VirtualScheduler &scheduler = installVirtualScheduler();
    installFakeAudio(scheduler);
    installFakeSpeech(scheduler);
    MySysDataDbSQL &db = folder.db();
    db.setDbParameter(u"QUESTION_DOWNLOAD_SHARED"_s, u"NO"_s);
    storeOwnLists(db, state.range(1));
    MyAppMainPanel main;
    const auto words = downloadedRows(state.range(0));
    double saveSeconds = 0, bareSeconds = 0, longestStep = 0;
    for (auto _ : state) {
        const auto page = MyDownloadSharedSubPanel::create(main);
        page->name = u"Shared"_s;
        page->categoryDS = words;
        // The counter request is the server's; the benchmark sends nothing.
        page->downloadCounted = true;
        const auto start = Clock::now();
        const auto [saved, longest] = bench::runTurningTheLoop([&] { return page->saveAndLearnCategory2(std::nullopt); });
        if (!saved)
            state.SkipWithError("save refused");
        saveSeconds += secondsSince(start);
        longestStep = std::max(longestStep, longest);
        bareSeconds += bareInsertSeconds(db, *words);
        state.PauseTiming();
        for (const auto &row : db.queryRows(u"SELECT category_code FROM learncategory WHERE name = 'Shared'"_s, {}))
            MyLearnUtil::deleteCategory(row[0].toString());
        state.ResumeTiming();
    }
    state.counters["save_ms"] = saveSeconds / double(state.iterations()) * 1e3;
    state.counters["ratio"] = saveSeconds / bareSeconds;
    state.counters["longest_step_ms"] = longestStep * 1e3;
}
BENCHMARK(BM_SaveDownloadedList)
    ->ArgsProduct({bench::sizes({50, 500, 2000}, 20), bench::sizes({10, 200}, 3)})
    ->Unit(benchmark::kMillisecond);

} // namespace
