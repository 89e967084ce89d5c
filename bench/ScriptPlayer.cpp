#include "learn/MyLearnUtil.h"
#include "mp3/MyPlayMp3.h"
#include "prgutil/MyDbUtil.h"
#include "util/File_.h"
#include "util/MyRunnable.h"
#include "util/MyUtilString.h"

#include "support/FakeAudioPlayer.h"
#include "support/FakeSpeechEngine.h"
#include "support/ScriptPage.h"
#include "support/VirtualScheduler.h"

#include "BenchSizes.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

template <typename F> double secondsPerIteration(benchmark::State &state, F &&f)
{
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()
        / double(state.iterations());
}

// A data folder of n entries of other pages and none of the player's own: the usual folder.
void BM_DeleteTestFiles(benchmark::State &state)
{
    const QString folder = MyDbUtil::getUserHomePath();
    File_::mkdirs(folder);
    for (const QString &name : File_::list(folder))
        File_::deleteCompat(folder + u'/' + name);
    for (int64_t i = 0; i < state.range(0); ++i)
        QFile(folder + QStringLiteral("/.test31.mp3_%1").arg(i)).open(QIODevice::WriteOnly);
    VirtualScheduler &scheduler = installVirtualScheduler();
    installFakeAudio(scheduler);
    installFakeSpeech(scheduler);
    ScriptPage page(scheduler, QStringLiteral(".test.mp3"), QStringLiteral(".test2.mp3"));
    const double baseline = bench::secondsPerCall([&] { benchmark::DoNotOptimize(File_::list(folder)); }, 20);
    const double perCall = secondsPerIteration(state, [&] { page.player->deleteTestFiles(); });
    state.counters["ratio"] = perCall / baseline;
}

// Items that take no time run one after another through the player's steps; the baseline is a
// loop making the same calls without the player.
void runZeroTimeItems(benchmark::State &state, bool waits)
{
    VirtualScheduler &scheduler = installVirtualScheduler();
    installFakeAudio(scheduler);
    installFakeSpeech(scheduler);
    ScriptPage page(scheduler, QStringLiteral(".test.mp3"), QStringLiteral(".test2.mp3"));
    MyPlayMp3 &player = *page.player;
    const int64_t n = state.range(0);
    int64_t ran = 0;
    const std::function<void()> step = [&] {
        ++ran;
        player.playNext();
    };
    const double baseline = bench::secondsPerCall(
        [&] {
            for (int64_t i = 0; i < n; ++i)
                step();
        },
        5);
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        page.calls.clear();
        page.stepTimes.clear();
        for (int64_t i = 0; i < n; ++i)
            player.operationV.add(waits ? Value(QStringLiteral("WAIT:0")) : MyRunnable::of(step));
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        player.startAndPlayNext();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["ratio"] = total / double(state.iterations()) / baseline;
}

void BM_PlayNext_Functions(benchmark::State &state) { runZeroTimeItems(state, false); }
void BM_PlayNext_ZeroWaits(benchmark::State &state) { runZeroTimeItems(state, true); }

// Example sentences with markup, British variants and common words.
QStringList sentences(int64_t n)
{
    const QStringList shapes{QStringLiteral("I have a <b>dog</b>, and she likes running in the park."),
                             QStringLiteral("The understanding of 2 catch-up lessons (Br: tuition) is slow!"),
                             QStringLiteral("They are here {not there} today.")};
    QStringList out;
    for (int64_t i = 0; i < n; ++i)
        out.append(shapes[int(i % shapes.size())]);
    return out;
}

void BM_Hints(benchmark::State &state)
{
    const QStringList texts = sentences(state.range(0));
    const double baseline = bench::secondsPerCall(
        [&] {
            for (const QString &text : texts)
                benchmark::DoNotOptimize(MyUtilString::tokenizeWithDelims(text));
        },
        5);
    const double perCall = secondsPerIteration(state, [&] {
        for (const QString &text : texts)
            benchmark::DoNotOptimize(MyLearnUtil::getExampleWithOnlyStartCharacters(text, true, false));
    });
    state.counters["ratio"] = perCall / baseline;
}

} // namespace

BENCHMARK(BM_DeleteTestFiles)->Apply([](benchmark::internal::Benchmark *b) {
    for (const int64_t n : bench::sizes({100, 10000}, 100))
        b->Arg(n);
    b->Unit(benchmark::kMicrosecond);
});
BENCHMARK(BM_PlayNext_Functions)->Arg(bench::smallRun() ? 1000 : 10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayNext_ZeroWaits)->Arg(bench::smallRun() ? 1000 : 10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Hints)->Arg(bench::smallRun() ? 100 : 1000)->Unit(benchmark::kMicrosecond);
