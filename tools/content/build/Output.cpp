#include "content/build/Output.h"

#include "content/sources/Text.h"

#include <ranges>

namespace Content {

void Output::Write(const std::string& feature, const std::string& file, std::string_view bytes, const Place& origin) {
    const std::filesystem::path target = mFolder / feature / file;
    {
        const std::scoped_lock lock(mMutex);
        if (const auto [first, isNew] = mOrigins.emplace(Lower(file), origin); !isNew)
            throw SourceError(origin, "the resource {} is also built from {}", file, first->second.file);
        mWritten.insert(target);
    }
    if (ReadFile(target) != bytes)
        WriteFile(target, bytes);
}

void Output::RemoveLeftovers() {
    std::filesystem::create_directories(mFolder);
    const std::vector<std::filesystem::path> paths(std::filesystem::recursive_directory_iterator(mFolder), {});
    // Backwards, a folder comes after its files, and so is seen when they are gone.
    for (const std::filesystem::path& path : paths | std::views::reverse) {
        if (std::filesystem::is_directory(path) ? std::filesystem::is_empty(path) : !mWritten.contains(path))
            std::filesystem::remove(path);
    }
}

} // namespace Content
