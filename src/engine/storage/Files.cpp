#include "engine/storage/Files.h"

#include "engine/core/errors/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <regex>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kChunkSize = 1 << 16;

using OpenFile = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

class Descriptor {
public:
    explicit Descriptor(int id) : mId(id) {}
    ~Descriptor() {
        if (mId >= 0)
            close(mId);
    }
    Descriptor(const Descriptor&) = delete;

    int Id() const { return mId; }

private:
    int mId;
};

// For what stands in a file's place and is none, such as a pipe or a device.
class NotAFileCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "file kind"; }
    std::string message(int) const override { return "Not a regular file"; }
};

std::error_code NotAFile() {
    static const NotAFileCategory category;
    return {1, category};
}

std::error_code KindOf(const struct stat& file, std::size_t limit) {
    if (S_ISDIR(file.st_mode))
        return std::make_error_code(std::errc::is_a_directory);
    if (!S_ISREG(file.st_mode))
        return NotAFile();
    if (static_cast<std::uintmax_t>(file.st_size) > limit)
        return std::make_error_code(std::errc::file_too_large);
    return {};
}

// Only a regular file, checked once it is open, and without waiting: a pipe in its place would wait for a writer for
// ever, and a device such as /dev/zero would never end. The size is checked as the bytes come, too, since some files
// tell none.
std::error_code ReadInto(std::string& bytes, const fs::path& file, std::size_t limit) {
    const Descriptor descriptor(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (descriptor.Id() < 0 || fstat(descriptor.Id(), &status) != 0)
        return LastError();
    if (const std::error_code unfit = KindOf(status, limit))
        return unfit;
    std::array<char, kChunkSize> chunk;
    for (;;) {
        const ssize_t count = read(descriptor.Id(), chunk.data(), chunk.size());
        if (count == 0)
            return {};
        if (count < 0 && errno != EINTR)
            return LastError();
        if (count > 0)
            bytes.append(chunk.data(), count);
        if (bytes.size() > limit)
            return std::make_error_code(std::errc::file_too_large);
    }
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

Files::Reading Files::TryRead(const fs::path& file, std::size_t limit) {
    Reading reading;
    reading.error = ReadInto(reading.bytes, file, limit);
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

bool Files::IsUnfinishedWriteOrSetAside(const fs::path& file) {
    // As TemporaryOf and PlaceAside name them: "<name>.tmp", "<name>.damaged", "<name>.damaged-2" and so on.
    static const std::regex kNames(R"(.+\.(tmp|damaged(-[0-9]+)?))");
    return std::regex_match(file.filename().string(), kNames);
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
