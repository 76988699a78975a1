/*
 * Puts the settings store through real files in a temporary folder: values are set through the
 * static Settings calls, the store is opened again, and what comes back is compared. The store is
 * shared by the whole program, so the fixture opens it before a test and closes it after. Restart
 * opens the same file again, while CrashAndRestart opens a copy of the folder, which unsaved
 * values cannot have reached. Trouble comes from FullDisk, which lasts as long as its scope, from
 * altered bytes, and from files moved or replaced while the store is closed.
 */
#include "engine/storage/Settings.h"

#include "FullDisk.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/storage/Files.h"
#include "engine/storage/SettingsDatabase.h"
#include "engine/storage/TemporaryFolder.h"
#include "support/ForeignDatabase.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Stores its progress at the last moment, and leaves the saving to the engine.
struct LateWriter : Behaviour {
    void OnAppFocus(bool) override { Settings::SetInt("AtFocus", 1); }
    void OnDestroyed() override { Settings::SetInt("AtEnd", 1); }
};

} // namespace

class SettingsTest : public testing::Test {
protected:
    void SetUp() override { Settings::Open(mFile); }
    void TearDown() override { Settings::Close(); }

    // Opens without closing first. Tests that set a value and restart without Save rely on this to
    // keep the pending changes.
    void Restart() { Settings::Open(mFile); }

    // Starts again from the files as they are on the disk now, without the save that closing makes.
    void CrashAndRestart() {
        // The copy has to be made before Open, which would first save what is pending. It takes
        // the files lying directly in the folder, so a log beside the database comes along. A
        // second call in the same test would throw, because the copied files are already there.
        fs::copy(mFile.parent_path(), mFolder.Path() / "after-crash");
        Settings::Open(mFolder.Path() / "after-crash" / mFile.filename());
    }

    TemporaryFolder mFolder;
    // Built from mFolder, so it must stay declared after it.
    const fs::path mFile = mFolder.Path() / "data/settings.db";
};

TEST_F(SettingsTest, ValuesKeepTheirKindOverARestart) {
    // Each value would show a careless conversion: the integer lies near the lower limit of 32
    // bits, 0.1f has no exact binary form and is compared exactly, and "0042" would lose its zeros
    // as a number.
    Settings::SetInt("Coin", -2'000'000'000);
    Settings::SetFloat("Volume", 0.1f);
    Settings::SetString("Time", "0042");
    Settings::SetString("It's 花", "");
    Restart();

    EXPECT_EQ(Settings::GetInt("Coin"), -2'000'000'000);
    EXPECT_EQ(Settings::GetFloat("Volume"), 0.1f);
    EXPECT_EQ(Settings::GetString("Time"), "0042");
    // An empty string that was stored counts as a value, so the fallback is not returned.
    EXPECT_EQ(Settings::GetString("It's 花", "fallback"), "");
    // Reading as another kind works one way: an integer reads as its decimal text, but text made
    // of digits does not read as an integer and gives the default.
    EXPECT_EQ(Settings::GetString("Coin"), "-2000000000");
    EXPECT_EQ(Settings::GetInt("Time", 7), 7);
    EXPECT_EQ(Settings::GetInt("coin", 7), 7);
}

TEST_F(SettingsTest, DeletingLasts) {
    // Zeros, so that HasKey is shown to ask for presence and not for a value other than zero.
    Settings::SetInt("a", 0);
    Settings::SetInt("b", 0);
    Settings::Save();
    // No Save follows, so the deletion itself must count as a change to be written.
    Settings::Delete("a");
    Restart();
    EXPECT_FALSE(Settings::HasKey("a"));
    EXPECT_TRUE(Settings::HasKey("b"));
}

TEST_F(SettingsTest, ACrashKeepsWhatWasSavedAndNothingElse) {
    Settings::SetInt("Coin", 100);
    Settings::Save();
    Settings::SetInt("Coin", 40);
    CrashAndRestart();
    EXPECT_EQ(Settings::GetInt("Coin"), 100);
}

TEST_F(SettingsTest, TheEngineSavesAfterTheFocusCalls) {
    Engine engine;
    Node::Create("Garden")->Add<LateWriter>();
    // The component writes its key during this call, so a save made before the components are told
    // would miss it.
    engine.SetFocus(false);
    CrashAndRestart();
    EXPECT_TRUE(Settings::HasKey("AtFocus"));
}

TEST_F(SettingsTest, TheEngineSavesAfterTheLastDestruction) {
    {
        // Leaving this scope destroys the engine and with it the node, whose OnDestroyed writes
        // the key. The copy taken afterwards shows that the engine saved, not the fixture's Close.
        const Engine engine;
        Node::Create("Garden")->Add<LateWriter>();
    }
    CrashAndRestart();
    EXPECT_TRUE(Settings::HasKey("AtEnd"));
}

TEST_F(SettingsTest, AFailedSaveIsMadeUpForByTheNext) {
    Settings::SetInt("Coin", 40);
    Settings::SetInt("Dress", 1);
    {
        const FullDisk fullDisk;
        // A failed save must leave both changes pending: the next Save gets no new value, yet has
        // to write the two of them.
        EXPECT_FALSE(Settings::Save());
    }
    EXPECT_TRUE(Settings::Save());
    CrashAndRestart();
    EXPECT_EQ(Settings::GetInt("Coin"), 40);
    EXPECT_EQ(Settings::GetInt("Dress"), 1);
}

TEST_F(SettingsTest, ADamagedDatabaseIsSetAsideAndAFreshOneBegun) {
    Settings::SetInt("Coin", 100);
    Settings::Close();
    const std::string sound = Files::Read(mFile).value();
    const std::size_t half = sound.size() / 2;

    // Three kinds of damage: no readable byte at all, a file cut in half, and an intact beginning
    // followed by a ruined rest, which a look at the start alone would not notice.
    for (const std::string& damaged :
         {std::string(sound.size(), 'x'), sound.substr(0, half), sound.substr(0, half) + std::string(half, '\xff')}) {
        Files::Write(mFile, damaged);
        Restart();
        EXPECT_FALSE(Settings::HasKey("Coin"));
        // Shows that the fresh database takes values and keeps them over another restart.
        Settings::SetInt("Coin", 5);
        Restart();
        EXPECT_EQ(Settings::GetInt("Coin"), 5);
        Settings::Close();

        const fs::path aside = mFile.string() + ".damaged";
        EXPECT_EQ(Files::Read(aside), damaged);
        // Without this, the next round could find the file of this one.
        fs::remove(aside);
    }
}

TEST_F(SettingsTest, ASaveThatWasOutOfReachAtTheStartIsNeitherSetAsideNorOverwritten) {
    Settings::SetInt("Coin", 100);
    Settings::Close();
    const fs::path away = mFolder.Path() / "away";
    // With a plain file where the folder should be, the database cannot be reached at Open, though
    // it is whole. The folder is put back before the save, so that writing would then be possible
    // and would replace 100 with 5.
    fs::rename(mFile.parent_path(), away);
    Files::Write(mFile.parent_path(), "a file in the folder's place");
    Restart();
    fs::remove(mFile.parent_path());
    fs::rename(away, mFile.parent_path());

    Settings::SetInt("Coin", 5);
    // The store never read the existing save, so it has to refuse rather than overwrite it.
    EXPECT_FALSE(Settings::Save());
    Restart();
    EXPECT_EQ(Settings::GetInt("Coin"), 100);
}

TEST_F(SettingsTest, AHeaderThatForbidsWritingIsDamage) {
    constexpr std::size_t kWriteVersionAt = 18;
    Settings::Close();
    std::string bytes = Files::Read(mFile).value();
    // Reading may still succeed with this byte changed, so the fault must be found at opening;
    // otherwise each later save would fail.
    bytes[kWriteVersionAt] = 6;
    Files::Write(mFile, bytes);
    Restart();
    Settings::SetInt("Coin", 5);
    EXPECT_TRUE(Settings::Save());
    EXPECT_EQ(Files::Read(mFile.string() + ".damaged"), bytes);
}

// Such a table would be misused: a save that adds a row, fails, or stores a number as text.
TEST_F(SettingsTest, ATableOfAnotherShapeIsDamage) {
    Settings::SetInt("Coin", 100);
    Settings::Close();
    const std::string sound = Files::Read(mFile).value();

    for (const ForeignDatabase::Shape& shape : ForeignDatabase::OtherShapes()) {
        Files::Write(mFile, sound);
        ForeignDatabase::Reshape(mFile, shape);
        // Read after the reshaping and before the restart, since these are the bytes that must
        // turn up in the file set aside.
        const std::string reshaped = Files::Read(mFile).value();
        Restart();
        EXPECT_FALSE(Settings::HasKey("Coin")) << shape.name;
        Settings::SetInt("Coin", 5);
        EXPECT_TRUE(Settings::Save()) << shape.name;
        Restart();
        EXPECT_EQ(Settings::GetInt("Coin"), 5) << shape.name;
        Settings::Close();

        const fs::path aside = mFile.string() + ".damaged";
        // Compared inside EXPECT_TRUE, so that a mismatch prints the name of the shape and not two
        // whole databases.
        EXPECT_TRUE(Files::Read(aside) == reshaped) << shape.name;
        fs::remove(aside);
    }
}

TEST_F(SettingsTest, OnAFullDiskTheSaveIsReadAndLaterWrittenUnasked) {
    // The latest save is still in the log.
    Settings::SetInt("Coin", 100);
    Settings::Save();
    // The characters ?, # and % have a meaning in a URI, so this name also fails if the path is
    // put into one unescaped.
    const fs::path crashed = mFolder.Path() / "crashed ?#%";
    fs::copy(mFile.parent_path(), crashed);
    Settings::Close();

    // The first file was closed in the ordinary way; the second was copied while the store was
    // open, so its value has to be found through the log, even with no room to write.
    for (const fs::path& file : {mFile, crashed / mFile.filename()}) {
        Engine engine;
        {
            const FullDisk fullDisk;
            Settings::Open(file);
            EXPECT_EQ(Settings::GetInt("Coin"), 100) << file;
            Settings::SetInt("Coin", 105);
            EXPECT_FALSE(Settings::Save());
        }
        // The disk has room again, and no one calls Save: the frame itself must write the pending
        // 105. Peek then looks into the file, not at the values in memory.
        engine.RunFrame(0);
        EXPECT_EQ(SettingsDatabase::Peek(file).values.at("Coin"), SettingValue(105)) << file;
    }
}

TEST_F(SettingsTest, ANewPlayersProgressIsSavedOnceTheDatabaseComesWithinReach) {
    Settings::Close();
    fs::remove_all(mFile.parent_path());
    {
        // Here no earlier save exists that could be lost, so unlike a database that was out of
        // reach, this one may be created by a later Save, folder included.
        const FullDisk fullDisk;
        Restart();
        Settings::SetInt("Coin", 5);
        EXPECT_FALSE(Settings::Save());
    }
    EXPECT_TRUE(Settings::Save());
    CrashAndRestart();
    EXPECT_EQ(Settings::GetInt("Coin"), 5);
}

TEST_F(SettingsTest, APipeInTheDatabasesPlaceIsNeitherWaitedForNorReplaced) {
    Settings::Close();
    fs::remove(mFile);
    // Opening a pipe for reading normally blocks until someone opens it for writing, so a plain
    // open would hang the start. The owner may read and write it, so a refusal does not come from
    // its permissions.
    ASSERT_EQ(mkfifo(mFile.c_str(), S_IRUSR | S_IWUSR), 0);
    Restart();
    Settings::SetInt("Coin", 5);
    EXPECT_FALSE(Settings::Save());
    EXPECT_TRUE(fs::is_fifo(mFile));
}
