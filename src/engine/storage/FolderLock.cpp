#include "engine/storage/FolderLock.h"

#include "engine/core/errors/Failure.h"
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

FolderLock::FolderLock(const std::filesystem::path& folder) {
    // At the first start. A failure is reported by the saves.
    Files::MakeFolders(folder);

    // A browser that the game opens must not inherit the lock.
    mDescriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (mDescriptor >= 0 && flock(mDescriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(mDescriptor);
        throw Failure("The game is already running with the saves in {}.", folder.string());
    }
}

FolderLock::~FolderLock() {
    if (mDescriptor >= 0)
        close(mDescriptor);
}
