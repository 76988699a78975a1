/*
 * Drives the garden's decoration picker, and in one case its seed picker, with simulated taps and
 * checks sprite names, tile states and stored settings. The fixture's Tap() waits for a node, taps
 * it and lets 0.6 seconds pass, so a check right after it can catch a purchase in progress, while
 * a further second sees it done. What was stored is read back by its settings key or by entering
 * FlowerScene again.
 */
#include "garden/GardenTest.h"

#include "framework/panels/UIPanel.h"
#include "garden/panels/FlowerScrollItem.h"

using namespace GameFramework;

namespace {

class DecorationsTest : public GardenTest {
protected:
    static std::string PictureOf(std::string_view node) { return Find(node)->Get<Image>()->GetSprite()->name; }
    static FlowerScrollItemState StateOf(std::string_view tile) {
        return Find(tile)->Get<FlowerScrollItem>()->GetState();
    }
};

TEST_F(DecorationsTest, AChoiceIsPaidShownAndStoredByReturn) {
    Visit();
    Tap("Decoration");
    EXPECT_EQ(StateOf("garden_bg_window"), FlowerScrollItemState::Selected);
    Tap("garden_bg_meadow");
    EXPECT_EQ(PictureOf("Bg"), "garden_bg_window") << "The coins are still flying";
    RunSeconds(1);
    EXPECT_EQ(PictureOf("Bg"), "garden_bg_meadow");
    EXPECT_EQ(PictureOf("NpcBg"), "garden_rug_meadow");
    EXPECT_EQ(StateOf("garden_bg_window"), FlowerScrollItemState::Normal);

    // Entering the scene anew without Return drops the choice, so the window is back. The purchase
    // stays: the second tap on the meadow is free, and the sum at the end is one price, not two.
    EnterScene("FlowerScene");
    EXPECT_EQ(PictureOf("Bg"), "garden_bg_window");
    Tap("Decoration");
    Tap("garden_bg_meadow");
    Tap("Return");
    RunSeconds(3);
    EnterScene("FlowerScene");
    EXPECT_EQ(PictureOf("Bg"), "garden_bg_meadow");
    EXPECT_EQ(Earned(), -ItemTemplate::Tem("garden_bg_meadow")->Coin);
}

TEST_F(DecorationsTest, QuittingKeepsAChoice) {
    Visit();
    Tap("Decoration");
    Tap("garden_bg_meadow");
    RunSeconds(1);
    // Return is not tapped here, so the choice must be written while the game shuts down.
    Restart();
    EXPECT_EQ(Settings::GetString("FlowerDecoration_FlowerBg"), "garden_bg_meadow");
}

TEST_F(DecorationsTest, AnUnknownStoredChoiceIsLeftAlone) {
    // No decoration has this key. The stand falls back to the wooden one, and leaving must not
    // overwrite the setting with that fallback.
    Settings::SetString("FlowerDecoration_FlowerStand", "lost");
    Visit();
    EXPECT_EQ(PictureOf("Stand"), "garden_stand_wood");
    Tap("Return");
    EXPECT_EQ(Settings::GetString("FlowerDecoration_FlowerStand"), "lost");
}

// The garden's pickers show a tile's state as soon as it is tapped, which must not open it to a second tap at once.
TEST_F(DecorationsTest, AQuickDoubleTapOnAPickerTileIsOneClick) {
    const std::pair<const char*, const char*> cases[] = {{"Decoration", "garden_bg_window"}, {"PotEvent", "seed004"}};
    Visit();
    mApp->adverts = TestApplication::Adverts::Late;
    for (const auto& [opener, tileName] : cases) {
        // Each pot has its own PotEvent node, so the search starts below pot 0. The std::string
        // makes this a comparison of texts, not of pointers.
        Tap(opener == std::string("PotEvent") ? Pot(0).GetNode().Find(opener) : Await(opener));
        int clicks = 0;
        Find(tileName)->Get<ScrollItemBase>()->OnClick += [&clicks](ScrollItemBase&) { ++clicks; };
        // The finger is used directly because the fixture's Tap() would put more than half a
        // second between the two.
        mFinger.Tap(Find(tileName));
        mFinger.Tap(Find(tileName));
        RunSeconds(1);
        EXPECT_EQ(clicks, 1) << tileName;
        Tap(Find(tileName)->GetAbove<UIPanel>()->GetNode().Find("Close"));
    }
}

TEST_F(DecorationsTest, PotsTakeNoTapsWhileThePickerIsOpen) {
    Visit();
    const Ref<Node> tapArea = Pot(0).GetNode().Find("PotEvent");
    Tap("Decoration");
    Tap(tapArea);
    EXPECT_FALSE(Find("FlowerSeedUIPanel"));
    Tap(Find("FlowerDecorationUIPanel")->Find("Close"));
    // The same node answers once the picker is closed, which shows that the picker was what held
    // back the first tap.
    Tap(tapArea);
    EXPECT_TRUE(Find("FlowerSeedUIPanel"));
}

} // namespace
