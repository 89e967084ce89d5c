#include "util/MyUtilEquality.h"
#include "util/MyUtilSort.h"

#include "BenchSizes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>

namespace {

enum Pattern { Random, Sorted, Reversed, OrganPipe, FewKeys };

std::vector<Value> values(Pattern pattern, int64_t n)
{
    std::mt19937_64 gen(42);
    std::vector<Value> v;
    v.reserve(size_t(n));
    for (int64_t i = 0; i < n; ++i) {
        switch (pattern) {
        case Random: v.emplace_back(int64_t(gen() % uint64_t(n))); break;
        case Sorted: v.emplace_back(i); break;
        case Reversed: v.emplace_back(n - i); break;
        case OrganPipe: v.emplace_back(i < n / 2 ? i : n - i); break;
        case FewKeys: v.emplace_back(int64_t(gen() % 10)); break;
        }
    }
    return v;
}

double seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Ratio: the program's sort (sorted check included) against std::sort with the same comparison.
void BM_SortValues(benchmark::State &state)
{
    const std::vector<Value> data = values(Pattern(state.range(0)), state.range(1));
    double ours = 0, baseline = 0;
    for (auto _ : state) {
        MyVector<Value> v;
        v.elements() = data;
        auto start = std::chrono::steady_clock::now();
        MyUtilSort::sortVectorOneDimension(v);
        const double t = seconds(start);
        ours += t;
        state.SetIterationTime(t);

        std::vector<Value> w = data;
        start = std::chrono::steady_clock::now();
        std::sort(w.begin(), w.end(), [](const Value &a, const Value &b) { return MyUtilEquality::compare(a, b) < 0; });
        baseline += seconds(start);
        benchmark::DoNotOptimize(w.data());
    }
    state.counters["ratio"] = ours / baseline;
}

void patterns(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"pattern", "n"});
    for (const int64_t n : bench::sizes({1000000}, 1000))
        for (int p = Random; p <= FewKeys; ++p)
            b->Args({p, n});
    b->UseManualTime()->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_SortValues)->Apply(patterns);
