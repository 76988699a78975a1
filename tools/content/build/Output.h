#pragma once

#include "content/sources/Problems.h"

#include <filesystem>
#include <map>

namespace Content {

// The folder that a build fills. It ends up with the files of this run and no others. Any thread may write to it.
class Output {
public:
    // Refuses a folder that holds sources, which a slip on the command line would otherwise wipe out.
    explicit Output(std::filesystem::path folder);

    // The file is a resource path with its built extension. The game finds it without feature or letter case, so a
    // second file that differs only in those is an error. A file that is already right is not touched.
    void Write(const std::string& feature, const std::string& file, std::string_view bytes, const Place& origin);

    void RemoveLeftovers();

private:
    std::filesystem::path mFolder;
    std::mutex mMutex;
    std::map<std::string, Place> mOrigins;
    std::set<std::filesystem::path> mWritten;
};

} // namespace Content
