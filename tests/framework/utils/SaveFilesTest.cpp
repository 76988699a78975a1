/*
 * Checks that records and pictures survive the way through a file, also when a save falls inside a
 * frame, the disk is full or the file is damaged. Journey is the sample record and Saver starts a
 * save from within a running frame. LevelOnDisk reads the file itself, so a test can tell what the
 * game reads back from what has reached the disk.
 */
#include "engine/render/pictures/Texture.h"
#include "engine/storage/Files.h"
#include "engine/storage/FullDisk.h"
#include "engine/storage/Json.h"
#include "framework/FrameworkTest.h"
#include "framework/utils/GameUtils.h"

using namespace GameFramework;
using testing::SizeIs;

namespace {

struct Journey {
    int Level = 1;
    std::vector<int> Steps;
};

void to_json(Json& json, const Journey& journey) {
    json = {{"Level", journey.Level}, {"Steps", journey.Steps}};
}

void from_json(const Json& json, Journey& journey) {
    json.at("Level").get_to(journey.Level);
    json.at("Steps").get_to(journey.Steps);
}

// Saves in its next frame's Tick, as a button would.
struct Saver : Behaviour {
    // The function is taken out of the field before it is called, so it runs once however many
    // frames follow.
    void Tick() override {
        if (save)
            std::exchange(save, nullptr)();
    }

    std::function<void()> save;
};

class SaveFilesTest : public FrameworkTest {
protected:
    // The file must exist and hold valid JSON, as value() throws otherwise.
    int LevelOnDisk() const { return ParseJson(Files::Read(mFile).value()).value().at("Level"); }

    // The next member is built from this one, and members are initialised in the order of their
    // declaration.
    const std::string mFolder = TempFolder() + "/saves/deep";
    const std::string mFile = mFolder + "/save.txt";
};

TEST_F(SaveFilesTest, ARecordIsWrittenWholeAndReadLeniently) {
    EXPECT_FALSE(GameUtils::LoadJson<Journey>(mFile));
    EXPECT_TRUE(GameUtils::SaveJson(Journey{3, {4}}, mFolder, "/save.txt"));
    // The layout of the text is fixed to the byte, with its leading line break and the blanks
    // before the colons.
    EXPECT_EQ(Files::Read(mFile), "\n{\n    \"Level\" : 3,\n    \"Steps\" : [\n        4\n    ]\n}");

    // The slash may end the folder or begin the name. The missing Level falls back to its default
    // of 1, and the unknown key is ignored.
    GameUtils::SaveJson({{"Steps", {5, 6}}, {"Extra", true}}, mFolder + "/", "save.txt");
    const Journey journey = GameUtils::LoadJson<Journey>(mFile).value();
    EXPECT_EQ(journey.Level, 1);
    EXPECT_EQ(journey.Steps, (std::vector{5, 6}));

    GameUtils::DeleteDirectory(TempFolder() + "/saves");
    // The file went with its folder, so this delete finds nothing and must not fail.
    GameUtils::DeleteFile(mFile);
    EXPECT_FALSE(GameUtils::LoadJson(mFile));
}

TEST_F(SaveFilesTest, ASaveSaysWhetherTheFileWillHoldIt) {
    GameUtils::SaveJson(Journey{3}, mFolder, "/save.txt");
    // A frame writes its saves at its end.
    std::optional<bool> isTakenInAFrame;
    Node::Create("Saver")->Add<Saver>()->save = [&] {
        isTakenInAFrame = GameUtils::SaveJson(Journey{4}, mFolder, "/save.txt");
        // The save has been accepted, but until the frame ends the disk holds the old level.
        EXPECT_EQ(LevelOnDisk(), 3);
    };
    RunFrames(1);
    EXPECT_EQ(isTakenInAFrame, true);
    EXPECT_EQ(LevelOnDisk(), 4);

    {
        const FullDisk fullDisk;
        EXPECT_TRUE(GameUtils::SaveJson(Journey{5}, mFolder, "/save.txt")) << "It is written once the disk takes it";
    }
    EXPECT_EQ(LevelOnDisk(), 4);
    // Disk and game differ here: the file still says 4 while loading gives the pending 5.
    EXPECT_EQ(GameUtils::LoadJson<Journey>(mFile)->Level, 5) << "The game goes on from what it could not write yet";
    RunSeconds(6);
    EXPECT_EQ(LevelOnDisk(), 5);

    // JSON has no form for NaN, so the save is refused and the earlier record stays readable.
    EXPECT_FALSE(GameUtils::SaveJson({{"Level", std::nan("")}}, mFolder, "/save.txt"));
    EXPECT_EQ(GameUtils::LoadJson<Journey>(mFile)->Level, 5);
    EXPECT_THAT(TakeErrors(), SizeIs(2));
}

TEST_F(SaveFilesTest, ADamagedFileIsSetAsideAndCountsAsMissing) {
    // In turn: an empty file, one cut short, a list in place of an object, and a level of the
    // wrong type.
    for (const char* bytes : {"", "{\"Level\" : 3,", "[1]", "{\"Level\" : \"three\"}"}) {
        Files::Write(mFile, bytes);
        EXPECT_FALSE(GameUtils::LoadJson<Journey>(mFile)) << bytes;
        EXPECT_FALSE(Files::Read(mFile));
        EXPECT_EQ(Files::Read(mFile + ".damaged"), bytes);
        GameUtils::DeleteFile(mFile + ".damaged");
    }
    Files::Write(mFile, "\x89PNG");
    EXPECT_FALSE(GameUtils::LoadTexture(mFile));
    // Four damaged records and one damaged picture give five warnings.
    EXPECT_THAT(TakeWarnings(), SizeIs(5));
}

TEST_F(SaveFilesTest, APictureComesBackAsItWas) {
    EXPECT_FALSE(GameUtils::SaveTexture(nullptr, mFolder, "/dress.png"));
    // A null texture is refused before any folder is created.
    EXPECT_FALSE(std::filesystem::exists(mFolder));

    Bitmap picture({3, 2});
    // One half-transparent pixel in a corner of an oblong picture shows up flipped axes as well as
    // lost alpha.
    picture.At(2, 0) = {200, 100, 50, 128};
    Texture texture(picture);
    EXPECT_TRUE(GameUtils::SaveTexture(&texture, mFolder, "/dress.png"));
    EXPECT_EQ(GameUtils::LoadTexture(mFolder + "/dress.png")->Pixels(), picture);
}

} // namespace
