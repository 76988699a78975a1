/*
 * Gives each sound a temporary folder of its own, runs programs there and turns their failures
 * into errors at a line of the source. The folder lives as long as the Workshop, so results have
 * to be read into memory before it goes. Run builds on TryRun, which starts a program, waits for
 * it and reads back what it printed.
 */
#include "content/build/sounds/Workshop.h"

#include "content/sources/Text.h"

#include <fmt/core.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace Content {

Workshop::Workshop(Source source) : mSource(std::move(source)) {
    std::string pattern = std::filesystem::temp_directory_path() / "petalwick-sound-XXXXXX";
    if (!mkdtemp(pattern.data()))
        Fail(1, fmt::format("cannot make a temporary folder: {}", std::strerror(errno)));
    mFolder = pattern;
}

Workshop::~Workshop() {
    // With an error code, a folder that cannot be removed does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(mFolder, ignored);
}

void Workshop::Fail(int line, std::string_view message) const {
    throw SourceError(mSource.At(line), "{}", message);
}

std::string Workshop::File(std::string_view name) const {
    return mFolder / name;
}

std::string Workshop::Read(const std::filesystem::path& file) const {
    std::optional<std::string> bytes = ReadFile(file);
    if (!bytes)
        Fail(1, fmt::format("cannot read {}", file.string()));
    return std::move(*bytes);
}

std::vector<float> Workshop::ReadSamples(const std::filesystem::path& file) const {
    const std::string bytes = Read(file);
    // The division drops an incomplete sample at the end: 10 bytes make 2 floats.
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::copy_n(bytes.data(), samples.size() * sizeof(float), reinterpret_cast<char*>(samples.data()));
    return samples;
}

void Workshop::WriteSamples(const std::filesystem::path& file, std::span<const float> samples) const {
    WriteFile(file, {reinterpret_cast<const char*>(samples.data()), samples.size_bytes()});
}

Workshop::Outcome Workshop::TryRun(std::vector<std::string> command) const {
    // These pointers lead into the strings of command, which must stay unchanged until the program
    // has been started.
    std::vector<char*> words;
    for (std::string& word : command)
        words.push_back(word.data());
    words.push_back(nullptr);

    // Every run overwrites this one file, so runs in the same workshop must not overlap.
    const std::string printed = File("printed.txt");
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, printed.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     S_IRUSR | S_IWUSR);
    // Errors follow the standard output into the file, so this has to come after the output has
    // been opened.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, words[0], &files, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0)
        Fail(1, fmt::format("cannot start {}: {}", command[0], std::strerror(error)));

    int status = 0;
    // A program that is ended by a signal counts as failed too.
    const bool succeeded = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return {succeeded, Read(printed)};
}

void Workshop::Run(std::vector<std::string> command, int line) const {
    // TryRun gets a copy, as command[0] is still needed for the message.
    const Outcome outcome = TryRun(command);
    if (!outcome.succeeded)
        Fail(line, fmt::format("{} failed: {}", command[0], outcome.printed.substr(0, outcome.printed.find('\n'))));
}

} // namespace Content
