#include "support/LockWaits.h"

#include <sqlite3.h>

#include <atomic>
#include <stdexcept>

namespace {

constexpr const char* kName = "counting-waits";

// SQLite's busy handler sleeps through the connection's own VFS, so that is where each wait shows.
sqlite3_vfs* sReal = nullptr;
sqlite3_vfs sCounting;
std::atomic<int> sWaits = 0;

int CountedSleep(sqlite3_vfs* /*vfs*/, int microseconds) {
    ++sWaits;
    return sReal->xSleep(sReal, microseconds);
}

} // namespace

LockWaits::LockWaits() {
    sReal = sqlite3_vfs_find(nullptr);
    if (!sReal)
        throw std::runtime_error("SQLite has no default VFS");
    // A copy serves every other call as the real one does; even its private data, which its opening of files needs.
    sCounting = *sReal;
    sCounting.pNext = nullptr;
    sCounting.zName = kName;
    sCounting.xSleep = CountedSleep;
    sWaits = 0;
    if (sqlite3_vfs_register(&sCounting, /*makeDflt=*/1) != SQLITE_OK)
        throw std::runtime_error("SQLite would not take the counting VFS");
}

LockWaits::~LockWaits() {
    sqlite3_vfs_unregister(&sCounting);
    // Else SQLite would choose any other one as the default.
    sqlite3_vfs_register(sReal, /*makeDflt=*/1);
}

int LockWaits::Count() const {
    return sWaits;
}
