/*
 * Follows what opening an egg leads to: the reward for a new level, the flight into the fairy
 * book, the offer of a special egg and the book itself. Taps that settle let a panel finish
 * opening or closing, while bare finger taps leave it moving so that the next step meets it
 * halfway. Coins, unlocked items, logged events and the saved board show what the player was
 * really given.
 */
#include "eggnest/EggNestTest.h"

#include "character/CharacterUi.h"
#include "data/items/ItemManager.h"
#include "framework/utils/UiAtlas.h"

using EggNestPanelsTest = EggNestTest;

TEST_F(EggNestPanelsTest, ANewLevelPaysOnceEvenWhenTheGameIsLeftOverItsPanel) {
    Visit("g3 g3", 2);
    const int coins = GlobalDefinition::Coin();
    Tap(Egg(0));
    EXPECT_EQ(Find("RewardFrame")->ChildCount(), 2);
    // The coins are credited while the panel is still up, so leaving the game here loses nothing.
    // After the restart neither egg may pay for level 3 again.
    EXPECT_EQ(GlobalDefinition::Coin(), coins + 40);
    EXPECT_FALSE(ItemManager::IsLocked("hair_twists"));

    Restart();
    EnterScene("EggNestScene");
    Tap(Egg(0));
    Tap(Egg(1));
    EXPECT_EQ(ShownBoard(), "3 3");
    EXPECT_EQ(GlobalDefinition::Coin(), coins + 40);
}

TEST_F(EggNestPanelsTest, EveryNewFairyButTheFirstFliesIntoTheBookAndOnlyOneAsksForARating) {
    Visit("n1 g2 g3", 0);
    mFinger.Tap(Egg(0));
    EXPECT_FALSE(Find("UnlockMaxLevelFairyFly"));

    for (const int tag : {1, 2}) {
        Tap(Egg(tag));
        mFinger.Tap(Find("RewardFrame"));
        EXPECT_TRUE(Find("UnlockMaxLevelFairyFly"));
        EXPECT_FALSE(Find("Alert"));
        // The alert on the book comes when the flight ends, not when it starts. Opening the book
        // must clear it, or the next round would find it too early.
        RunFrames(70);
        // The question for a rating comes in one of the two rounds at most, and would cover the
        // book button if left open.
        if (const Ref<Node> question = Find("ConfirmTipDialog"))
            Tap(question->Find("Close"));
        EXPECT_TRUE(Find("Alert"));
        Tap(Find("MyFairy"));
        Tap(Find("EggFairyBookUIPanel")->Find("Return"));
    }
    EXPECT_EQ(SavedBoard(), "1 2 3");
    EXPECT_EQ(mApp->EventsNamed("gt_rate_trigger").size(), 1u);
}

// The unlocked level is 12 throughout, so the differences in the gifts come from the other nests.
// Closing the panel leaves the egg to be opened later.
TEST_F(EggNestPanelsTest, ASpecialEggGivesWhatWasChosen) {
    const struct {
        const char* before;
        const char* button;
        const char* after;
    } cases[] = {
        {"s1 5 2", "GetBtn", "2 5 2"},
        {"s1 5 2", "GetFreeBtn", "3 5 2"},
        {"s1 5 2", "Close", "s1 5 2"},
        {"s1 9 4 4 7", "GetBtn", "4 9 4 4 7"},
        {"s1 9 4 4 7", "GetFreeBtn", "7 9 4 4 7"},
        {"s1 12", "GetFreeBtn", "12 12"},
        {"s1 s1", "GetBtn", "1 s1"},
    };
    for (const auto& [before, button, after] : cases) {
        Visit(before, 12);
        Tap(Egg(0));
        Tap(Find("GetFreeFairyUIPanel")->Find(button));
        EXPECT_EQ(SavedBoard(), after) << before << " by " << button;
    }
}

TEST_F(EggNestPanelsTest, OnlyAWatchedAdvertGivesTheBetterFairyButItDoesSoAfterThePanelHasGone) {
    Visit("s1 4", 4);
    mApp->adverts = TestApplication::Adverts::Late;
    Tap(Egg(0));
    Tap(Find("GetFreeBtn"));
    // An advert broken off gives nothing and leaves the panel open, so the same button can be
    // tapped again.
    mApp->FinishAdvert(false);
    Settle();
    EXPECT_TRUE(mApp->EventsNamed("gt_egg_gift").empty());

    Tap(Find("GetFreeBtn"));
    Tap(Find("Close"));
    EXPECT_EQ(ShownBoard(), "s1 4");
    // The panel was closed with the advert still running; the reward must still reach the egg it
    // was asked for.
    mApp->FinishAdvert();
    Settle();
    EXPECT_EQ(SavedBoard(), "3 4");
    EXPECT_EQ(mApp->EventsNamed("gt_egg_gift").at(0)["type"], "1");
}

TEST_F(EggNestPanelsTest, TheBookShowsReachedFairiesInTheirSkinAndTheOthersInGrey) {
    // The board is empty, so the book has to go by the highest unlocked level and not by the
    // fairies in the nests.
    Visit("", 4);
    Tap(Find("MyFairy"));
    for (int level = 1; level <= 9; ++level) {
        SCOPED_TRACE(level);
        const Ref<Node> place = Find(fmt::format("level_{}", level));
        const auto skin = place->Find("Head")->Get<Image>()->GetMaterial();
        EXPECT_TRUE(skin);
        EXPECT_EQ(skin == GameFramework::UiAtlas::UiMaterial::LockGray(), level > 4);
        EXPECT_EQ(place->FindChild("ParticleRoot")->IsActive(), level <= 4);
        EXPECT_EQ(place->GetBelow<CharacterUi>()->GetSkinColorIndex(),
                  EggNestScene::GetEggNestTemplateByLevel(level)->SkinColorIndex);
    }
}

TEST_F(EggNestPanelsTest, ASpecialEggTappedWhileAGiftIsClosingGetsItsOwnOffer) {
    Visit("s1 s1 4", 4);
    for (const int tag : {0, 1}) {
        Tap(Egg(tag));
        // There is no settling here, so in the second round egg 1 is tapped while the first panel
        // is still closing.
        mFinger.Tap(Find("GetBtn"));
    }
    // This egg has had its gift.
    mFinger.Tap(Egg(1));
    Settle();
    EXPECT_EQ(SavedBoard(), "2 2 4");
    EXPECT_FALSE(Find("GetFreeFairyUIPanel"));
}
