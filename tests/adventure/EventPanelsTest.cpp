/*
 * Follows what happens after she lands on an event: the dialog or gift opens, a tap takes the
 * reward, and coins, stamina or clothes change. Events sit on P2 and P5 because the first two
 * throws, 2 and 3, end there. Some tests leave or restart midway to see that a reward is neither
 * lost nor given twice.
 */
#include "adventure/AdventureScene.h"
#include "adventure/AdventureTest.h"
#include "adventure/panels/ExploreDialogPanel.h"
#include "data/items/ItemManager.h"
#include "framework/sound/SampleSound2D.h"

namespace {

using EventPanelsTest = AdventureTest;

// The loss on P2 is larger than the 4 coins she has, so the balance stops at 0. The gain on P5
// then gives exactly 20, which a double payment would exceed.
TEST_F(EventPanelsTest, CoinsArePaidOnceAndNoMoreAreTakenThanSheHas) {
    GlobalDefinition::SetCoin(4);
    Enter({"", "", "coins_lost", "", "", "coins_small"});
    for (const int balance : {0, 20}) {
        Roll();
        TapAndWait("GetBtn");
        EXPECT_FALSE(Find("GetBtn"));
        // The button goes at once, but the turn stays open a little longer while the panel
        // finishes.
        EXPECT_FALSE(IsTurnOver());
        RunSeconds(1.5);
        EXPECT_TRUE(IsTurnOver());
        EXPECT_EQ(GlobalDefinition::Coin(), balance);
    }
}

// The roll uses the only point and the event takes one more: 1, 0, -1. Coins stop at zero, stamina
// does not.
TEST_F(EventPanelsTest, StaminaMayFallBelowNothing) {
    AdventureUIPanel::SetPowerNumer(1);
    Enter({"", "", "stamina_lost"});
    Roll();
    TapAndWait("GetBtn");
    EXPECT_EQ(TextOf("PowerCount"), "-1");
}

TEST_F(EventPanelsTest, GetClosesTheDialogWhateverTheEventsType) {
    // The row is copied so that changing its type does not alter the table that other tests read.
    const auto event = std::make_shared<AdventureTemplate>(*AdventureTemplate::Tem("kiss"));
    event->AdventureEventType = AdventureEventType::None;
    int hides = 0;
    Open<ExploreDialogPanel>("ExploreDialogPanel", {Row<AdventureTemplate>(event)})->onHide = [&] { ++hides; };
    TapAndWait("GetBtn");
    EXPECT_EQ(hides, 1);
}

TEST_F(EventPanelsTest, OnlyAGiftThatIsAnAwardIsTicked) {
    Enter({"", "", "gift_face_giggle", "", "", "award_shoes_buckled"});
    for (const char* piece : {"face_giggle", "shoes_buckled"}) {
        Roll();
        // On the second pass this also shows that the opened gift_ event left no tick behind.
        EXPECT_FALSE(Find("Selected"));
        OpenGift();
        TapAndWait("GetTipContainer");
        EXPECT_FALSE(ItemManager::IsLocked(piece));
    }
    EXPECT_EQ(Find("Selected")->Parent()->Name(), "PropScrollItem_1");
    EXPECT_EQ(mApp->EventsNamed("gt_unlock_item").size(), 2u);
}

TEST_F(EventPanelsTest, AGiftNamesThePieceThatItBrings) {
    Enter({"", "", "gift_face_giggle"});
    Roll();
    OpenGift();
    EXPECT_EQ(TextOf("PrizeName"), "Giggly Face");
}

TEST_F(EventPanelsTest, EveryTapOnTheGiftOpensItAfresh) {
    Enter({"", "", "gift_face_giggle"});
    Roll();
    // The place is taken once, so both taps land on the same spot.
    const Finger::Place gift(Find("GiftIcon"));
    mFinger.Tap(gift);
    RunSeconds(0.5);
    mFinger.Tap(gift);
    // Half a second has passed since the first tap, so a time near zero means that the sound was
    // started again.
    EXPECT_LT(GameFramework::SampleSound2D::GetEffectTime("2004"), 0.1f);
    // The reward comes out as long after the second tap as it would have after the first.
    RunSeconds(0.5);
    // This is 1 second after the first tap but only 0.5 after the second, so a timer left over
    // from the first would already show here.
    EXPECT_FALSE(Find("GetTipContainer"));
    RunSeconds(0.5);
    EXPECT_TRUE(Find("GetTipContainer"));
}

// Once the adventure has been finished, award and gift events alike pay coins, and the hat stays
// locked.
TEST_F(EventPanelsTest, OnTheSecondRoundAGiftPaysTheCoinsThatItShows) {
    AdventureScene::SetHasFinishAdventureScene(1);
    Enter({"", "", "award_hat_aviator", "", "", "gift_coins"});
    for (const int amount : {50, 60}) {
        GlobalDefinition::SetCoin(0);
        Roll();
        OpenGift();
        EXPECT_EQ(TextOf("GetCount"), fmt::format("x{}", amount));
        TapAndWait("GetTipContainer");
        EXPECT_EQ(GlobalDefinition::Coin(), amount);
    }
    EXPECT_TRUE(ItemManager::IsLocked("hat_aviator"));
}

// The first visit leaves while the award on P2 is open, the second while the coins on P5 are. Both
// must be credited without a tap.
TEST_F(EventPanelsTest, LeavingWithAPanelOpenLosesNothing) {
    GlobalDefinition::SetCoin(0);
    Enter({"", "", "award_hat_aviator", "", "", "coins_small"});
    for (int visit = 0; visit < 2; ++visit) {
        Roll();
        EnterScene("Bare");
        EnterScene("AdventureScene");
    }
    EXPECT_TRUE(StandsOn("P5"));
    EXPECT_FALSE(ItemManager::IsLocked("hat_aviator"));
    EXPECT_TRUE(Find("Selected"));
    EXPECT_EQ(GlobalDefinition::Coin(), 20);
}

TEST_F(EventPanelsTest, QuittingWithTheGiftOpenLosesNothing) {
    Enter({"", "", "award_hat_aviator"});
    Roll();
    Restart();
    EnterScene("AdventureScene");
    // Either outcome will do: the event still waits and the hat is locked, or the event is gone
    // and the hat is hers.
    EXPECT_EQ(ShowsEvent("P2"), ItemManager::IsLocked("hat_aviator"));
}

} // namespace
