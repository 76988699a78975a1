/*
 * Tests that files are replaced whole or not at all, that damaged ones are set aside without loss,
 * and that new folders are synced to disk. Each test works in a temporary folder of its own and
 * counts what lies there afterwards to find leftovers. A full disk and the syncing of folders are
 * observed through helper objects that act only while they live.
 */
#include "engine/storage/Files.h"

#include "FolderSyncs.h"
#include "FullDisk.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/SettingsDatabase.h"
#include "engine/storage/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <functional>

namespace fs = std::filesystem;

TEST(Files, WriteMakesFoldersAndReplacesTheWholeFile) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "deep/down/save.txt";
    EXPECT_EQ(Files::Read(file), std::nullopt);
    // From long to short to empty, so that a tail of the earlier content would show. An empty file
    // reads as an empty string, while a missing one gives nullopt.
    for (const std::string& bytes : {std::string(100'000, '\0'), std::string("short"), std::string()}) {
        EXPECT_TRUE(Files::Write(file, bytes));
        EXPECT_EQ(Files::Read(file), bytes);
    }
}

TEST(Files, AFailedWriteKeepsTheOldFileAndLeavesNoLitter) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "save.txt";
    Files::Write(file, "old");
    {
        // The limit is 8 bytes, less than the text needs, and it ends with this block.
        const FullDisk fullDisk;
        EXPECT_FALSE(Files::Write(file, "a text that does not fit"));
    }
    // Here the path leads through a regular file, so the folder for the new file cannot be made.
    EXPECT_FALSE(Files::Write(file / "below a file", "new"));
    EXPECT_EQ(Files::Read(file), "old");
    // Only save.txt itself is left, with no temporary file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

TEST(Files, SettingAsideNeverOverwritesAnEarlierRescue) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "save.txt";
    Files::Write(file, "first");
    const fs::path first = Files::SetAside(file).value();
    Files::Write(file, "second");
    // The name of the first rescue is taken, so the second must get another one.
    const fs::path second = Files::SetAside(file).value();

    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(Files::Read(first), "first");
    EXPECT_EQ(Files::Read(second), "second");
}

TEST(Files, ACopyIsSetAsideOnceHoweverOftenTheFileIsLookedAt) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "save.txt";
    for (const char* bytes : {"first", "first", "second", "second"}) {
        Files::Write(file, bytes);
        Files::SetCopyAside(file);
    }
    EXPECT_EQ(Files::Read(file), "second");
    EXPECT_EQ(Files::Read(folder.Path() / "save.txt.damaged"), "first");
    // The file and two copies: four calls, but only two different contents. The first copy gets
    // the plain .damaged name, and a later one does not replace it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 3);
}

TEST(Files, EachFolderThatASaveMakesIsSyncedInTheFolderAbove) {
    // Her first outfit goes two folders deep at the very first start. The lock and the settings make the data folder.
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> makers{
        {"a save", [](const fs::path& data) { Files::Write(data / "CharacterData/character.txt", "{}"); }},
        {"the lock", [](const fs::path& data) { const FolderLock lock(data); }},
        {"the settings", [](const fs::path& data) { const SettingsDatabase settings(data / "settings.db"); }},
    };
    for (const auto& [maker, make] : makers) {
        const TemporaryFolder folder;
        // The noted folders are read from links in /proc, which hold resolved paths. A symbolic
        // link in the temporary path would make the comparison fail.
        const fs::path root = fs::canonical(folder.Path());
        const FolderSyncs syncs;
        // The data folder does not exist yet, so each maker has to create it.
        make(root / "data");
        for (const fs::directory_entry& made : fs::recursive_directory_iterator(root)) {
            if (made.is_directory()) {
                // For the save, this asks for a sync of the root, which holds data, and of data,
                // which holds CharacterData.
                EXPECT_THAT(syncs.Folders(), testing::Contains(made.path().parent_path())) << maker << ": " << made;
            }
        }
    }
}
