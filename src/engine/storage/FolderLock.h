#pragma once

#include <filesystem>

// Keeps a data folder to one running game, since two would save over each other. The system lets go of the lock however
// the program ends, and no file is needed for it.
class FolderLock {
public:
    // Makes the folder when it is missing. Fails, with a sentence for the player, when another game holds it. A folder
    // that cannot be locked at all is played on without.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;

private:
    int mDescriptor = -1;
};
