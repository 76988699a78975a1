/*
 * Follows flower pots from the sowing of a seed through growth, insects and muck to the ripe
 * flower. Tests set up pots with Visit(), act by finger or by moving LocalClock, and compare three
 * views of a pot: its live fields, the animation of its plant and its entry in the garden file.
 * These can differ for a while, as the file may name a stage that the animation has yet to reach.
 */
#include "garden/GardenTest.h"

#include "engine/animation/BoneFollower.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/core/timing/LocalClock.h"

#include <set>

namespace {

class FlowerPotTest : public GardenTest {
protected:
    static SkeletonGraphic& Plant(int tag) { return *Pot(tag).GetNode().GetBelow<SkeletonGraphic>(); }

    void OpenSeeds(int tag) { Tap(Pot(tag).GetNode().Find("PotEvent")); }
};

TEST_F(FlowerPotTest, ADrawPicksTheFlowerWhoseChanceItFallsIn) {
    // A copy, because the loop overwrites its chances and the shared template must stay as loaded
    // for other tests.
    FlowerScrollViewTemplate seed = *FlowerScrollViewTemplate::Tem("seed005");
    // Chances add up from the left, and a draw belongs to the first sum that reaches it: 0.2 is
    // still rose1, 0.21 is rose2. A draw beyond the total, as 0.95 with 0.9, gives the first
    // flower. An unreadable chance counts as nothing, so 0.1 passes "what" and lands on rose2. In
    // the last case the whole chance is on a sixth place that has no flower, and again the first
    // is given.
    const std::tuple<const char*, float, const char*> cases[] = {
        {"0.2,0.3,0.5", 0.2f, "rose1"},  {"0.2,0.3,0.5", 0.21f, "rose2"}, {"0.2,0.3,0.5", 1.f, "rose3"},
        {"0.3,0.3,0.3", 0.95f, "rose1"}, {"what,0.5", 0.1f, "rose2"},     {"0,0,0,0,0,1", 0.5f, "rose1"},
    };
    for (const auto& [chances, draw, flower] : cases) {
        seed.FlowerProbability = chances;
        EXPECT_EQ(FlowerPot::DrawFlower(seed, draw)->key, flower) << chances << " at " << draw;
    }
}

TEST_F(FlowerPotTest, TheSeedsReachEveryFlowerAndTheFreeOneIsQuick) {
    std::set<std::string> reached;
    // Tries each seed with draws from 0 to 1 in steps of 0.01 and gathers the keys. The sizes
    // match only if no flower is out of reach of all the seeds.
    for (const auto& seed : FlowerScrollViewTemplate::Lis())
        for (int percent = 0; percent <= 100; ++percent)
            reached.insert(FlowerPot::DrawFlower(*seed, static_cast<float>(percent) / 100)->key);
    EXPECT_EQ(reached.size(), FlowerTemplate::Lis().size());
    for (const auto& flower : FlowerScrollViewTemplate::Lis().front()->FlowerTemplateList)
        EXPECT_LE(flower->RipeningTime, 60) << flower->key;
}

TEST_F(FlowerPotTest, ASeedGrowsThroughEveryStage) {
    Visit();
    OpenSeeds(2);
    Tap("seed001");
    EXPECT_EQ(Stored(2)["State"], "BabyIdle");
    EXPECT_EQ(Stored(2)["SeedKey"], "seed001");

    std::vector<std::string> played;
    // Notes an animation only when it changes, since one plays for many frames. The limit of 4200
    // frames ends the loop if Sell never comes. The condition is tested before the body, so what
    // plays in Sell is not in the list.
    for (int frame = 0; frame < 70 * 60 && Pot(2).stateName != "Sell"; ++frame, RunFrames())
        if (played.empty() || played.back() != Plant(2).CurrentAnimation())
            played.emplace_back(Plant(2).CurrentAnimation());
    EXPECT_THAT(played,
                testing::ElementsAre("Empty", "BabyGrowup", "BabyIdle", "YouthGrowup", "YouthIdle", "RipeGrowup"));
    EXPECT_GE(Now(), Pot(2).flowerGrowupTime);
    EXPECT_EQ(Pot(2).spawnInsectTime, 0);
}

TEST_F(FlowerPotTest, ClosingThePickerSowsNothingAndAHastyTapLosesNothing) {
    Visit();
    OpenSeeds(0);
    Tap(Find("FlowerSeedUIPanel")->Find("Close"));
    EXPECT_FALSE(Pot(0).flowerConfig);

    OpenSeeds(0);
    // Both taps come at once: the seed goes to pot 0 while the tap on pot 5 arrives before the
    // picker has finished. That tap is remembered, and the picker opens again for pot 5 without a
    // further tap.
    mFinger.Tap(Find("seed001"));
    mFinger.Tap(Pot(5).GetNode().Find("PotEvent"));
    RunSeconds(1);
    EXPECT_TRUE(Pot(0).flowerConfig);
    EXPECT_FALSE(Pot(5).flowerConfig);
    Tap("seed001");
    EXPECT_TRUE(Pot(5).flowerConfig) << "The hasty tap opens the picker again";
}

TEST_F(FlowerPotTest, ALockedSeedIsPaidOnceAndThenSown) {
    Visit();
    OpenSeeds(0);
    Tap("seed002");
    // Tapped while the payment for seed002 is under way. It must neither replace that seed nor
    // cost anything.
    Tap("seed003");
    EXPECT_FALSE(Pot(0).flowerConfig) << "The coins are still flying";
    RunSeconds(1);
    EXPECT_EQ(Pot(0).seedKey, "seed002");

    // Now seed002 is owned and is sown in the second pot without payment. seed004 is paid for with
    // an advert, so the coins spent remain one price of seed002.
    OpenSeeds(1);
    Tap("seed002");
    OpenSeeds(2);
    Tap("seed004");
    EXPECT_EQ(Pot(1).seedKey, "seed002");
    EXPECT_EQ(Pot(2).seedKey, "seed004");
    EXPECT_EQ(mApp->rewardedAdvertsShown, 1);
    EXPECT_EQ(Earned(), -ItemTemplate::Tem("seed002")->Coin);
}

TEST_F(FlowerPotTest, AnInsectGivesTimeThatIsSavedAndOnlyTheFirstHasAnArrow) {
    Json seedling = Entry(0, "BabyIdle", "fir5", 590);
    // Makes an insect due at once, in place of the far time that Entry() sets. The value must be
    // text: an entry with a bare number here is rejected.
    seedling["SpawnInsectTime"] = "0";
    Visit({seedling});
    // Read before the tap, because the catch moves it 25 seconds earlier, in the pot and in the
    // file.
    const std::int64_t ripeTime = Pot(0).flowerGrowupTime;
    EXPECT_EQ(Await("cater")->GetAbove<BoneFollower>()->BoneName(), "cater1");
    EXPECT_TRUE(Find("ArrowGuide"));

    Tap("Caterpillar");
    EXPECT_FALSE(Find("cater"));
    EXPECT_EQ(TextOf(Find("ClockText")), "-25");
    EXPECT_EQ(StoredRipeTime(0), ripeTime - 25);

    RunSeconds(20);
    Await("cater");
    EXPECT_FALSE(Find("ArrowGuide"));
}

TEST_F(FlowerPotTest, AClockSetBackLeavesTheBarWhereTheStageBegins) {
    constexpr std::int64_t kYear = 365 * 24 * 60 * 60;
    // With the clock a year back the time left is far longer than the whole growth, and a plain
    // quotient would be below zero. The bar stops at the start of the stored stage instead, 0 for
    // BabyIdle and 0.25 for YouthIdle, and the plant does not go back a stage.
    const struct {
        const char* stage;
        int secondsLeft;
        float fill;
    } cases[] = {{"BabyIdle", 500, 0.f}, {"YouthIdle", 100, 0.25f}};
    for (const auto& [stage, secondsLeft, fill] : cases) {
        SCOPED_TRACE(stage);
        Visit({Entry(0, stage, "fir5", secondsLeft)});
        LocalClock::Skip(-kYear);
        RunSeconds(1.5);
        EXPECT_NEAR(Pot(0).GetNode().Find("ProgressBar")->Get<Image>()->FillAmount(), fill, 0.01f);
        EXPECT_EQ(Plant(0).CurrentAnimation(), stage);
    }
}

TEST_F(FlowerPotTest, MuckHalvesTheGrowingTimeAndIsSavedAtOnce) {
    Visit({Entry(0, "BabyIdle", "fir5", 600), Entry(1, "Sell", "rose1")});
    const std::int64_t seedlingTime = Pot(0).flowerGrowupTime, ripeTime = Pot(1).flowerGrowupTime;
    Tap("Muck");
    Tap("Muck");
    EXPECT_EQ(Settings::GetInt("flower_muck_count"), 1) << "Input is blocked while the muck falls";
    EXPECT_EQ(StoredRipeTime(0), seedlingTime - 299);
    // A flower that is already ripe gains nothing from muck, so its stored time is untouched.
    EXPECT_EQ(StoredRipeTime(1), ripeTime);
    RunSeconds(4);
    EXPECT_EQ(Plant(0).CurrentAnimation(), "YouthIdle");
}

TEST_F(FlowerPotTest, AMuckRefillIsStoredEvenAfterTheGardenWasLeft) {
    Settings::SetInt("flower_muck_count", 0);
    // An interrupted advert gives no muck, so the offer of a free refill remains and nothing
    // falls.
    mApp->adverts = TestApplication::Adverts::Interrupted;
    Visit();
    Tap("Muck");
    EXPECT_TRUE(Find("MuckGetFree"));
    EXPECT_FALSE(Find("MuckAct"));

    mApp->adverts = TestApplication::Adverts::Late;
    Tap("Muck");
    EnterScene("MainScene");
    // The advert ends when the garden's nodes are gone. The refill must therefore be stored
    // without help from the scene that asked for it, and the next visit shows it.
    mApp->FinishAdvert();
    EnterScene("FlowerScene");
    EXPECT_EQ(TextOf(Find("MuckNum")), "3");
    EXPECT_FALSE(Find("MuckGetFree"));
}

} // namespace
