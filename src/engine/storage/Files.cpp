#include "engine/storage/Files.h"

#include "engine/core/errors/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <vector>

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

// Makes a rename, or a folder that was made, last. The file is whole without it, and some file systems cannot sync a
// folder at all.
void SyncFolder(const fs::path& folder) {
    if (const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); descriptor >= 0) {
        if (fsync(descriptor) != 0 && errno != EINVAL)
            Log::Warning("Cannot sync {}: {}", folder.string(), LastError().message());
        close(descriptor);
    }
}

fs::path FolderAbove(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : ".";
}

fs::path TemporaryOf(const fs::path& file) {
    return file.string() + ".tmp";
}

// The first name for a damaged file that is free, or that holds these very bytes.
fs::path PlaceAside(const fs::path& file, const std::optional<std::string>& bytes = std::nullopt) {
    std::error_code ignored;
    fs::path aside = file.string() + ".damaged";
    for (int number = 2; fs::exists(aside, ignored) && !(bytes && Files::Read(aside) == bytes); ++number)
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    return aside;
}

void ReportKept(const fs::path& file, const fs::path& aside) {
    Log::Warning("{} is damaged; it is kept as {}", file.string(), aside.filename().string());
}

} // namespace

std::optional<std::string> Files::Read(const fs::path& file) {
    Reading reading = TryRead(file);
    if (!reading.error)
        return std::move(reading.bytes);
    if (reading.error != std::errc::no_such_file_or_directory)
        Log::Error("Cannot read {}: {}", file.string(), reading.error.message());
    return std::nullopt;
}

Files::Reading Files::TryRead(const fs::path& file) {
    Reading reading;
    reading.error = ReadInto(reading.bytes, file);
    return reading;
}

bool Files::Write(const fs::path& file, std::string_view bytes) {
    const std::error_code error = TryWrite(file, bytes);
    if (error)
        Log::Error("Cannot write {}: {}", file.string(), error.message());
    return !error;
}

std::error_code Files::MakeFolders(const fs::path& folder) {
    std::vector<fs::path> missing;
    std::error_code error;
    for (fs::path level = folder; !level.empty() && !fs::exists(level, error); level = level.parent_path())
        missing.push_back(level);
    // The outermost first, so that each is synced in a folder that is there.
    for (auto level = missing.rbegin(); level != missing.rend() && !error; ++level)
        if (fs::create_directory(*level, error))
            SyncFolder(FolderAbove(*level));
    return error;
}

std::error_code Files::TryWrite(const fs::path& file, std::string_view bytes) {
    const fs::path folder = FolderAbove(file);
    std::error_code error = MakeFolders(folder);
    if (!error)
        error = WriteAndSync(TemporaryOf(file), bytes);
    if (!error)
        fs::rename(TemporaryOf(file), file, error);

    if (error)
        RemoveUnfinishedWrite(file);
    else
        SyncFolder(folder);
    return error;
}

void Files::RemoveUnfinishedWrite(const fs::path& file) {
    std::error_code ignored;
    fs::remove(TemporaryOf(file), ignored);
}

std::optional<fs::path> Files::SetAside(const fs::path& file) {
    const fs::path aside = PlaceAside(file);
    std::error_code error;
    fs::rename(file, aside, error);
    if (error) {
        Log::Error("{} is damaged and cannot be set aside: {}", file.string(), error.message());
        return std::nullopt;
    }
    ReportKept(file, aside);
    return aside;
}

void Files::SetCopyAside(const fs::path& file) {
    const std::optional<std::string> bytes = Read(file);
    const fs::path aside = PlaceAside(file, bytes);
    if (std::error_code ignored; bytes && !fs::exists(aside, ignored) && Write(aside, *bytes))
        ReportKept(file, aside);
}
