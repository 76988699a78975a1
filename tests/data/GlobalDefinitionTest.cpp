/*
 * Exercises the state that the whole game shares: coins, sign-in times, the rating prompt, adverts
 * between scenes, and helpers for animations, particles and the touch mask. Most tests call
 * GlobalDefinition directly, then restart the game or skip the clock to see what was saved and
 * what depends on the day. Time moves in two ways: RunSeconds and RunFrame advance the frames,
 * LocalClock::Skip the clock that the dates are read from. The handlers of onCoinChanged outlive a
 * test, so the fixture clears them.
 */
#include "data/GlobalDefinition.h"

#include "app/AdsManager.h"
#include "data/DataTest.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/core/timing/LocalClock.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Blueprint.h"
#include "framework/core/DateTimeManager.h"
#include "framework/scenes/SceneSystem.h"
#include "hub/common/TokenBox.h"

using namespace GameFramework;
using testing::ElementsAre;

namespace {

TEST(CoinText, ShowsAtMostOneDecimal) {
    // Thousands are cut off and millions are rounded: 1550 gives 1.5K and 999,999 gives 999.9K,
    // but 1,050,000 gives 1.1M and INT_MAX, 2147.48 million, gives 2147.5M. A decimal of zero is
    // dropped. Negative amounts stay as they are.
    const std::pair<int, const char*> cases[] = {
        {-1200, "-1200"},    {999, "999"},        {1000, "1K"},        {1099, "1K"},      {1100, "1.1K"},
        {1550, "1.5K"},      {12'350, "12.3K"},   {999'999, "999.9K"}, {1'000'000, "1M"}, {1'049'999, "1M"},
        {1'050'000, "1.1M"}, {2'500'000, "2.5M"}, {INT_MAX, "2147.5M"}};
    for (const auto& [coins, text] : cases)
        EXPECT_EQ(GlobalDefinition::KM(coins), text);
}

class GameStateTest : public DataTest {
protected:
    // The handlers capture locals of the test by reference; one left behind would write to a dead
    // vector at the next change of coins.
    void TearDown() override { GlobalDefinition::onCoinChanged.Clear(); }

    // Goes to a scene by way of the loading panel, which is where the interstitials come in. A
    // failed assertion here ends only this helper, and the calling test runs on.
    void Travel(const std::string& scene) {
        // Past every quiet time of the interstitials.
        mEngine->RunFrame(600);
        SceneSystem::Instance().GotoScene(scene, nullptr, GlobalDefinition::LoadingSceneUI);
        RunSeconds(5);
        ASSERT_EQ(Scenes::Current(), scene);
    }

    // Adds one entry per answer, whether it comes at once or only after a tap in the dialog.
    void AskForRating() {
        GlobalDefinition::ShowRateDialog([this](bool isAccepted) { mAnswers.push_back(isAccepted); });
    }

    std::vector<bool> mAnswers;
};

TEST_F(GameStateTest, CoinsAreAnnouncedReportedAndSavedAtOnce) {
    std::vector<int> balances;
    GlobalDefinition::onCoinChanged += [&](int balance) { balances.push_back(balance); };
    GlobalDefinition::AddCoin(50, "shop");
    GlobalDefinition::ReduceCoin(400, "egg");

    // The game starts with 300 coins: 300 + 50 = 350, and 350 - 400 = -50. Spending more than
    // there is leads into debt and is not refused.
    EXPECT_THAT(balances, ElementsAre(350, -50));
    EXPECT_EQ(mApp->EventsNamed("gt_get_coins").at(0)["method"], "shop");
    const AnalyticsEvent spent = mApp->EventsNamed("gt_cost_coins").at(0);
    EXPECT_EQ(spent["coin_num"], "400");
    EXPECT_EQ(spent["coin_left"], "-50");

    LoseWhatIsUnsaved();
    EXPECT_EQ(GlobalDefinition::Coin(), -50);
}

TEST_F(GameStateTest, AFortuneDoesNotWrapRound) {
    // Added to the coins already there, INT_MAX would overflow an int and turn negative; the
    // balance stops at the largest value instead.
    GlobalDefinition::AddCoin(INT_MAX, "cheating");
    EXPECT_EQ(GlobalDefinition::Coin(), INT_MAX);
}

TEST_F(GameStateTest, CoinsFlyOnlyWithACounterAndAllReachIt) {
    // This target belongs to no token box, so nothing is launched.
    GlobalDefinition::FlyCoinFromTo({0, 0}, Node::Create("Somewhere"));
    EXPECT_FALSE(Find("gold"));

    const Ref<Node> icon = TokenBox::Create(Panels().LayerRoot(UILayer::Top))->cccoinIconTransform();
    GlobalDefinition::FlyCoinFromTo({2, -5}, icon);
    const Ref<ParticleSystem> coins = Find("gold")->Find("coins")->Get<ParticleSystem>();
    int arrivals = 0;
    for (int frame = 0; frame < 90; ++frame) {
        RunFrames();
        // A coin is looked at in its last frame, when less than a frame of its lifetime is left,
        // and so is counted once. Its position is local to the particle system and must be
        // converted before it is compared with the icon.
        for (const Particle& coin : coins->Particles())
            if (coin.age + kFrame >= coin.lifetime) {
                EXPECT_THAT(coins->GetNode().ToWorld(coin.position), IsWithin(0.3f, icon->WorldPosition()));
                ++arrivals;
            }
    }
    // Without a minimum the test would also pass if no coin had flown.
    EXPECT_GE(arrivals, 10);
    RunSeconds(0.6);
    EXPECT_FALSE(Find("gold"));
}

TEST_F(GameStateTest, TheSigninClosesUntilMidnightAlsoOverARestart) {
    // Two days in the table, so that one is still open after the first claim. Otherwise signing in
    // could not become possible again at midnight.
    AddResource("SigninTemplate.txt", "1%^%%^%%-%\n2%^%%^%");
    EXPECT_TRUE(GlobalDefinition::canSignin());
    GlobalDefinition::SetSigninTimes(1);
    Restart();
    EXPECT_EQ(GlobalDefinition::signinTimes(), 1);
    EXPECT_EQ(GlobalDefinition::signinRemainingTimes(), DateTimeManager::nextDay00Time() - DateTimeManager::nowTime());

    // With an hour left, this skips 3599 seconds: still closed. The one second that follows
    // reaches midnight and opens it.
    LocalClock::Skip(GlobalDefinition::signinRemainingTimes() - 1);
    EXPECT_FALSE(GlobalDefinition::canSignin());
    LocalClock::Skip(1);
    EXPECT_TRUE(GlobalDefinition::canSignin());
}

TEST_F(GameStateTest, DamagedTimesAndCountsReadAsSomethingSound) {
    AddResource("SigninTemplate.txt", "1%^%%^%%-%\n2%^%%^%");
    // The times are no number, a number too large for 64 bits, and the smallest one that fits.
    // Each must leave the sign-in open. The counts are held between 0 and the two rows of the
    // table: 9 becomes 2, -3 becomes 0, and 1 stays.
    for (const auto& [time, count, expected] :
         {std::tuple{"soon", 9, 2}, {"99999999999999999999", -3, 0}, {"-9223372036854775808", 1, 1}}) {
        Settings::SetString("__next_signin_time__", time);
        Settings::SetInt("__signin__times__", count);
        Restart();
        EXPECT_TRUE(GlobalDefinition::canSignin()) << time;
        EXPECT_EQ(GlobalDefinition::signinTimes(), expected);
    }
    // Digits with something behind them are refused as a whole; the result is 0 and not 12.
    Settings::SetString("__baby_born_time__", "12x");
    EXPECT_EQ(GlobalDefinition::babyBornTime(), 0);
}

TEST_F(GameStateTest, TheRatingPromptShowsOnItsChannelsUntilItIsAcceptedThatDay) {
    AskForRating();
    EXPECT_THAT(mAnswers, ElementsAre(false)) << "this channel has no prompt";

    Settings::SetString("app_tag", "en_gp");
    AskForRating();
    AnswerDialog("Close");
    AskForRating();
    AnswerDialog("Ok");
    EXPECT_TRUE(GlobalDefinition::IsShowRateDialog);
    AskForRating();
    // One answer per request: no prompt on the channel, closed, accepted, and refused without a
    // dialog because it was accepted that day.
    EXPECT_THAT(mAnswers, ElementsAre(false, false, true, false));
    EXPECT_FALSE(Panels().IsUiShow("ConfirmTipDialog"));

    LocalClock::Skip(DateTimeManager::kSecondsPerDay);
    AskForRating();
    RunSeconds(kDialogSeconds);
    EXPECT_TRUE(Panels().IsUiShow("ConfirmTipDialog"));
}

TEST_F(GameStateTest, OnlyTheWayBackToTheHubHasAnAdvertAndARatingSparesIt) {
    AddBareScene("MainScene");
    AddBareScene("Glade");
    // Uses up the quiet time in which no interstitial may show, so that the trip to Glade lacks
    // one for its destination alone.
    mEngine->RunFrame(600);
    EnterScene("MainScene");
    Travel("Glade");
    EXPECT_EQ(mApp->interstitialsShown, 0);

    Travel("MainScene");
    EXPECT_EQ(mApp->interstitialsShown, 1);
    const AnalyticsEvent shown = mApp->EventsNamed("gt_ad_show").at(0);
    EXPECT_EQ(shown["ad_position"], "inter_ui");
    // The event names the scene that is being left, not the one ahead.
    EXPECT_EQ(shown["extra_info"], "Glade");

    // The flag spares one trip and is used up by it: the next trip to the hub has its advert
    // again.
    GlobalDefinition::IsShowRateDialog = true;
    Travel("MainScene");
    EXPECT_EQ(mApp->interstitialsShown, 1);
    Travel("MainScene");
    EXPECT_EQ(mApp->interstitialsShown, 2);
}

TEST_F(GameStateTest, ARemoteSwitchPutsAnAdvertOnTheWayToOtherScenesToo) {
    AddBareScene("MainScene");
    AddBareScene("Glade");
    // Without this switch only trips to MainScene show one. With it, other destinations do too,
    // under a position of their own.
    mApp->AcceptRemoteParams(R"({"change_scene_interads": true})");
    mEngine->RunFrame(600);
    EnterScene("Glade");
    EXPECT_EQ(mApp->interstitialsShown, 0) << "the launch's loading panel never has one";

    Travel("MainScene");
    Travel("Glade");
    const std::vector<AnalyticsEvent> shown = mApp->EventsNamed("gt_ad_show");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]["ad_position"], "inter_ui");
    EXPECT_EQ(shown[1]["ad_position"], "inter_scene_enter");
    EXPECT_EQ(shown[1]["extra_info"], "MainScene");
}

TEST_F(GameStateTest, RewardedAdvertsAreCountedOnceEachUntilPaintingIsEnabled) {
    const auto watch = [] { AdsManager::PlayRewardsVideoAds(eAdsTag::reward_shop, nullptr); };
    watch();
    Restart();
    watch();
    mApp->adverts = TestApplication::Adverts::Interrupted;
    watch();
    mApp->adverts = TestApplication::Adverts::Rewarding;
    GlobalDefinition::SetDiyFunctionEnableState(1);
    watch();
    // Four adverts, two counted: the first, and the one after the restart, which adds to the saved
    // count. The interrupted one and the one watched after painting was enabled add nothing.
    EXPECT_EQ(GlobalDefinition::UnlockAdsCountForDiy(), 2);
}

TEST_F(GameStateTest, OnlyTheLastOfASequenceOfAnimationsLoops) {
    const Ref<SkeletonGraphic> plant = Blueprint::Instantiate("Test/Skeleton/Plant")->Get<SkeletonGraphic>();
    std::vector<std::pair<std::string, bool>> played;
    plant->onComplete += [&](const TrackEntry& entry) { played.emplace_back(entry.animation, entry.loops); };
    GlobalDefinition::PlaySkeletonAnimation(*plant, true, {"grow", "bow", "rest"});
    // An empty list must leave the running sequence alone.
    GlobalDefinition::PlaySkeletonAnimation(*plant, false, {});
    // Long enough for "grow", "bow" and two rounds of "rest"; the second round shows that the last
    // animation repeats.
    RunSeconds(2.7);

    using testing::Pair;
    EXPECT_THAT(played, ElementsAre(Pair("grow", false), Pair("bow", false), Pair("rest", true), Pair("rest", true)));
}

TEST_F(GameStateTest, ParticlesStopAndGoAtTheirTimesAndZeroMeansNever) {
    // Particles live 0.2 seconds, so those sent out before the stop at 1 second are gone by 1.2,
    // well before the look at 1.5.
    AddResource("Effect/drizzle.xml",
                R"(<node name="drizzle"><ParticleSystem sprites="fx_glow" loop="true" rate="20" life=".2"/></node>)");
    const Ref<Node> parent = Node::Create("Cloud");
    const auto play = [&](float stopTime, float destroyTime) {
        return GlobalDefinition::PlayParticleSystem("Effect/drizzle", parent, stopTime, destroyTime);
    };
    // The third is destroyed at 0.5, before its stop at 1 is due, and the stop must cope with a
    // system that is gone.
    const Ref<ParticleSystem> endless = play(0, 0), timed = play(1, 2), goneBeforeItsStop = play(1, 0.5f);

    RunSeconds(0.9);
    EXPECT_FALSE(timed->Particles().empty());
    EXPECT_FALSE(goneBeforeItsStop);
    RunSeconds(0.6);
    EXPECT_TRUE(timed->Particles().empty());
    RunSeconds(0.6);
    // Checked at 2.1 seconds, just after the destruction due at 2; the reference then reads as
    // empty.
    EXPECT_FALSE(timed);
    EXPECT_FALSE(endless->Particles().empty());
    EXPECT_EQ(endless->GetNode().Parent(), parent);
}

TEST_F(GameStateTest, TheMaskSwallowsTouchesAlsoWhenItIsShownAgainInTheSameFrame) {
    Panels().ShowUIPanel("ConfirmTipDialog", {"@3001", "@4027", 2});
    // Hiding and showing fall into one frame, so a removal still pending from the first mask must
    // not take the second with it. Showing it once more returns the same node, and a single hide
    // is enough to lift it.
    GlobalDefinition::ShowFullScreenEventMask();
    GlobalDefinition::HideFullScreenEventMask();
    const Ref<Node> mask = GlobalDefinition::ShowFullScreenEventMask();
    EXPECT_EQ(GlobalDefinition::ShowFullScreenEventMask(), mask);
    // The tap lands on the mask, so the dialog below must stay open. The same tap after the mask
    // is hidden closes it, which proves that the button itself works.
    AnswerDialog("Ok");
    ASSERT_TRUE(Panels().IsUiShow("ConfirmTipDialog"));

    GlobalDefinition::HideFullScreenEventMask();
    AnswerDialog("Ok");
    EXPECT_FALSE(Panels().IsUiShow("ConfirmTipDialog"));
}

} // namespace
