// The word-run analysis of the searchable text parts for 1 to 20 candidate words and texts of 10
// to 200 characters, against splitting the same text into its candidates (x_candidates).
#include "BenchSizes.h"

#include "search/MySearchableTextParts.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// A text of the given length cycling through that many distinct words of three to five letters.
QString textOf(int64_t candidates, int64_t length)
{
    QStringList words;
    for (int64_t i = 0; i < candidates; ++i)
        words << QStringLiteral("%1%2").arg(QChar(char16_t(u'a' + i % 26))).arg(QStringLiteral("bcdef").left(2 + i % 3));
    QString text;
    for (int64_t i = 0; text.size() < length; ++i)
        text += words[i % candidates] + u' ';
    return text.left(length);
}

void BM_TextPartsAnalysis(benchmark::State &state)
{
    const QString text = textOf(state.range(0), state.range(1));
    const double baseline = bench::secondsPerCall(
        [&] { benchmark::DoNotOptimize(MySearchableTextParts::getSearchableParts(true, text)); }, 2000);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const MySearchableTextParts parts(text);
        benchmark::DoNotOptimize(parts.combinations.size());
    }
    const double perCall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / double(state.iterations());
    state.counters["candidates"] = double(MySearchableTextParts::getSearchableParts(true, text).size());
    state.counters["x_candidates"] = perCall / baseline;
}

} // namespace

BENCHMARK(BM_TextPartsAnalysis)->Apply([](benchmark::internal::Benchmark *b) {
    if (bench::smallRun()) {
        b->Args({4, 50});
    } else {
        for (const int64_t candidates : {1, 2, 4, 8, 12, 20})
            for (const int64_t length : {10, 50, 100, 200})
                b->Args({candidates, length});
    }
    b->Unit(benchmark::kMillisecond);
});
