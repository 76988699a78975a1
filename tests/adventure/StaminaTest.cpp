/*
 * Checks the stamina that pays for rolls: how rolls use it up, how adverts and time bring it back,
 * and when the dice turn grey. Tests start from a chosen amount on a map without events, so that
 * only rolls, adverts and the clock change it. Time away is imitated by moving LocalClock, not by
 * waiting.
 */
#include "adventure/AdventureTest.h"
#include "engine/core/timing/LocalClock.h"
#include "engine/render/materials/Material.h"
#include "engine/resources/Resources.h"
#include "hub/common/NotEnoughTipDialog.h"

#include <climits>

namespace {

class StaminaTest : public AdventureTest {
protected:
    // Points that one watched advert adds.
    static constexpr int kRefill = 5;

    // The amount is set first, so the scene opens with it.
    void EnterWith(int power) {
        AdventureUIPanel::SetPowerNumer(power);
        Enter({"", "", "", "", "", ""});
    }

    static bool IsDiceGrey() {
        return Find("DiceSkeleton")->Get<SkeletonGraphic>()->GetMaterial() ==
               Resources::Load<Material>("Skeleton/Explore/SkeletonGraphicGray");
    }
};

// The last point still buys a full turn, and grey comes only after it. A tap on the grey dice
// costs nothing and moves nobody; it opens the dialog, whose advert lifts 0 to 5.
TEST_F(StaminaTest, TheDiceTurnsGreyAfterTheLastRollAndTheDialogsAdvertRefillsIt) {
    EnterWith(1);
    Roll(0.3);
    EXPECT_FALSE(IsDiceGrey());
    RunSeconds(kTurnSeconds);
    EXPECT_TRUE(IsDiceGrey());

    Roll(kAnimationSeconds);
    EXPECT_EQ(Power(), 0);
    int oks = 0;
    Panels().GetLoadedUI("NotEnoughTipDialog").As<NotEnoughTipDialog>()->onOk += [&] { ++oks; };
    TapAndWait("Ok");
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(TextOf("PowerCount"), std::to_string(kRefill));
    EXPECT_FALSE(IsDiceGrey());
    EXPECT_TRUE(StandsOn("P2"));
}

// The point is already spent when the game stops, so the roll is still owed: the dice keep their
// colour at zero stamina. The replay gives the same 2, not the next throw, 3.
TEST_F(StaminaTest, ARollThatTheGameDidNotLiveToFinishIsPlayedAgainForNothing) {
    EnterWith(1);
    Roll(0.3);
    Restart();
    EnterScene("AdventureScene");
    EXPECT_FALSE(IsDiceGrey());
    Roll();
    EXPECT_FALSE(Find("NotEnoughTipDialog"));
    EXPECT_TRUE(StandsOn("P2"));
    EXPECT_EQ(Power(), 0);
    EXPECT_TRUE(IsDiceGrey());
}

// Three adverts are waiting when the map is left, two from PowerAdd and one from the dialog. Two
// are watched to the end, which makes 10 points.
TEST_F(StaminaTest, AdvertsThatAnswerAfterTheMapWasLeftStillRefillUnlessCutShort) {
    mApp->adverts = TestApplication::Adverts::Late;
    EnterWith(0);
    TapAndWait("PowerAdd");
    TapAndWait("PowerAdd");
    Roll(kAnimationSeconds);
    TapAndWait("Ok");
    EnterScene("Bare");
    for (const bool isWatched : {true, false, true}) {
        mApp->FinishAdvert(isWatched);
        RunFrames(2);
    }
    EXPECT_EQ(Power(), 2 * kRefill);
}

// A point takes 120 seconds, so an hour would hold 30 of them. Only one is credited, and the
// countdown starts again from two minutes.
TEST_F(StaminaTest, HoweverLongSheWasAwayOnePointHasGrown) {
    EnterWith(0);
    EnterScene("Bare");
    LocalClock::Skip(3600);
    EnterScene("AdventureScene");
    RunSeconds(3);
    EXPECT_EQ(Power(), 1);
    EXPECT_FALSE(IsDiceGrey());
    EXPECT_THAT(TextOf("PowerExplain"), testing::StartsWith("00:01:5"));
}

TEST_F(StaminaTest, ARollDoesNotRestartTheCountdownAndFullStaminaEndsIt) {
    EnterWith(AdventureUIPanel::PowerDefault() - 1);
    const std::string due = Settings::GetString("__power_growup_time__");
    // Lets time pass before the roll, so that a restarted countdown would store a different due
    // time.
    RunSeconds(2);
    Roll();
    EXPECT_EQ(Settings::GetString("__power_growup_time__"), due);

    // The roll leaves two points missing. The third round shows that growth stops at the full
    // amount.
    for (int point = 0; point < 3; ++point) {
        LocalClock::Skip(120);
        RunSeconds(1.1);
    }
    EXPECT_EQ(Power(), AdventureUIPanel::PowerDefault());
    EXPECT_EQ(TextOf("PowerExplain"), GlobalDefinition::GetText("@4052"));
    EXPECT_EQ(Settings::GetString("__power_growup_time__"), "0");
}

// Adding 5 to INT_MAX - 1 would overflow, so the sum is held at INT_MAX.
TEST_F(StaminaTest, AnAbsurdStockOfStaminaDoesNotWrapRoundIntoADebt) {
    EnterWith(INT_MAX - 1);
    TapAndWait("PowerAdd");
    EXPECT_EQ(Power(), INT_MAX);
}

} // namespace
