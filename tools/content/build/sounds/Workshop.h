#pragma once

#include "content/sources/Source.h"

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Content {

// Where one sound is made: a temporary folder, and the programs that work in it. Whatever goes wrong is thrown as an
// error at a line of the sound's source.
class Workshop {
public:
    explicit Workshop(Source source);
    ~Workshop();
    Workshop(const Workshop&) = delete;
    Workshop& operator=(const Workshop&) = delete;

    const Source& Origin() const { return mSource; }
    [[noreturn]] void Fail(int line, std::string_view message) const;

    // The path of a file in the folder.
    std::string File(std::string_view name) const;
    std::string Read(const std::filesystem::path& file) const;

    // Files of bare samples, as the programs hand them to one another.
    std::vector<float> ReadSamples(const std::filesystem::path& file) const;
    void WriteSamples(const std::filesystem::path& file, std::span<const float> samples) const;

    struct Outcome {
        bool succeeded = false;
        std::string printed;
    };
    // The first word names the program. No shell is involved, so the other words reach it as they are.
    Outcome TryRun(std::vector<std::string> command) const;
    void Run(std::vector<std::string> command, int line = 1) const;

private:
    Source mSource;
    std::filesystem::path mFolder;
};

} // namespace Content
