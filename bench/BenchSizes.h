#pragma once

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <vector>

// CI runs every benchmark with LEXORA_BENCH_SMALL=1 as a smoke test; real runs use the full sizes.
namespace bench {

inline bool smallRun() { return std::getenv("LEXORA_BENCH_SMALL") != nullptr; }

inline std::vector<int64_t> sizes(std::initializer_list<int64_t> full, int64_t small)
{
    if (smallRun())
        return {small};
    return std::vector<int64_t>(full);
}

using Clock = std::chrono::steady_clock;

inline double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Mean wall time of one call, for ratios measured inside a benchmark.
template <typename F> double secondsPerCall(F &&f, int calls)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i)
        f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / calls;
}

} // namespace bench
