/*
 * Finds the content's source files and derives each one's feature, path and extension from where
 * it lies below the root.
 */
#include "content/sources/Source.h"

#include "content/sources/Text.h"

#include <algorithm>

namespace Content {
namespace {

// "Shop/UI/Bag.a.b" gives the feature "Shop", the path "UI/Bag" and the extension ".a.b", which
// starts at the first dot. A file straight in the root gets no feature.
Source Describe(const std::filesystem::path& root, const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    Source source{.file = file, .extension = name.substr(std::min(name.find('.'), name.size()))};
    source.path = file.lexically_relative(root).generic_string();
    source.path.resize(source.path.size() - source.extension.size());
    if (const size_t slash = source.path.find('/'); slash != std::string::npos) {
        source.feature = source.path.substr(0, slash);
        source.path.erase(0, slash + 1);
    }
    return source;
}

} // namespace

std::string Source::Read() const {
    std::optional<std::string> text = ReadFile(file);
    if (!text)
        throw SourceError(At(), "the file cannot be read");
    return std::move(*text);
}

std::vector<Source> FindSources(const std::filesystem::path& root) {
    std::vector<Source> sources;
    if (!std::filesystem::is_directory(root))
        return sources;
    for (std::filesystem::recursive_directory_iterator entry(root), end; entry != end; ++entry) {
        // A folder whose name starts with a dot is not entered, and such a file is skipped.
        if (entry->path().filename().string().starts_with('.'))
            entry.disable_recursion_pending();
        else if (entry->is_regular_file())
            sources.push_back(Describe(root, entry->path()));
    }
    // The iterator's order is unspecified, so sorting keeps the result the same from run to run.
    std::ranges::sort(sources, {}, &Source::file);
    return sources;
}

} // namespace Content
