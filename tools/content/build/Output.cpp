/*
 * Writes the built files and remembers them, so that whatever else lies in the folder can be
 * removed afterwards.
 */
#include "content/build/Output.h"

#include "content/sources/Text.h"

#include <ranges>

namespace Content {

Output::Output(std::filesystem::path folder) : mFolder(std::move(folder)) {
    std::filesystem::create_directories(mFolder);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(mFolder)) {
        // Checked before anything is written, since RemoveLeftovers would delete such files.
        if (const auto kind = entry.path().extension(); kind == ".svg" || kind == ".tsv" || kind == ".cpp")
            throw std::runtime_error(fmt::format("{} holds sources and cannot be built into", mFolder.string()));
    }
}

void Output::Write(const std::string& feature, const std::string& file, std::string_view bytes, const Place& origin) {
    const std::filesystem::path target = mFolder / feature / file;
    {
        const std::scoped_lock lock(mMutex);
        // The feature is not part of the key, and case is ignored: Rose.txt in one feature clashes
        // with rose.txt in another.
        if (const auto [first, isNew] = mOrigins.emplace(Lower(file), origin); !isNew)
            throw SourceError(origin, "the resource {} is also built from {}", file, first->second.file);
        mWritten.insert(target);
    }
    // An unchanged file is left alone and keeps its write time.
    if (ReadFile(target) != bytes)
        WriteFile(target, bytes);
}

void Output::RemoveLeftovers() {
    // Listed in full first, so that removing does not disturb the iteration.
    const std::vector<std::filesystem::path> paths(std::filesystem::recursive_directory_iterator(mFolder), {});
    // Backwards, a folder comes after its files, and so is seen when they are gone.
    for (const std::filesystem::path& path : paths | std::views::reverse) {
        if (std::filesystem::is_directory(path) ? std::filesystem::is_empty(path) : !mWritten.contains(path))
            std::filesystem::remove(path);
    }
}

} // namespace Content
