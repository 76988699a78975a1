#include "engine/storage/SaveFiles.h"

#include "FullDisk.h"
#include "engine/platform/App.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"

namespace fs = std::filesystem;

class SaveFilesTest : public EngineTest {
protected:
    void WriteToFullDisk(std::string_view bytes) {
        const FullDisk fullDisk;
        EXPECT_FALSE(SaveFiles::Write(mFile, bytes));
        RunSeconds(12);
        EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
    }

    const fs::path mFile = App::DataFolder() / "save.txt";
};

TEST_F(SaveFilesTest, WhatTheDiskRefusedIsPlayedOnAndWrittenLater) {
    WriteToFullDisk("a long day's work");
    EXPECT_EQ(SaveFiles::Read(mFile), "a long day's work");
    RunSeconds(6);
    EXPECT_EQ(Files::Read(mFile), "a long day's work");

    WriteToFullDisk("the last moment");
    mEngine.emplace();
    EXPECT_EQ(Files::Read(mFile), "the last moment");
}

TEST_F(SaveFilesTest, WhatWasHeldNeverGoesOverALaterSave) {
    WriteToFullDisk("the earlier one");
    SaveFiles::Write(mFile, "the later one");
    RunSeconds(6);
    EXPECT_EQ(Files::Read(mFile), "the later one");
}

TEST_F(SaveFilesTest, ReadingClearsAwayWhatAKilledWriteLeft) {
    Files::Write(mFile.string() + ".tmp", "half a sa");
    EXPECT_EQ(SaveFiles::Read(mFile), std::nullopt);
    EXPECT_TRUE(fs::is_empty(App::DataFolder()));
}

TEST_F(SaveFilesTest, AFileThatCannotBeReadIsSetAside) {
    // A regular file whose first byte not even root can read.
    fs::create_directories(App::DataFolder());
    fs::create_symlink("/proc/self/mem", mFile);
    EXPECT_EQ(SaveFiles::Read(mFile), std::nullopt);
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
    EXPECT_TRUE(fs::is_symlink(mFile.string() + ".damaged"));
}
