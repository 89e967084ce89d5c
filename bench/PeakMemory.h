#pragma once

#include <cstdint>
#include <fstream>
#include <string>

namespace bench {

// Resident memory in bytes from the process status: "VmRSS:" now, "VmHWM:" the peak since the
// last reset.
inline int64_t statusBytes(const char *field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field, 0) == 0)
            return std::stoll(line.substr(std::string(field).size())) * 1024;
    return 0;
}

inline void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Measures f's growth of the peak resident memory over what was resident before it.
template <typename F> int64_t peakGrowth(F &&f)
{
    resetPeak();
    const int64_t before = statusBytes("VmRSS:");
    f();
    return statusBytes("VmHWM:") - before;
}

} // namespace bench
