/*
 * Checks how pieces go on and off the figure, what her slots then show, and how she is saved and
 * loaded. Worn lists the pieces she has on, while Shown reads the picture in a slot; the two
 * differ when a type is hidden. LoadFrom writes the save file before it loads her, and Variant
 * lets a test alter single fields of a piece without touching the tables.
 */
#include "character/CharacterUi.h"

#include "data/GlobalDefinition.h"
#include "engine/platform/App.h"
#include "engine/render/materials/Material.h"
#include "engine/render/pictures/Png.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "support/game/GameTest.h"

using testing::AllOf, testing::Contains, testing::Each, testing::Field, testing::IsSupersetOf, testing::Pair,
    testing::SizeIs, testing::UnorderedElementsAreArray;

namespace {

class CharacterUiTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Load();
    }

    // This makes another figure on a stage of its own. The former one stays, and mHer moves on to
    // the new one.
    void Load() { mHer = GlobalDefinition::LoadCharacter(Node::Create("Stage")); }
    void LoadFrom(std::string_view text) {
        Files::Write(App::DataFolder() / "CharacterData/character.txt", text);
        Load();
    }

    // A copy of a real piece, changed for the test.
    static CharacterUi::Piece Variant(std::string_view key, const std::function<void(DressUpTemplate&)>& change) {
        // The row is copied before it is changed, because the table's own row is shared with the
        // other tests.
        const auto piece = std::make_shared<DressUpTemplate>(*DressUpTemplate::Tem(key));
        piece->key = "variant";
        change(*piece);
        return CharacterUi::Piece(piece);
    }

    Ref<Node> Slot(std::string_view name) const { return mHer->GetNode().Find(name); }
    // The picture in a slot, or nothing while the slot is hidden.
    std::string Shown(std::string_view slot) const {
        const Ref<Image> image = Slot(slot)->Get<Image>();
        return image->IsEnabled() ? image->GetSprite()->name : "";
    }
    std::vector<std::string> Worn() const {
        std::vector<std::string> keys;
        for (const auto& [type, piece] : mHer->dressUpTemplateMap())
            keys.push_back(piece->key);
        return keys;
    }
    // The constant is a list of keys parted by commas. Their order does not count.
    static auto IsDefaultOutfit() {
        return UnorderedElementsAreArray(Split(GlobalDefinition::GetConstantValue("DefaultCharacter"), ","));
    }

    Ref<CharacterUi> mHer;
};

TEST_F(CharacterUiTest, EveryPieceGoesOnAndOffWithoutLeavingHerUndressedOrLeavingAnEffect) {
    for (const CharacterUi::Piece& piece : DressUpTemplate::Lis()) {
        // Painted pieces take their picture from a file in the data folder and have a test of
        // their own below.
        if (piece->IsDiy)
            continue;
        SCOPED_TRACE(piece->key);
        const std::string_view type = EnumName(piece->DressUpType);
        // A piece's own type must stand in its Mutex list beside the other types that it excludes.
        EXPECT_THAT(Split(piece->Mutex, ","), Contains(type));

        mHer->PutOn(type, piece, true, true);
        RunFrames();
        EXPECT_TRUE(mHer->IsDressUpItem(type, piece->key));
        for (const char* slot : {"Body", "Underwear", "Arm", "Head", "Face", "Bangs", "Dress"})
            EXPECT_NE(Shown(slot), "") << slot;

        // Taking the piece off must also bring back the defaults that it had pushed out, so every
        // round starts from the same outfit.
        EXPECT_FALSE(mHer->ChangeDressUp(piece->key, false));
        EXPECT_THAT(Worn(), IsDefaultOutfit());
    }
    // The effects get 2 seconds to go before their slots are counted.
    RunSeconds(2);
    for (const char* slot : {"Effect_Wear", "Effect_bgWear", "Effect_Wing", "Effect_Dress", "Effect_Hat"})
        EXPECT_EQ(Slot(slot)->ChildCount(), 0) << slot;
}

TEST_F(CharacterUiTest, ADressTakesOffWhatItExcludesAndChoosesThePose) {
    mHer->ChangeDressUp("jacket_leaf", true);
    mHer->ChangeDressUp("pants_bloomers", true);
    EXPECT_EQ(Shown("Arm"), "arm_wave");

    EXPECT_TRUE(mHer->ChangeDressUp("dress_wraprobe", true));
    // The robe excludes the jacket but not the bloomers, and its pose replaces the arm.
    EXPECT_EQ(Shown("Jacket"), "");
    EXPECT_EQ(Shown("Pants"), "pants_bloomers");
    EXPECT_EQ(Shown("Arm"), "arm_rest");
}

TEST_F(CharacterUiTest, ATopBringsShortsThatStayWhenThePantsComeOffAndLeaveWithIt) {
    // The shorts must survive the bloomers being taken off, and the next top must replace them:
    // shorts_sailor gives way to shorts_pirate.
    for (const std::string top : {"sailor", "pirate", "tunic"}) {
        mHer->ChangeDressUp("pants_bloomers", true);
        mHer->ChangeDressUp("dress_" + top, true);
        mHer->ChangeDressUp("pants_bloomers", false);
        EXPECT_EQ(Shown("Shorts"), "shorts_" + top);
    }
    // The tutu has no shorts of its own, so those of the tunic must go.
    mHer->ChangeDressUp("dress_tutu", true);
    EXPECT_EQ(Shown("Shorts"), "");
}

TEST_F(CharacterUiTest, APoseMovesThePiecesThatItAffects) {
    // Pos holds two places parted by a colon. The second, 3,4, applies while the pose does not
    // affect the bag; the first, 1,2, applies once the pose lists it.
    mHer->Wear("Bag", Variant("bag_fan", [](auto& bag) { bag.Pos = "1,2,0:3,4,0"; }));
    EXPECT_THAT(Slot("Bag")->LocalPosition(), IsNear(Vec2(3, 4)));

    const auto pose = std::make_shared<PostTemplate>(*PostTemplate::Tem("rest"));
    pose->AffectedByPost = "Hat,Bag";
    // The bag is not put on again, so the change of dress alone has to move it.
    mHer->Wear("Dress", Variant("dress_rose", [&](auto& dress) { dress.PostTemplate = Row<PostTemplate>(pose); }));
    EXPECT_THAT(Slot("Bag")->LocalPosition(), IsNear(Vec2(1, 2)));
}

TEST_F(CharacterUiTest, CharmsCountWhileAPieceIsWorn) {
    // Charms are read by their place in the list: the third, 5, is Gorgeous. There are ten kinds,
    // so a list may be shorter than that.
    mHer->Wear("Hat", Variant("hat_daisy", [](auto& hat) { hat.Charm = "2,0,5"; }));
    EXPECT_EQ(mHer->GetCharmInfoMap().at("Gorgeous").charmValue, 5);
    mHer->TakeOff("Hat");
    EXPECT_THAT(mHer->GetCharmInfoMap(), AllOf(SizeIs(10), Each(Pair(testing::_, Field(&CharmInfo::charmValue, 0)))));
}

TEST_F(CharacterUiTest, HidingATypeHidesItsPoseAndEffectButKeepsItWorn) {
    mHer->ChangeDressUp("dress_rose", true);
    mHer->SetDressUpTypeEnable({DressUpType::Dress, DressUpType::Hat}, false);
    // The joined names are empty only if both slots are hidden.
    EXPECT_EQ(Shown("Dress") + Shown("Arm"), "");
    EXPECT_FALSE(Slot("Effect_Dress")->IsActive());
    EXPECT_THAT(Worn(), Contains("dress_rose"));
}

TEST_F(CharacterUiTest, TheOldBackgroundShowsOnlyWhileTheNewOneFadesIn) {
    mHer->ChangeDressUp("bg_glade", true);
    // Three frames are early in the fade, when both pictures must show. A second later it is over.
    RunFrames(3);
    EXPECT_EQ(Shown("BgBehind"), "bg_boudoir");
    EXPECT_EQ(Shown("BgFront"), "bg_glade");
    RunSeconds(1);
    EXPECT_EQ(Shown("BgBehind"), "");
    EXPECT_EQ(Slot("BgFront")->Get<Image>()->Alpha(), 1);
}

TEST_F(CharacterUiTest, EachFigureHasASkinOfItsOwn) {
    // The first figure's arm is kept while a second figure gets another skin. With a material
    // shared between them, skin 2 would overwrite skin 0 on the first.
    const Ref<Image> firstArm = Slot("Arm")->Get<Image>();
    mHer->SetSkinColor(0);
    Load();
    mHer->SetSkinColor(2);
    EXPECT_EQ(firstArm->GetMaterial()->GetVector("_ChangeHSV"), GlobalDefinition::skinChangeHSVArray[0]);
    // The valid skins are 0 to 2, so 3 is the first that fails.
    EXPECT_THROW(mHer->SetSkinColor(3), Failure);
}

TEST_F(CharacterUiTest, SheComesBackAsSheWasSaved) {
    mHer->ChangeDressUp("hat_daisy", true);
    mHer->ChangeDressUp("dress_rose", true);
    mHer->SetSkinColor(2);
    const Json saved = GlobalDefinition::SaveCharacter(mHer);
    EXPECT_EQ(saved["SkinColor"], 2);
    EXPECT_THAT(saved["DressUpArray"], Contains(Json{{"DressUpKey", "hat_daisy"}}));

    Load();
    // Comparing the whole JSON catches a field that is saved but not read back.
    EXPECT_EQ(mHer->ToJson(), saved);
    EXPECT_EQ(Shown("Arm"), "arm_rest");
}

TEST_F(CharacterUiTest, ADamagedFileGivesTheDefaults) {
    // The skin tells how much of a file was used. Without a DressUpArray the file is given up and
    // the skin is the default 1; with one, even of the wrong type, the file's skin counts. One bad
    // entry costs the whole outfit: the fifth case loses hat_daisy and bag_fan as well.
    const struct {
        const char* text;
        int skin;
    } kCases[] = {
        {R"({"SkinColor": 2, "Dress)", 1},
        {"[1, 2]", 1},
        {R"({"SkinColor": 2})", 1},
        {R"({"SkinColor": 2, "DressUpArray": 7})", 2},
        {R"({"SkinColor": 0, "DressUpArray": [{"DressUpKey": "hat_daisy"}, 5, {"DressUpKey": "bag_fan"}]})", 0},
        {R"({"SkinColor": 0, "DressUpArray": [{"DressUpKey": "dress_of_old"}]})", 0},
    };
    for (const auto& [text, skin] : kCases) {
        LoadFrom(text);
        EXPECT_THAT(Worn(), IsDefaultOutfit()) << text;
        EXPECT_EQ(mHer->GetSkinColorIndex(), skin) << text;
        // Removing succeeds only if the file exists, so this checks that the damaged file was set
        // aside and clears the way for the next case.
        EXPECT_TRUE(std::filesystem::remove(App::DataFolder() / "CharacterData/character.txt.damaged")) << text;
    }
    EXPECT_THAT(TakeErrors(), IsSupersetOf({"Character Json is missing data", "Character Json has no dress_of_old"}));
}

TEST_F(CharacterUiTest, ABadSkinCostsHerNoClothes) {
    // 4294967296 is 2 to the power of 32 and would become 0 if it were cut to 32 bits. That is a
    // valid skin, so the expected 1 shows that the range is checked on the full value.
    for (const char* skin : {"3", "-1", "4294967296", "0.5", "\"2\""}) {
        LoadFrom(fmt::format(R"({{"SkinColor": {}, "DressUpArray": [{{"DressUpKey": "dress_rose"}}]}})", skin));
        EXPECT_EQ(mHer->GetSkinColorIndex(), 1) << skin;
        EXPECT_EQ(Shown("Dress"), "dress_rose") << skin;
    }
}

TEST_F(CharacterUiTest, APaintedDressGivesWayToTheDefaultWhenItsPictureIsLost) {
    const CharacterUi::Piece painted = Variant("dress_rose", [](auto& dress) {
        dress.IsDiy = true;
        dress.Sprite = "painting";
    });
    const auto file = App::DataFolder() / "Diy/painting.png";
    // The same piece is put on with its file missing, sound and then unreadable. The third result
    // shows that a picture loaded earlier is not used again in place of the file.
    const auto putOn = [&] {
        mHer->PutOn("Dress", painted, false, false);
        return Shown("Dress");
    };

    EXPECT_EQ(putOn(), "dress_tulip");
    Files::Write(file, Png::Encode(Bitmap({20, 30})));
    EXPECT_EQ(putOn(), "painting");
    // The slot takes its size from the picture.
    EXPECT_THAT(Slot("Dress")->Size(), IsNear(Vec2(20, 30)));
    Files::Write(file, "no picture");
    EXPECT_EQ(putOn(), "dress_tulip");
    EXPECT_THAT(Worn(), IsDefaultOutfit());
}

} // namespace
