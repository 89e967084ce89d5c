// The picture download queue filled with requests and worked off, against a bare std::deque of
// the same entries; and the start-up trim of the picture cache, against listing its folder, with
// what it holds the event loop.
#include "BenchDataFolder.h"
#include "BenchSizes.h"

#include "downloadimage/MyImageDownload.h"
#include "downloadimage/MyImageDownloadRefreshThread.h"
#include "util/File_.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <benchmark/benchmark.h>

#include <deque>

using namespace Qt::StringLiterals;

namespace {

using Request = MyImageDownloadRefreshThread::Request;

void BM_PictureQueue(benchmark::State &state)
{
    const int64_t requests = state.range(0);
    std::vector<Request> made;
    for (int64_t i = 0; i < requests; ++i)
        made.push_back({nullptr, {}, u"IMG_%1.png"_s.arg(i), i});
    const auto work = [&](auto &&add) {
        std::deque<Request> queue;
        for (const Request &request : made)
            add(queue, request);
        int64_t sink = 0;
        while (!queue.empty()) {
            sink += queue.front().request;
            queue.pop_front();
        }
        benchmark::DoNotOptimize(sink);
    };
    const double baseline =
        bench::secondsPerCall([&] { work([](std::deque<Request> &q, const Request &r) { q.push_back(r); }); }, 20);
    double total = 0;
    for (auto _ : state)
        total += bench::secondsPerCall([&] { work(MyImageDownloadRefreshThread::enqueue); }, 1);
    state.counters["ratio"] = total / double(state.iterations()) / baseline;
}
BENCHMARK(BM_PictureQueue)->ArgsProduct({bench::sizes({1000, 10000}, 1000)});

void touch(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
}

// A cache of module-word pictures, each round trimmed back to 200 and then filled up again.
void BM_TrimPictureCache(benchmark::State &state)
{
    bench::DataFolder folder;
    folder.db();
    const QString cache = MyDbUtil::getImageCachePath();
    File_::mkdirs(cache);
    const int64_t files = state.range(0);
    const auto fill = [&] {
        for (int64_t i = 0; i < files; ++i)
            if (const QString path = cache + u"/IMG_%1.png"_s.arg(100000 + i); !QFile::exists(path))
                touch(path);
    };
    fill();
    const double baseline = bench::secondsPerCall([&] { benchmark::DoNotOptimize(File_::list(cache)); }, 5);
    double total = 0;
    double held = 0;
    double longestStep = 0;
    // Timed: the whole trim, what the call holds the start up, and the longest the event loop
    // waits for its next turn meanwhile.
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        QCoro::Task<> trim = MyImageDownload::trimCache();
        held += double(clock.nsecsElapsed()) / 1e9;
        qint64 lastTurn = clock.nsecsElapsed();
        while (!trim.isReady() && clock.elapsed() < 60'000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            const qint64 now = clock.nsecsElapsed();
            longestStep = std::max(longestStep, double(now - lastTurn) / 1e9);
            lastTurn = now;
        }
        total += double(clock.nsecsElapsed()) / 1e9;
        if (File_::list(cache).size() != MyImageDownload::cacheKeptPictures)
            state.SkipWithError("the trim kept another number");
        fill();
    }
    const double rounds = double(state.iterations());
    state.counters["ratio"] = total / rounds / baseline;
    state.counters["held_ms"] = held / rounds * 1e3;
    state.counters["longest_step_ms"] = longestStep * 1e3;
}
BENCHMARK(BM_TrimPictureCache)
    ->ArgsProduct({bench::sizes({300, 5000, 50000}, 300)})
    ->Iterations(bench::smallRun() ? 1 : 3)
    ->Unit(benchmark::kMillisecond);

} // namespace
