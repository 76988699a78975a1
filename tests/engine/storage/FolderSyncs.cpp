// The C library's fsync is defined here once more, and the engine's code, linked into the tests, calls this one. It
// syncs as ever, and notes a folder while a FolderSyncs lives.

#include "FolderSyncs.h"

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::vector<fs::path>* sFolders = nullptr;

} // namespace

FolderSyncs::FolderSyncs() {
    static std::vector<fs::path> folders;
    folders.clear();
    sFolders = &folders;
}

FolderSyncs::~FolderSyncs() {
    sFolders = nullptr;
}

const std::vector<fs::path>& FolderSyncs::Folders() const {
    return *sFolders;
}

extern "C" int fsync(int descriptor) {
    struct stat file {};
    if (sFolders && fstat(descriptor, &file) == 0 && S_ISDIR(file.st_mode)) {
        std::error_code ignored;
        sFolders->push_back(fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor), ignored));
    }
    return static_cast<int>(syscall(SYS_fsync, descriptor));
}
