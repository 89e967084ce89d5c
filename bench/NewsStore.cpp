// Storing a refresh of the recommended lists and of the news (the news are refreshed at every
// start), each against bare inserts of the same rows in one transaction in the same run.
#include "BenchDataFolder.h"
#include "BenchSizes.h"

#include "blog/MyDownloadBlog.h"
#include "blog/MyDownloadRecomm.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

double bareInsertSeconds(MySysDataDbSQL &db, const QString &table, const QString &columns, int64_t count)
{
    const auto start = bench::Clock::now();
    db.runInTransaction([&] {
        db.execSQL(u"DELETE FROM "_s + table);
        for (int64_t i = 0; i < count; ++i)
            db.execSQL(u"INSERT INTO "_s + table + u" (id, "_s + columns + u") VALUES (?, ?, ?)"_s,
                       {i + 1, u"K%1"_s.arg(i), u"Entry %1"_s.arg(i)});
    });
    return bench::secondsSince(start);
}

// Ratio: a full store of that many recommendations against the bare inserts.
void BM_StoreRecommendations(benchmark::State &state)
{
    bench::DataFolder folder;
    MyDownloadRecomm refresh;
    for (int64_t i = 0; i < state.range(0); ++i) {
        MyRecomm record;
        record.groupName = u"G%1"_s.arg(i / 20);
        record.name = u"Entry %1"_s.arg(i);
        record.author = u"Author %1"_s.arg(i % 50);
        record.taskCount = i % 90;
        refresh.myRecommV.add(record);
    }
    const double baseline = bareInsertSeconds(folder.db(), u"recomm"_s, u"group_name, name"_s, state.range(0));
    double seconds = 0;
    for (auto _ : state) {
        const auto start = bench::Clock::now();
        refresh.refreshDb(true);
        seconds += bench::secondsSince(start);
    }
    state.counters["ratio"] = seconds / double(state.iterations()) / baseline;
}
BENCHMARK(BM_StoreRecommendations)->ArgsProduct({bench::sizes({1000}, 50)})->Unit(benchmark::kMillisecond);

// Ratio: storing that many re-sent messages (each looked up and rewritten) against the bare inserts.
void BM_StoreNews(benchmark::State &state)
{
    bench::DataFolder folder;
    MyDownloadBlog refresh;
    for (int64_t i = 0; i < state.range(0); ++i) {
        MyBlog message;
        message.code = u"m%1"_s.arg(i);
        message.title = u"Message %1"_s.arg(i);
        message.text = u"<p>Text of message %1</p>"_s.arg(i);
        refresh.myBlogV.add(message);
    }
    const double baseline = bareInsertSeconds(folder.db(), u"blog"_s, u"code, title"_s, state.range(0));
    double seconds = 0;
    for (auto _ : state) {
        const auto start = bench::Clock::now();
        refresh.refreshDb(true);
        seconds += bench::secondsSince(start);
    }
    state.counters["ratio"] = seconds / double(state.iterations()) / baseline;
}
BENCHMARK(BM_StoreNews)->ArgsProduct({bench::sizes({500}, 20)})->Unit(benchmark::kMillisecond);

} // namespace
