#pragma once

#include "content/sources/Problems.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Content {

// One file of the content: <root>/<feature>/<resource path><extension>.
struct Source {
    std::filesystem::path file;
    // Empty for a file that lies in the root itself.
    std::string feature;
    std::string path;
    // From the first dot of the file's name: ".xml", ".defs.svg".
    std::string extension;

    // The last word of the resource path.
    std::string Name() const { return path.substr(path.rfind('/') + 1); }
    Place At(int line = 1) const { return {file.string(), line}; }
    std::string Read() const;
};

// Every file below the folder, hidden ones aside, in the order of their paths.
std::vector<Source> FindSources(const std::filesystem::path& root);

} // namespace Content
