#include "engine/storage/Files.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

namespace fs = std::filesystem;

namespace {

using OpenFile = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code ReadInto(std::string& bytes, const fs::path& file) {
    const OpenFile stream(std::fopen(file.c_str(), "rbe"));
    if (!stream)
        return LastError();
    std::array<char, BUFSIZ> chunk;
    while (const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), stream.get()))
        bytes.append(chunk.data(), count);
    return std::ferror(stream.get()) ? LastError() : std::error_code();
}

std::error_code WriteAndSync(const fs::path& file, std::string_view bytes) {
    const OpenFile stream(std::fopen(file.c_str(), "wbe"));
    const bool isOnDisk = stream && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream.get()) == 1) &&
                          std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0;
    return isOnDisk ? std::error_code() : LastError();
}

// Makes a rename last. Some file systems cannot sync a folder; the file is whole there all the same.
void SyncFolder(const fs::path& folder) {
    if (const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

} // namespace

std::optional<std::string> Files::Read(const fs::path& file) {
    std::string bytes;
    const std::error_code error = ReadInto(bytes, file);
    if (!error)
        return bytes;
    if (error != std::errc::no_such_file_or_directory)
        Log::Error("Cannot read {}: {}", file.string(), error.message());
    return std::nullopt;
}

bool Files::Write(const fs::path& file, std::string_view bytes) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const fs::path temporary = file.string() + ".tmp";

    std::error_code error;
    fs::create_directories(folder, error);
    if (!error)
        error = WriteAndSync(temporary, bytes);
    if (!error)
        fs::rename(temporary, file, error);
    if (error) {
        Log::Error("Cannot write {}: {}", file.string(), error.message());
        fs::remove(temporary, error);
        return false;
    }
    SyncFolder(folder);
    return true;
}

std::optional<fs::path> Files::SetAside(const fs::path& file) {
    std::error_code error;
    fs::path aside = file.string() + ".damaged";
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = fmt::format("{}.damaged-{}", file.string(), number);

    fs::rename(file, aside, error);
    if (error) {
        Log::Error("{} is damaged and cannot be set aside: {}", file.string(), error.message());
        return std::nullopt;
    }
    Log::Warning("{} is damaged; it is kept as {}", file.string(), aside.filename().string());
    return aside;
}
