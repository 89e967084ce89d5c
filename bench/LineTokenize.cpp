#include "util/MyUtilString.h"

#include "BenchSizes.h"

#include <QString>

#include <benchmark/benchmark.h>

#include <chrono>


namespace {

// Words of 1 to 12 letters between single spaces, no line feeds: the shape where a search for the
// last line feed back to the start of the text would make cutting quadratic.
QString wordsText(qsizetype size, bool withSpaces)
{
    QString text;
    text.reserve(size);
    uint32_t state = 12345;
    while (text.size() < size) {
        state = state * 1103515245u + 12345u;
        const int length = 1 + int((state >> 16) % 12);
        for (int i = 0; i < length && text.size() < size; ++i)
            text += QChar(u'a' + char16_t((state >> (i % 16)) % 26));
        if (withSpaces && text.size() < size)
            text += u' ';
    }
    return text;
}

// Ratio: one lineTokenize call against one QString::indexOf pass over the same text.
void runLineTokenize(benchmark::State &state, bool withSpaces)
{
    const QString text = wordsText(state.range(0), withSpaces);
    const double baseline = bench::secondsPerCall([&] { benchmark::DoNotOptimize(text.indexOf(u'\n')); }, 20);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        benchmark::DoNotOptimize(MyUtilString::lineTokenize(text));
    const double perCall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()
        / double(state.iterations());
    state.counters["ratio"] = perCall / baseline;
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0) * 2);
}

void BM_LineTokenize_Words(benchmark::State &state) { runLineTokenize(state, true); }
void BM_LineTokenize_NoBreaks(benchmark::State &state) { runLineTokenize(state, false); }

void sizes(benchmark::internal::Benchmark *b)
{
    for (const int64_t n : bench::sizes({256 * 1024, 1024 * 1024, 4096 * 1024}, 16 * 1024))
        b->Arg(n);
    b->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_LineTokenize_Words)->Apply(sizes);
BENCHMARK(BM_LineTokenize_NoBreaks)->Apply(sizes);
