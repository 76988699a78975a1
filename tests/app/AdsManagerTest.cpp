/*
 * Checks when adverts may play, what each request reports and who gets the answer. Requests go
 * through AdsManager to the test application, whose adverts setting decides how they end; answers
 * collect in mResults and analytics in the application's event list. Daily allowances live in
 * Settings under keys made of variant, placement and day, so the tests move the clock or restart
 * the game to see them used up, refilled and forgotten.
 */
#include "app/AdsManager.h"

#include "data/GlobalDefinition.h"
#include "data/variants/ABTestManager.h"
#include "engine/core/timing/LocalClock.h"
#include "engine/storage/Settings.h"
#include "engine/text/Text.h"
#include "framework/core/DateTimeManager.h"
#include "support/game/GameTest.h"

using namespace testing;
using Adverts = TestApplication::Adverts;

class AdsManagerTest : public GameTest {
protected:
    void PlayRewarded() {
        AdsManager::PlayRewardsVideoAds(
            eAdsTag::reward_shop, [this](bool earned) { mResults.push_back(earned); }, "bag");
    }

    // Reads the answer straight after the request, so the callback must have run before the call
    // returns.
    bool PlaysInterstitial() {
        AdsManager::PlayInterstitialAd(eAdsTag::inter_ui, [this](bool wasShown) { mResults.push_back(wasShown); });
        return mResults.back();
    }

    // Such as "gt_ad_show gt_ad_show_end:success".
    std::string TakeAdvertEvents() {
        // Taking the events empties the list, so each call reports only what happened since the
        // last one. An event with a result gets no space after it, which suits a result that ends
        // the string.
        std::string names;
        for (const AnalyticsEvent& event : std::exchange(mApp->events, {}))
            if (event.name.starts_with("gt_ad_"))
                names += event.name + (event["result"].empty() ? " " : ":" + event["result"]);
        return names;
    }

    // Writes the allowance for today's date, under the key that AllowancesOn looks up.
    static void SetAllowance(const char* tag, int times) {
        const int today = GameFramework::DateTimeManager::nowDay();
        Settings::SetInt(fmt::format("{}_{}{}", ABTestManager::abtValue(), tag, today), times);
    }

    static std::string Toast() { return Find("Tips")->GetBelow<Text>()->GetText(); }

    // Goes by whole days, and a negative count turns the clock back.
    static void SkipDays(int days) { LocalClock::Skip(days * GameFramework::DateTimeManager::kSecondsPerDay); }

    // How many placements have an allowance stored for that day.
    static int AllowancesOn(int day) {
        // Goes through the placements by number, from 0 up to kAdsTagCount.
        int count = 0;
        for (int tag = 0; tag < kAdsTagCount; ++tag)
            count += Settings::HasKey(fmt::format("{}_{}{}", ABTestManager::abtValue(), AdsTagName(eAdsTag(tag)), day));
        return count;
    }

    std::vector<bool> mResults;
};

// An interrupted advert was shown, so it has a show event. An unavailable one goes straight to its
// failed end.
TEST_F(AdsManagerTest, OnlyAWatchedAdvertRewardsAndTheOthersSayWhy) {
    PlayRewarded();
    EXPECT_EQ(TakeAdvertEvents(), "gt_ad_button_click gt_ad_show gt_ad_show_end:success");

    mApp->adverts = Adverts::Interrupted;
    PlayRewarded();
    EXPECT_EQ(TakeAdvertEvents(), "gt_ad_button_click gt_ad_show gt_ad_show_end:interrupt");
    EXPECT_EQ(Toast(), GlobalDefinition::GetText("@1005"));

    mApp->adverts = Adverts::Unavailable;
    PlayRewarded();
    EXPECT_EQ(TakeAdvertEvents(), "gt_ad_button_click gt_ad_show_end:failed");
    EXPECT_EQ(Toast(), GlobalDefinition::GetText("@1004"));

    EXPECT_THAT(mResults, ElementsAre(true, false, false));
    Restart();
    // The count outlives a restart and includes only the advert that was watched to the end.
    EXPECT_EQ(AdsManager::playRewardsVideoTimes(), 1);
}

// The first advert is still open when another placement asks for one. Click, end event and reward
// must go by the placement that opened it, not by the latest request. The second request passes no
// callback.
TEST_F(AdsManagerTest, ALateResultKeepsItsOwnPlacement) {
    mApp->adverts = Adverts::Late;
    PlayRewarded();
    mApp->GetNode().Send("callback_didClickAdWithTag");
    EXPECT_EQ(mApp->EventsNamed("gt_ad_click").at(0)["ad_position"], "reward_shop");
    AdsManager::PlayRewardsVideoAds(eAdsTag::reward_seed, nullptr);
    EXPECT_THAT(mResults, IsEmpty());

    mApp->FinishAdvert();
    EXPECT_THAT(mResults, ElementsAre(true));
    const AnalyticsEvent end = mApp->EventsNamed("gt_ad_show_end").at(0);
    EXPECT_EQ(end["ad_position"], "reward_shop");
    EXPECT_EQ(end["extra_info"], "bag");
}

TEST_F(AdsManagerTest, TheAllowanceRunsOutAndRefillsWithANewStartOrDay) {
    SetAllowance("reward_shop", 2);
    // Two requests use up the allowance and the third is answered with false.
    for (int request = 0; request < 3; ++request)
        PlayRewarded();
    EXPECT_THAT(mResults, ElementsAre(true, true, false));
    Restart();
    EXPECT_TRUE(AdsManager::CanPlayRewardsVideoAds(eAdsTag::reward_shop));

    SetAllowance("reward_shop", 0);
    // The day is part of the key, so the 0 stored for yesterday does not bind today.
    LocalClock::Skip(GameFramework::DateTimeManager::kSecondsPerDay);
    EXPECT_TRUE(AdsManager::CanPlayRewardsVideoAds(eAdsTag::reward_shop));

    SetAllowance("banner_game", 1);
    AdsManager::ShowBanner();
    EXPECT_TRUE(mApp->isBannerShown);
    // Showing the banner also uses its allowance. With none left, a further call takes down the
    // banner already on screen.
    AdsManager::ShowBanner();
    EXPECT_FALSE(mApp->isBannerShown);
}

// A start refills today's allowances, so those that earlier starts stored for other days count no more. Those of the
// days that a run has seen still do: setting the clock back and forth must not refill them.
TEST_F(AdsManagerTest, AStartForgetsTheAllowancesOfEarlierRunsAndARunKeepsItsOwn) {
    const int firstDay = GameFramework::DateTimeManager::nowDay();
    // This key starts with another variant than the present one, so the clean-up must not look
    // only for its own prefix.
    const std::string ofAnEarlierVersion = fmt::format("v0.9.0.1_reward_shop{}", firstDay);
    Settings::SetInt(ofAnEarlierVersion, 0);
    SkipDays(1);
    PlayRewarded();
    SkipDays(4);
    Restart();
    EXPECT_EQ(AllowancesOn(firstDay), 0);
    EXPECT_EQ(AllowancesOn(firstDay + 1), 0);
    // From day 0 the clock went to day 1 and then day 5. After the restart day 5 has an allowance
    // for each placement, and days 0 and 1 have none.
    EXPECT_EQ(AllowancesOn(firstDay + 5), kAdsTagCount);
    EXPECT_FALSE(Settings::HasKey(ofAnEarlierVersion));
    // The count of watched adverts is no allowance, and the clean-up must leave it alone.
    EXPECT_EQ(AdsManager::playRewardsVideoTimes(), 1);

    // Back on day 3, the only advert allowed is used. Going to day 5 and back in the same run must
    // find it still used.
    SkipDays(-2);
    SetAllowance("reward_shop", 1);
    PlayRewarded();
    SkipDays(2);
    SkipDays(-2);
    EXPECT_FALSE(AdsManager::CanPlayRewardsVideoAds(eAdsTag::reward_shop));
    Restart();
    // Forgetting covers later dates too: on day 3, what was stored for day 5 goes as well.
    EXPECT_EQ(AllowancesOn(firstDay + 5), 0);
    EXPECT_EQ(AllowancesOn(firstDay + 3), kAdsTagCount);
}

// The first interstitial has to wait 180 seconds from the start, and later ones 60 seconds from
// the last advert. A refused request does not restart the wait: 179 seconds fail, 181 succeed.
TEST_F(AdsManagerTest, InterstitialsKeepQuietAfterTheStartAndAfterAnyAdvert) {
    RunSeconds(179);
    EXPECT_FALSE(PlaysInterstitial());
    RunSeconds(2);
    EXPECT_TRUE(PlaysInterstitial());
    RunSeconds(59);
    EXPECT_FALSE(PlaysInterstitial());
    // A rewarded advert restarts the 60 seconds. Without that, the next check would come 118
    // seconds after the interstitial and pass.
    PlayRewarded();
    RunSeconds(59);
    EXPECT_FALSE(PlaysInterstitial());
    RunSeconds(2);
    EXPECT_TRUE(PlaysInterstitial());
    EXPECT_EQ(mApp->interstitialsShown, 2);
}

TEST_F(AdsManagerTest, TheDebugSkipRewardsWithoutATrace) {
    // With no advert to be had, the reward can only come from the skip.
    mApp->adverts = Adverts::Unavailable;
    AdsManager::isDebugSkipToPassAds = true;
    PlayRewarded();
    EXPECT_THAT(mResults, ElementsAre(true));
    EXPECT_EQ(TakeAdvertEvents(), "");
    EXPECT_EQ(AdsManager::playRewardsVideoTimes(), 0);
}

// Names are compared with their case, and whatever matches none gives eAdsTag::none.
TEST_F(AdsManagerTest, PlacementsAreKnownByTheirExactNames) {
    EXPECT_EQ(AdsManager::GetAdsTag("reward_power_add"), eAdsTag::reward_power_add);
    EXPECT_EQ(AdsManager::GetAdsTag("Reward_Shop"), eAdsTag::none);
    EXPECT_EQ(AdsManager::GetAdsTag(""), eAdsTag::none);
}
