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
}* sWatched = nullptr;

std::atomic<std::int64_t> sSleptMicroseconds = 0;

int ErrorFor(const fs::path& file) {
    return sWatched && file.native().starts_with(sWatched->folder) ? sWatched->verdict(sWatched->nextStep++) : 0;
}

int ErrorFor(int descriptor) {
    std::error_code ignored;
    return sWatched ? ErrorFor(fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor), ignored)) : 0;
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
    return error ? FailWith(error) : static_cast<int>(syscall(SYS_fsync, descriptor));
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
    return error ? FailWith(error) : real(from, to);
}
}
