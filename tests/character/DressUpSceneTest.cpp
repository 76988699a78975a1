/*
 * Plays the dress-up room by finger and compares the tiles, the panels and the scene with what she
 * wears. Enter loads the scene and lets it settle. The fixture's Tap waits half a second for the
 * effect, while mFinger.Tap goes on at once and serves where the timing matters. Unlocked items,
 * settings and the window's size carry over from one Enter to the next, so the order of visits
 * within a test counts.
 */
#include "character/dressup/DressUpScene.h"

#include "character/dressup/DressUpContainer.h"
#include "data/GlobalDefinition.h"
#include "data/tables/DiyTables.h"
#include "engine/core/Screen.h"
#include "engine/storage/Settings.h"
#include "framework/core/EventManager.h"
#include "framework/panels/UIPanelManager.h"
#include "support/game/GameTest.h"

using namespace GameFramework;
using testing::Each, testing::ElementsAre;
using enum DressUpScrollItemState;

namespace {

class DressUpSceneTest : public GameTest {
protected:
    void Enter() {
        EnterScene("DressUpScene");
        RunSeconds(1.5);
    }
    void Tap(Ref<Node> node) {
        mFinger.Tap(node);
        RunSeconds(0.5);
    }
    void Tap(std::string_view name) { Tap(Find(name)); }

    static Ref<Node> Panel() { return Find("DressUpContainer"); }
    static DressUpScrollItemState StateOf(std::string_view key) {
        return Panel()->Find(key)->Get<DressUpScrollItem>()->GetState();
    }
    static std::string Dress() {
        return Find("CharacterUi")->Get<CharacterUi>()->dressUpTemplateMap().at("Dress")->key;
    }
    static bool IsShopOpen() { return UIPanelManager::Instance().IsUiShow("ShopUIPanel"); }
};

TEST_F(DressUpSceneTest, TheTicksFollowWhatSheWearsAcrossTheLists) {
    // Unlocked beforehand, so that a tap on its tile puts it on at once.
    ItemManager::Unlock("dress_wraprobe");
    Enter();
    EXPECT_EQ(StateOf("dress_tulip"), Selected);
    // The list of jackets is opened through the container's handler, the way back to the dresses
    // by a tap.
    Panel()->Get<DressUpContainer>()->OnTypeScrollItemClick(
        *Find("TypeContent")->FindChild("Jacket")->Get<ScrollItemBase>());
    RunFrames();
    Tap("jacket_leaf");
    EXPECT_EQ(StateOf("jacket_leaf"), Selected);

    mFinger.Tap(Find("TypeContent")->FindChild("Dress"));
    Tap("dress_wraprobe");
    EXPECT_EQ(Dress(), "dress_wraprobe");
    // The jacket's tile can still be asked for while the dresses are listed. Its tick must go
    // although she tapped only the robe, which excludes the jacket.
    EXPECT_EQ(StateOf("dress_tulip"), Normal);
    EXPECT_EQ(StateOf("jacket_leaf"), Normal);

    // A tap on the piece she wears takes it off, and the default dress comes back.
    Tap("dress_wraprobe");
    EXPECT_EQ(Dress(), "dress_tulip");
    EXPECT_EQ(StateOf("dress_wraprobe"), Normal);
}

TEST_F(DressUpSceneTest, ATileTakesATapInItsCorner) {
    Enter();
    const Ref<Node> tile = Find("dress_sundress");
    const Vec2 toNextRow = Finger::Place(Find("dress_tutu")).point - Finger::Place(tile).point;
    // The same offset is used for x and y, and it is negative as the next row lies lower. With
    // rows 100 apart the tap lands 45 to the left of the middle and 45 below it, just short of the
    // halfway line at 50.
    mFinger.Tap(Finger::Place(tile).point + Vec2(0.45f * toNextRow.y));
    EXPECT_EQ(Dress(), "dress_sundress");
}

TEST_F(DressUpSceneTest, AQuickDoubleTapPutsAPieceOnOnce) {
    Enter();
    // The taps follow each other without the pause of the fixture's Tap. If each of them switched
    // the dress, the second would take it off again.
    mFinger.Tap(Find("dress_sundress"));
    mFinger.Tap(Find("dress_sundress"));
    RunSeconds(0.5);
    EXPECT_EQ(Dress(), "dress_sundress");
    EXPECT_EQ(StateOf("dress_sundress"), Selected);
}

// The advert is still running when she buys another piece: the watched one becomes hers, what she chose since stays on.
TEST_F(DressUpSceneTest, AnAdvertThatAnswersAfterAnotherUnlockLeavesWhatSheChoseSinceOn) {
    const auto hat = [] { return Find("CharacterUi")->Get<CharacterUi>()->dressUpTemplateMap().at("Hat")->key; };
    GlobalDefinition::SetCoin(1000);
    Enter();
    // The advert now stays open until FinishAdvert is called, so the tiara is still pending when
    // the spray is bought.
    mApp->adverts = TestApplication::Adverts::Late;
    Tap(Find("TypeContent")->FindChild("Hat"));
    Tap("hat_tiara");
    Tap("hat_spray");
    RunSeconds(2);
    ASSERT_EQ(hat(), "hat_spray");

    mApp->FinishAdvert();
    RunSeconds(0.5);
    EXPECT_EQ(StateOf("hat_tiara"), Normal);
    EXPECT_EQ(StateOf("hat_spray"), Selected);
    EXPECT_EQ(hat(), "hat_spray");
    const std::vector<AnalyticsEvent> unlocks = mApp->EventsNamed("gt_unlock_item");
    ASSERT_EQ(unlocks.size(), 2u);
    // The spray was unlocked while the advert was running, so it comes first and the tiara second.
    EXPECT_EQ(unlocks[1]["item_id"], "hat_tiara");
    EXPECT_EQ(unlocks[1]["unlock_type"], "ads");
}

TEST_F(DressUpSceneTest, ScrollingKeepsTheTilesAndPutsNothingOn) {
    Enter();
    const Ref<Node> tile = Find("dress_tutu");
    // The nodes themselves are compared after the drag, so tiles that were built anew would be
    // noticed even if they looked the same.
    const std::vector<Ref<Node>> tiles = tile->Parent()->ChildRefs();
    const Vec2 iconPlace = tile->Find("Icon")->LocalPosition();

    mFinger.Drag(tile, Find("TypeScrollView"));
    RunSeconds(2);
    EXPECT_GT(tile->Parent()->AnchoredPosition().y, 100);
    EXPECT_EQ(tile->Parent()->ChildRefs(), tiles);
    EXPECT_THAT(tile->Find("Icon")->LocalPosition(), IsNear(iconPlace));
    // The drag starts on this tile. It must not count as a tap that buys the dress, so the tile
    // keeps its price.
    EXPECT_EQ(StateOf("dress_tutu"), Coin);
}

TEST_F(DressUpSceneTest, AnUnlockElsewhereOpensTheTileAndLeavesTheTicks) {
    Enter();
    ItemManager::Unlock("dress_rose");
    ItemManager::Unlock("hat_tiara");
    // Unlocking alone does not repaint a tile; the event does. With a piece it refreshes that tile
    // and leaves the tiara as it was, and without one it refreshes the tiara too.
    EventManager::Instance().OnEvent("UnlockDressContainerItem", {DressUpTemplate::Tem("dress_rose")});
    EXPECT_EQ(StateOf("dress_rose"), Normal);
    EXPECT_EQ(StateOf("hat_tiara"), Ads);

    EventManager::Instance().OnEvent("UnlockDressContainerItem");
    EXPECT_EQ(StateOf("hat_tiara"), Normal);
    EXPECT_EQ(StateOf("dress_tulip"), Selected);
}

TEST_F(DressUpSceneTest, ADressFromTheStudioIsPutOnAndTicked) {
    // The fields are parted by %^%, and the last one names the dress that she is to put on.
    RowReader painting = ConfigManager::SplitIntoRows("painting%^%%^%1%^%1%^%1%^%dress_spotted").front();
    GlobalDefinition::needWearDiyTemplate = DiyTemplate::ReadRow(painting);
    Enter();
    EXPECT_EQ(Dress(), "dress_spotted");
    EXPECT_EQ(StateOf("dress_spotted"), Selected);
    // The request is cleared once it is met, so a later visit does not repeat it.
    EXPECT_FALSE(GlobalDefinition::needWearDiyTemplate);
}

TEST_F(DressUpSceneTest, QuittingSavesAndReturnDoesSoAtOnce) {
    Enter();
    Tap("dress_sundress");
    // She has not pressed Return, so the dress survives only if quitting saves it.
    Restart();
    Enter();
    EXPECT_EQ(Dress(), "dress_sundress");

    // This is the second visit, on which the shop is offered. Its panel has to go before the tiles
    // can be tapped, and a frame passes to let it.
    UIPanelManager::Instance().DestroyUI("ShopUIPanel", true);
    RunFrames();
    Tap("dress_spotted");
    Tap("Return");
    // There is no restart this time, so Return itself must have saved.
    Enter();
    EXPECT_EQ(Dress(), "dress_spotted");
}

TEST_F(DressUpSceneTest, TheFirstReturnAsksForARatingAndGoesHomeWhateverTheAnswer) {
    Settings::SetString("app_tag", "en_gp");
    Enter();
    Tap("Return");
    RunSeconds(5);
    ASSERT_TRUE(Find("ConfirmTipDialog"));
    // Closing the dialog without a rating must still lead home, where build_robe is found.
    mFinger.Tap(Find("ConfirmTipDialog")->Find("Close"));
    RunSeconds(5);
    EXPECT_TRUE(Find("build_robe"));

    // The counter is set back as if she had not been here, yet the rating is not asked for again:
    // she gets home without an answer, and there is still one event.
    Settings::SetInt("DressUpEnterCount", 0);
    Enter();
    Tap("Return");
    RunSeconds(8);
    EXPECT_TRUE(Find("build_robe"));
    EXPECT_EQ(mApp->EventsNamed("gt_rate_trigger").size(), 1u);
}

TEST_F(DressUpSceneTest, TheShopIsOfferedOnEverySecondVisitUntilItsOutfitsAreWon) {
    const auto offersInFourVisits = [this] {
        std::vector<bool> offers;
        for (int visit = 0; visit < 4; ++visit) {
            Enter();
            offers.push_back(IsShopOpen());
        }
        return offers;
    };
    // The count of visits runs on between the two calls, so the second call would offer the shop
    // twice more if the outfits were not won.
    EXPECT_THAT(offersInFourVisits(), ElementsAre(false, true, false, true));
    ItemManager::Unlock("shop004");
    ItemManager::Unlock("shop005");
    EXPECT_THAT(offersInFourVisits(), Each(false));
}

TEST_F(DressUpSceneTest, TheArrowLowersThePanelAndATapOnNothingRaisesIt) {
    Enter();
    EXPECT_FLOAT_EQ(Panel()->AnchoredPosition().y, 588);
    Tap("Arrow");
    EXPECT_FLOAT_EQ(Panel()->AnchoredPosition().y, 230);
    EXPECT_THAT(Find("ImportantNode")->Scale(), IsNear(Vec2(1.2f)));
    Tap("CharacterUIRoot");
    EXPECT_FLOAT_EQ(Panel()->AnchoredPosition().y, 588);

    // There are two pages: the left button is missing on the first, and one step to the right
    // makes the right button go.
    EXPECT_FALSE(Find("LeftBtn"));
    Tap("RightBtn");
    EXPECT_TRUE(Find("LeftBtn"));
    EXPECT_FALSE(Find("RightBtn"));
}

TEST_F(DressUpSceneTest, OnlyAWatchedAdvertRevealsTheGrownFairyAndMovesOnToTheNext) {
    // The portrait is looked up at each call, as the panel is closed and opened again in between.
    const auto portrait = [] { return Find("IconGray")->Get<Image>(); };
    // The room and the panel both have a button named GrowUp, so this one is sought within the
    // panel.
    const auto watch = [this] { mFinger.Tap(Find("FairyGrowupUIPanel")->Find("GrowUp")); };
    Enter();
    Tap("GrowUp");
    const std::string first = portrait()->GetSprite()->name;

    mApp->adverts = TestApplication::Adverts::Interrupted;
    watch();
    RunSeconds(1);
    // The material marks a fairy who is not yet revealed, and an interrupted advert must leave it
    // on.
    EXPECT_TRUE(portrait()->GetMaterial());
    mApp->adverts = TestApplication::Adverts::Rewarding;
    watch();
    RunSeconds(1);
    EXPECT_FALSE(portrait()->GetMaterial());

    Tap("Close");
    Tap("GrowUp");
    EXPECT_TRUE(portrait()->GetMaterial());
    EXPECT_NE(portrait()->GetSprite()->name, first);
}

// She grows up in the skin that the child tapped on the mirror; the skin that changes nothing, chosen after another,
// shows the picture as drawn. Which fairy she is depends on how many the run has revealed, as other tests may have.
TEST_F(DressUpSceneTest, TheGrownFairyHasTheSkinThatTheChildChose) {
    std::vector<std::string> pictures;
    Enter();
    for (const char* button : {"SkinBlack", "SkinYellow", "SkinWhite"}) {
        Tap(button);
        Tap("GrowUp");
        pictures.push_back(Find("IconGray")->Get<Image>()->GetSprite()->name);
        // No advert is watched before closing, so the same fairy comes up in all three rounds and
        // the names can be compared.
        Tap("Close");
    }
    // SkinYellow is the second button and adds no suffix, so its picture gives the name on which
    // the other two are built.
    const std::string& asDrawn = pictures.at(1);
    EXPECT_THAT(asDrawn, testing::MatchesRegex("grow_[0-3]"));
    EXPECT_THAT(pictures, testing::ElementsAre(asDrawn + "_skin0", asDrawn, asDrawn + "_skin2"));
}

TEST_F(DressUpSceneTest, EnteringLoadsNoBackgroundButHers) {
    Enter();
    for (const Row<DressUpTemplate>& piece : DressUpTemplate::Lis()) {
        if (piece->DressUpType != DressUpType::Bg)
            continue;
        // A weak pointer does not keep the sprite alive, and the strong one that Load returns is
        // gone at the end of the statement. After ReleaseUnused a sprite is left only if something
        // else, here the scene, holds it.
        const std::weak_ptr sprite = Resources::Load<Sprite>("UI/Sprites/Bg/" + piece->Sprite);
        Resources::ReleaseUnused();
        EXPECT_EQ(!sprite.expired(), piece->key == "bg_boudoir") << piece->key;
    }
}

// Her room is laid out at 9:16 and must hold together on every window from 3:4 to 9:21: she stands as close above the
// raised panel as at 9:16, with no wide stretch of empty podium before her, the panel reaches the bottom, and the skin
// buttons lie on the glass of the mirror that is drawn in her background.
TEST_F(DressUpSceneTest, HerRoomHoldsTogetherOnEveryShapeOfWindow) {
    // Where the glass of the mirror is in bg_boudoir, from the middle of the picture, with y up.
    constexpr Vec2 kGlassCentre{-300, 60};
    constexpr Vec2 kGlassRadii{86, 184};
    // How much more floor than at 9:16 may lie between her soles and the panel's top edge. At 3:4 the room stands a
    // little lower, for its background to cover the wider window.
    constexpr float kMostMoreFloor = 30;

    // The distance is divided by the background's scale, so that windows of different sizes
    // compare in the room's own units: 200 at a scale of 2 count as 100.
    const auto floorBeforeHer = [] {
        const float units = Find("BgRoot")->WorldScale().y;
        return (Find("Stance")->WorldPosition().y - Panel()->WorldPosition().y) / units;
    };
    // The size is set before entering, so the scene is laid out for it from the start.
    Screen::SetWindowSize({720, 1280});
    Enter();
    const float floorAt916 = floorBeforeHer();

    for (const IVec2 window : {IVec2{720, 1560}, IVec2{720, 1680}, IVec2{960, 1280}}) {
        SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
        Screen::SetWindowSize(window);
        Enter();
        const Ref<Node> background = Find("BgRoot");
        EXPECT_LE(floorBeforeHer(), floorAt916 + kMostMoreFloor);
        // The lower corner of each rectangle is taken to the world before comparing, as the panel
        // and its parent each have coordinates of their own.
        const auto bottomOf = [](const Node& node) { return node.ToWorld(node.LocalRect().min).y; };
        EXPECT_NEAR(bottomOf(*Panel()), bottomOf(*Panel()->Parent()), 1.0f);

        for (const char* name : {"SkinBlack", "SkinYellow", "SkinWhite"}) {
            // The offset is taken in the background's coordinates, so it moves and scales with the
            // picture. Dividing by the radii turns the oval glass into a circle of radius 1: an
            // offset of 43 and 92 becomes 0.5 and 0.5, with a length of about 0.71, which is on
            // the glass.
            const Vec2 offGlass = (background->ToLocal(Find(name)->WorldPosition()) - kGlassCentre) / kGlassRadii;
            EXPECT_LE(glm::length(offGlass), 1.0f) << name;
        }
    }
}

} // namespace
