/*
 * Runs the steps of the content build over one shared list of sources. Each step takes its kinds
 * out of the list, so what is left at the end is of unknown kind. Leftovers go last, when
 * everything has been written.
 */
#include "content/build/Build.h"

#include "content/build/Steps.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

namespace Content {

Build::Build(const std::filesystem::path& sourceFolder, const std::filesystem::path& outputFolder,
             const std::filesystem::path& cacheFolder)
    : cache(cacheFolder), output(outputFolder), mSources(FindSources(sourceFolder)) {}

void Build::Run() {
    std::erase_if(mSources, [&](const Source& source) {
        // Only .defs.svg files may lie outside a feature's folder.
        const bool isAstray = source.feature.empty() && source.extension != ".defs.svg";
        if (isAstray)
            problems.Add(source.At(), "the file belongs in the folder of a feature");
        return isAstray;
    });
    for (const auto step : kSteps)
        step(*this);
    for (const Source& source : mSources)
        problems.Add(source.At(), "unknown kind of file \"{}\"", source.extension);
    output.RemoveLeftovers();
    cache.DropUnused();
}

std::vector<Source> Build::Take(std::string_view extension) {
    // Moves the wanted sources to the end and keeps the order within both groups.
    const auto taken =
        std::ranges::stable_partition(mSources, [&](const Source& source) { return source.extension != extension; });
    std::vector<Source> sources(taken.begin(), taken.end());
    mSources.erase(taken.begin(), taken.end());
    return sources;
}

void Build::InParallel(size_t count, const std::function<void(size_t)>& work) {
    // The workers share this counter, so each index is handed out once and a slow item holds up
    // only one worker.
    std::atomic<size_t> next = 0;
    const auto workThrough = [&] {
        for (size_t index = next++; index < count; index = next++)
            problems.Attempt([&] { work(index); });
    };
    // hardware_concurrency may return 0, hence the 1. With no items no worker starts.
    std::vector<std::future<void>> workers(std::min<size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
    for (auto& worker : workers)
        worker = std::async(std::launch::async, workThrough);
    for (auto& worker : workers)
        worker.get();
}

} // namespace Content
