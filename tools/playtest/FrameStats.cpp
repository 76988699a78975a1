/*
 * Boils the frames gathered since the last report down to one line and empties the store as it
 * does so.
 */
#include "playtest/FrameStats.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <utility>

namespace {

// The smallest value that this many in a hundred do not exceed.
float Percentile(const std::vector<float>& sorted, std::size_t percent) {
    // The rank is rounded up: of 10 values, 50 picks index 599 / 100 - 1 = 4 and 99 picks index 9,
    // the largest. The percentage must be at least 1.
    return sorted.empty() ? 0 : sorted[(sorted.size() * percent + 99) / 100 - 1];
}

long ResidentMegabytes() {
    constexpr long kMegabyte = 1024 * 1024;
    long allPages = 0;
    long residentPages = 0;
    // The file counts in pages, the total first and the resident ones second; if it cannot be
    // read, the result is 0.
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) / kMegabyte;
}

} // namespace

void FrameStats::AddDrawing(int drawCalls) {
    mMostDrawCalls = std::max(mMostDrawCalls, drawCalls);
}

std::string FrameStats::TakeReport(int nodeCount) {
    std::vector<float> times = std::exchange(mMilliseconds, {});
    std::ranges::sort(times);
    return fmt::format("frames={} p50_ms={:.3f} p99_ms={:.3f} max_ms={:.3f} draw_calls={} nodes={} rss_mb={}",
                       times.size(), Percentile(times, 50), Percentile(times, 99), Percentile(times, 100),
                       std::exchange(mMostDrawCalls, 0), nodeCount, ResidentMegabytes());
}
