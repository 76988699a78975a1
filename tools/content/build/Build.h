#pragma once

#include "content/build/Cache.h"
#include "content/build/Output.h"
#include "content/sources/Source.h"

#include <functional>

namespace Content {

// One run of the content build. Each step (Steps.h) takes the sources of its kinds and writes what the game reads.
class Build {
public:
    Build(const std::filesystem::path& sourceFolder, const std::filesystem::path& outputFolder,
          const std::filesystem::path& cacheFolder);

    void Run();

    // Hands over the sources with this extension. What no step takes is reported as a file of unknown kind.
    std::vector<Source> Take(std::string_view extension);
    // The sources that no step has taken yet, for a step that reads what another one builds.
    const std::vector<Source>& Waiting() const { return mSources; }

    // Does the work for every item, on all cores. A SourceError ends the work for its own item only.
    template <class Items, class Work>
    void ForEach(Items& items, Work work) {
        InParallel(items.size(), [&](size_t index) { work(items[index]); });
    }

    Problems problems;
    Cache cache;
    Output output;

private:
    void InParallel(size_t count, const std::function<void(size_t)>& work);

    std::vector<Source> mSources;
};

} // namespace Content
