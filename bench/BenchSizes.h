#pragma once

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

} // namespace bench
