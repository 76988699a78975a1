#pragma once

#include <filesystem>
#include <vector>

// Notes each folder that is synced while one lives. A folder's sync is what makes its entries outlast a power cut on
// a file system that does not keep its journal in order.
class FolderSyncs {
public:
    FolderSyncs();
    ~FolderSyncs();
    FolderSyncs(const FolderSyncs&) = delete;

    const std::vector<std::filesystem::path>& Folders() const;
};
