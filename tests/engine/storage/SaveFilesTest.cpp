#include "engine/storage/SaveFiles.h"

#include "FullDisk.h"
#include "engine/platform/App.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "engine/storage/SettingsDatabase.h"
#include "support/EngineTest.h"
#include "support/ForeignDatabase.h"
#include "support/LockWaits.h"

#include <sys/stat.h>

#include <chrono>
#include <functional>
#include <set>
#include <thread>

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

TEST_F(SaveFilesTest, OnlyARegularFileNoLargerThanAnySaveIsRead) {
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> noFiles{
        // A stand-in for /dev/zero, which would fill the memory before the read ended.
        {"a link to a device", [](const fs::path& file) { fs::create_symlink("/dev/null", file); }},
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }},
        // Last, since it would wait for a writer for ever.
        {"a pipe", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), S_IRUSR | S_IWUSR), 0); }},
    };
    fs::create_directories(App::DataFolder());
    // Sound JSON, but more than a save ever is.
    const fs::path huge = App::DataFolder() / "huge.txt";
    Files::Write(huge, "{}" + std::string(SaveFiles::kLargestFile, ' '));
    EXPECT_EQ(SaveFiles::Read(huge), std::nullopt);
    std::error_code missing;
    EXPECT_EQ(fs::file_size(huge.string() + ".damaged", missing), SaveFiles::kLargestFile + 2);
    EXPECT_THAT(TakeWarnings(), testing::SizeIs(1));

    for (const auto& [kind, make] : noFiles) {
        const fs::path file = App::DataFolder() / kind;
        make(file);
        const fs::file_type type = fs::symlink_status(file).type();
        EXPECT_EQ(SaveFiles::Read(file), std::nullopt) << kind;
        EXPECT_THAT(TakeWarnings(), testing::SizeIs(1)) << kind;
        // Nothing is written over what might be the player's, though it is not what a save should be.
        SaveFiles::Write(file, "{}");
        RunSeconds(6);
        EXPECT_EQ(fs::symlink_status(file).type(), type) << kind;
        EXPECT_FALSE(fs::exists(file.string() + ".damaged")) << kind;
    }
}

namespace {

// Buys an egg in its next frame's Tick, as a button or a timer would.
struct EggBuyer : Behaviour {
    void Tick() override {
        if (buy)
            std::exchange(buy, nullptr)();
    }

    std::function<void()> buy;
};

using DiskState = std::pair<int, std::optional<std::string>>;
const DiskState kNoEgg{100, "no egg"}, kEgg{40, "an egg"};

} // namespace

// With the settings kept beside the files, as in the game.
class SavedTogetherTest : public SaveFilesTest {
protected:
    SavedTogetherTest() { Settings::Open(mDatabase); }
    ~SavedTogetherTest() override { Settings::Close(); }

    // What a start would find if the program were killed now: the settings, and the file that the start would write.
    std::pair<int, std::optional<std::string>> AfterAKill() {
        const fs::path copy = fs::path(TempFolder()) / fmt::format("killed-{}", ++mKills);
        fs::copy(App::DataFolder(), copy, fs::copy_options::recursive);
        const SettingsDatabase::Contents found = SettingsDatabase::Peek(copy / mDatabase.filename());
        const auto coin = found.values.find("Coin");
        const auto unwritten = found.files.find(mFile.filename().string());
        return {coin == found.values.end() ? 0 : std::get<int>(coin->second),
                unwritten == found.files.end() ? Files::Read(copy / mFile.filename()) : unwritten->second};
    }

    // She has 100 coins and no egg, and in the next frame buys one for 60 of them.
    void BuyAnEggInTheNextFrame() {
        Settings::SetInt("Coin", 100);
        SaveFiles::Write(mFile, "no egg");
        Node::Create("Nest")->Add<EggBuyer>()->buy = [this] {
            Settings::SetInt("Coin", 40);
            Settings::Save();
            SaveFiles::Write(mFile, "an egg");
        };
    }

    // Made before the settings are opened, so that their database's waits are counted.
    const LockWaits mLockWaits;
    const fs::path mDatabase = App::DataFolder() / "settings.db";
    int mKills = 0;
    std::error_code mError;
};

TEST_F(SavedTogetherTest, CoinsAndTheFileThatTheyPayForReachTheDiskBothOrNeither) {
    Settings::SetInt("Coin", 100);
    SaveFiles::Write(mFile, "no egg");
    {
        const SaveFiles::Together oneFrame;
        Settings::SetInt("Coin", 40);
        EXPECT_TRUE(Settings::Save());
        EXPECT_EQ(AfterAKill(), std::pair(100, std::optional<std::string>("no egg")));
        EXPECT_FALSE(SaveFiles::Write(mFile, "an egg"));
        EXPECT_EQ(SaveFiles::Read(mFile), "an egg");
        EXPECT_EQ(AfterAKill(), std::pair(100, std::optional<std::string>("no egg")));
    }
    EXPECT_EQ(AfterAKill(), std::pair(40, std::optional<std::string>("an egg")));
    EXPECT_EQ(Files::Read(mFile), "an egg");
}

TEST_F(SavedTogetherTest, AFrameSavesAnEggAndItsPriceAtItsEndAlsoWhenItRetries) {
    // An engine's first frame also retries what failed earlier.
    for (const int framesBefore : {0, 3}) {
        Settings::SetInt("Coin", 100);
        SaveFiles::Write(mFile, "no egg");
        RunFrames(framesBefore);
        std::vector<DiskState> seen;
        Node::Create("Nest")->Add<EggBuyer>()->buy = [&] {
            Settings::SetInt("Coin", 40);
            Settings::Save();
            seen.push_back(AfterAKill());
            SaveFiles::Write(mFile, "an egg");
            seen.push_back(AfterAKill());
        };
        RunFrames(1);
        seen.push_back(AfterAKill());
        EXPECT_THAT(seen, testing::ElementsAre(kNoEgg, kNoEgg, kEgg)) << framesBefore;
    }
}

TEST_F(SavedTogetherTest, AnEggThatTheDiskWouldTakeWaitsForThePriceThatItRefuses) {
    BuyAnEggInTheNextFrame();
    {
        // Too full for the settings, though not for so short a file.
        const FullDisk fullDisk;
        RunSeconds(6);
    }
    EXPECT_EQ(AfterAKill(), kNoEgg);
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
    RunSeconds(6);
    EXPECT_EQ(AfterAKill(), kEgg);
}

TEST_F(SavedTogetherTest, WhileAnotherProgramHoldsTheSettingsLockedNoFrameWaitsAndNothingIsLost) {
    BuyAnEggInTheNextFrame();
    {
        const ForeignDatabase::WriteLock lock(mDatabase);
        // Past a retry of what the lock refused.
        RunSeconds(6);
        EXPECT_EQ(mLockWaits.Count(), 0);
        EXPECT_EQ(AfterAKill(), kNoEgg);
        EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
    }
    RunSeconds(6);
    EXPECT_EQ(AfterAKill(), kEgg);
}

TEST_F(SavedTogetherTest, ALockThatEndsAMomentAfterSheQuitsCostsNothing) {
    constexpr auto kLockLasts = std::chrono::milliseconds(50);
    BuyAnEggInTheNextFrame();
    std::optional<ForeignDatabase::WriteLock> lock(mDatabase);
    RunFrames(1);
    std::thread ending([&] {
        std::this_thread::sleep_for(kLockLasts);
        lock.reset();
    });
    mEngine.reset();
    ending.join();
    EXPECT_EQ(AfterAKill(), kEgg);
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
    // Quitting may wait for the lock. That the count sees it gives the frames' count of none its meaning.
    EXPECT_GT(mLockWaits.Count(), 0);
}

TEST_F(SavedTogetherTest, AStartWritesTheFileThatTheLastDidNotLiveToWrite) {
    // In the file's place a folder, which takes the settings but not the file.
    fs::create_directories(mFile);
    {
        const SaveFiles::Together oneFrame;
        Settings::SetInt("Coin", 40);
        Settings::Save();
        SaveFiles::Write(mFile, "an egg");
    }
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
    const fs::path killed = fs::path(TempFolder()) / "killed";
    fs::copy(App::DataFolder(), killed, fs::copy_options::recursive);
    fs::remove(killed / mFile.filename());

    const auto start = [&] {
        Settings::Open(killed / mDatabase.filename());
        SaveFiles::FinishUnwritten();
    };
    start();
    EXPECT_EQ(Settings::GetInt("Coin"), 40);
    EXPECT_EQ(Files::Read(killed / mFile.filename()), "an egg");
    // Once written, the bytes are forgotten, and do not come back over a later save.
    Files::Write(killed / mFile.filename(), "a fairy");
    start();
    EXPECT_EQ(Files::Read(killed / mFile.filename()), "a fairy");
    fs::remove_all(mFile);
}

TEST_F(SavedTogetherTest, NoFileIsWrittenOutsideTheFolderOfTheSettings) {
    Settings::Close();
    const fs::path outside = fs::path(TempFolder()) / "outside.txt";
    SettingsDatabase database(mDatabase);
    const UnwrittenFiles planted = {{"../outside.txt", "x"},
                                    {outside.string(), "x"},
                                    {"a/../../outside.txt", "x"},
                                    {"", "x"},
                                    {".", "x"},
                                    {std::string("outside.txt\0", 12), "x"},
                                    {"Flower.txt/", "x"},
                                    {"settings.db", "x"},
                                    {"settings.db-wal", "x"}};
    database.Write({.keys = {}, .values = {}, .unwritten = planted, .written = {}});

    Settings::Open(mDatabase);
    SaveFiles::FinishUnwritten();
    EXPECT_FALSE(fs::exists(outside));
    EXPECT_THAT(TakeWarnings(), testing::SizeIs(planted.size()));
    Settings::Save();
    EXPECT_THAT(SettingsDatabase::Peek(mDatabase).files, testing::IsEmpty());
}

TEST_F(SavedTogetherTest, AFileThatCannotBeReadIsLeftWhereItIsAndNothingIsSavedOverIt) {
    // A link to a file whose first byte not even root can read: an I/O error, as from a failing card.
    fs::create_symlink("/proc/self/mem", mFile);
    EXPECT_EQ(SaveFiles::Read(mFile), std::nullopt);
    EXPECT_THAT(TakeWarnings(), testing::SizeIs(1));

    // She plays on, and what she does lasts while the game runs.
    {
        const SaveFiles::Together oneFrame;
        Settings::SetInt("Coin", 40);
        SaveFiles::Write(mFile, "an egg");
    }
    RunSeconds(6);
    EXPECT_EQ(SaveFiles::Read(mFile), "an egg");
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());

    // Nor does the next start write over it.
    SaveFiles::Close();
    Settings::Open(mDatabase);
    SaveFiles::FinishUnwritten();
    EXPECT_EQ(fs::read_symlink(mFile, mError), "/proc/self/mem");
    EXPECT_FALSE(fs::is_symlink(mFile.string() + ".damaged"));
    EXPECT_FALSE(SettingsDatabase::Peek(mDatabase).files.contains(mFile.filename().string()));
}

TEST_F(SavedTogetherTest, ADataFolderThatGoesAwayIsSavedAnewAndWholeAtTheNextSave) {
    const fs::path garden = App::DataFolder() / "Flower.txt";
    const std::vector<std::pair<const char*, std::function<void()>>> ways{
        {"moved", [this] { fs::rename(App::DataFolder(), fs::path(TempFolder()) / "moved"); }},
        {"deleted", [] { fs::remove_all(App::DataFolder()); }},
    };
    for (const auto& [way, takeAway] : ways) {
        Settings::SetInt("Dress", 3);
        SaveFiles::Write(garden, "a garden");
        BuyAnEggInTheNextFrame();
        takeAway();
        RunFrames(1);

        ASSERT_TRUE(fs::exists(mDatabase)) << way;
        EXPECT_EQ(AfterAKill(), kEgg) << way;
        EXPECT_EQ(SettingsDatabase::Peek(mDatabase).values.at("Dress"), SettingValue(3)) << way;
        EXPECT_EQ(Files::Read(garden), "a garden") << way;
        EXPECT_THAT(TakeWarnings(), testing::SizeIs(1)) << way;
    }
}

// Her folder moved back, or a backup restored, while she plays: the run holds her newest saves, and they go there as
// they would into a folder made anew. What the earlier folder holds beyond them is of a moment that has passed.
TEST_F(SavedTogetherTest, AFolderThatComesBackInItsPlaceTakesTheSavesOfTheRun) {
    const fs::path garden = App::DataFolder() / "Flower.txt";
    const fs::path backup = fs::path(TempFolder()) / "backup";
    const fs::path away = fs::path(TempFolder()) / "away";
    const std::vector<std::pair<const char*, std::function<void()>>> ways{
        // A scene that looks at its file notices the folder gone, before it is back.
        {"moved away and back",
         [&] {
             fs::rename(App::DataFolder(), away);
             SaveFiles::Read(garden);
             fs::rename(away, App::DataFolder());
         }},
        {"deleted and a copy restored",
         [&] {
             fs::remove_all(App::DataFolder());
             fs::rename(backup, App::DataFolder());
         }},
    };
    for (const auto& [way, takeAwayAndBack] : ways) {
        // A start of its own for each.
        SaveFiles::Close();
        Settings::Open(mDatabase);
        Settings::SetInt("Coin", 100);
        Settings::SetInt("Dress", 3);
        Settings::SetInt("Yesterday", 1);
        SaveFiles::Write(garden, "a garden");
        SaveFiles::Write(mFile, "no egg");
        fs::copy(App::DataFolder(), backup, fs::copy_options::recursive);
        // Caught in the moment between the settings and the file that they paid for.
        SettingsDatabase(backup / mDatabase.filename())
            .Write({.keys = {}, .values = {}, .unwritten = {{"Old.txt", "{}"}}, .written = {}});
        Settings::Delete("Yesterday");
        Settings::Save();
        takeAwayAndBack();
        Node::Create("Nest")->Add<EggBuyer>()->buy = [this] {
            Settings::SetInt("Coin", 40);
            Settings::Save();
            SaveFiles::Write(mFile, "an egg");
        };
        RunFrames(1);

        EXPECT_EQ(AfterAKill(), kEgg) << way;
        const SettingsDatabase::Contents found = SettingsDatabase::Peek(mDatabase);
        EXPECT_EQ(found.values, (SettingValues{{"Coin", 40}, {"Dress", 3}})) << way;
        EXPECT_THAT(found.files, testing::IsEmpty()) << way;
        EXPECT_EQ(Files::Read(garden), "a garden") << way;
        EXPECT_THAT(TakeWarnings(), testing::SizeIs(1)) << way;
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << way;
        fs::remove_all(backup);
    }
}

// A folder made anew gets back every save that the start found, and none of what only stands beside the saves.
TEST_F(SavedTogetherTest, AFolderMadeAnewGetsEverySaveThatTheStartFound) {
    const std::vector<std::string> saves{"EggNest.txt", "Diy/skirt.png"};
    const std::vector<std::string> noSaves{"Flower.txt.damaged", "Flower.txt.damaged-2", "Flower.txt.tmp", "huge.txt",
                                           "settings.db.damaged"};
    Settings::SetInt("Coin", 40);
    Settings::Close();
    for (const std::string& name : saves)
        Files::Write(App::DataFolder() / name, "{}");
    for (const std::string& name : noSaves)
        Files::Write(App::DataFolder() / name, "{}");
    Files::Write(App::DataFolder() / "huge.txt", std::string(SaveFiles::kLargestFile + 1, ' '));

    SaveFiles::KnowEverySaveBeside(mDatabase);
    Settings::Open(mDatabase);
    SaveFiles::FinishUnwritten();
    fs::remove_all(App::DataFolder());
    Settings::SetInt("Coin", 39);
    SaveFiles::Retry();

    std::set<std::string> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(App::DataFolder()))
        if (entry.is_regular_file() && !SettingsDatabase::IsPartOf(mDatabase, entry.path()))
            found.insert(entry.path().lexically_relative(App::DataFolder()));
    EXPECT_EQ(found, std::set<std::string>(saves.begin(), saves.end()));
    EXPECT_EQ(SettingsDatabase::Peek(mDatabase).values.at("Coin"), SettingValue(39));
}
