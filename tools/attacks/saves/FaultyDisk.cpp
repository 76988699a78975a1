// The C library's functions are defined here once more. A program's own definitions come first for every library that
// it loads, the sanitizers' too, so nothing has to be preloaded.

#include "attacks/saves/FaultyDisk.h"

#include <dlfcn.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>

namespace fs = std::filesystem;

namespace {

// Reached by a pointer, since a library may write before this file's objects are made.
struct Watched {
    std::string folder;
    FaultyDisk::Verdict verdict;
    int nextStep = 0;
    // Made, and not yet synced in the folder above.
    std::set<fs::path> unsyncedFolders;
    std::set<fs::path> foldersAtRisk;
}* sWatched = nullptr;

std::atomic<std::int64_t> sSleptMicroseconds = 0;

bool IsWatched(const fs::path& file) {
    return sWatched && file.native().starts_with(sWatched->folder);
}

fs::path PathOf(int descriptor) {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor), ignored);
}

int ErrorFor(const fs::path& file) {
    return IsWatched(file) ? sWatched->verdict(sWatched->nextStep++) : 0;
}

int ErrorFor(int descriptor) {
    return sWatched ? ErrorFor(PathOf(descriptor)) : 0;
}

// Any folder's, since the watched one's entry is in the folder above it.
void NoteSync(int descriptor) {
    struct stat file {};
    if (sWatched && fstat(descriptor, &file) == 0 && S_ISDIR(file.st_mode))
        std::erase_if(sWatched->unsyncedFolders,
                      [folder = PathOf(descriptor)](const fs::path& made) { return made.parent_path() == folder; });
}

void NoteRenameInto(const fs::path& file) {
    if (!IsWatched(file))
        return;
    for (fs::path folder = file.parent_path(); IsWatched(folder); folder = folder.parent_path())
        if (sWatched->unsyncedFolders.contains(folder))
            sWatched->foldersAtRisk.insert(folder);
}

int FailWith(int error) {
    errno = error;
    return -1;
}

template <class Function>
Function* Real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace

void FaultyDisk::Watch(const fs::path& folder, Verdict verdict) {
    static Watched watched;
    sWatched = &(watched = {folder, std::move(verdict)});
}

std::chrono::microseconds FaultyDisk::SleptForLocks() {
    return std::chrono::microseconds(sSleptMicroseconds.load());
}

std::vector<fs::path> FaultyDisk::FoldersLeftAtRisk() {
    return sWatched ? std::vector(sWatched->foldersAtRisk.begin(), sWatched->foldersAtRisk.end())
                    : std::vector<fs::path>();
}

void FaultyDisk::ObeyPermissions() {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3]{};
    syscall(SYS_capset, &header, none);
}

extern "C" {

ssize_t pwrite64(int descriptor, const void* bytes, size_t count, off64_t offset) {
    const int error = ErrorFor(descriptor);
    const ssize_t written = syscall(SYS_pwrite64, descriptor, bytes, error ? count / 2 : count, offset);
    return error ? FailWith(error) : written;
}

size_t fwrite(const void* items, size_t size, size_t count, FILE* file) {
    static const auto real = Real<size_t(const void*, size_t, size_t, FILE*)>("fwrite");
    const int error = ErrorFor(fileno(file));
    if (!error)
        return real(items, size, count, file);
    real(items, size * count / 2, 1, file);
    errno = error;
    return 0;
}

int fsync(int descriptor) {
    const int error = ErrorFor(descriptor);
    if (error)
        return FailWith(error);
    NoteSync(descriptor);
    return static_cast<int>(syscall(SYS_fsync, descriptor));
}

// SQLite's. It takes no notice of how the sync of a folder went, so failing that would show nothing.
int fdatasync(int descriptor) {
    struct stat file {};
    return fstat(descriptor, &file) == 0 && S_ISDIR(file.st_mode) ? 0 : fsync(descriptor);
}

// SQLite's, while it waits for a lock.
int usleep(useconds_t microseconds) {
    static const auto real = Real<int(useconds_t)>("usleep");
    sSleptMicroseconds += microseconds;
    return real(microseconds);
}

int rename(const char* from, const char* to) noexcept {
    static const auto real = Real<int(const char*, const char*)>("rename");
    const int error = ErrorFor(fs::path(to));
    if (error)
        return FailWith(error);
    NoteRenameInto(to);
    return real(from, to);
}

int mkdir(const char* folder, mode_t mode) {
    static const auto real = Real<int(const char*, mode_t)>("mkdir");
    const int result = real(folder, mode);
    if (result == 0 && IsWatched(folder))
        sWatched->unsyncedFolders.insert(fs::absolute(folder).lexically_normal());
    return result;
}
}
