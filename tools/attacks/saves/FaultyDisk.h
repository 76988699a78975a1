#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <set>
#include <vector>

// Stands between this program, SQLite included, and the disk. Each write, sync and rename below one folder is a
// step, and the steps are numbered from 0. It also notes how long SQLite has slept, which it does only to wait for a
// lock that another program holds.
class FaultyDisk {
public:
    // Is asked before each step, and answers the error that it fails with, or 0. A write that fails gets halfway.
    using Verdict = std::function<int(int step)>;

    static void Watch(const std::filesystem::path& folder, Verdict verdict);

    // The folders, the watched one included, that were made and then had a file renamed into them, or into one below
    // them, before the folder above them was synced. A power cut could take them away with all that is in them.
    static std::vector<std::filesystem::path> FoldersLeftAtRisk();

    // Makes the files' permissions hold for this process even when it is root's.
    static void ObeyPermissions();

    static std::chrono::microseconds SleptForLocks();
};
