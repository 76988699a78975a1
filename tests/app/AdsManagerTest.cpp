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

    bool PlaysInterstitial() {
        AdsManager::PlayInterstitialAd(eAdsTag::inter_ui, [this](bool wasShown) { mResults.push_back(wasShown); });
        return mResults.back();
    }

    // Such as "gt_ad_show gt_ad_show_end:success".
    std::string TakeAdvertEvents() {
        std::string names;
        for (const AnalyticsEvent& event : std::exchange(mApp->events, {}))
            if (event.name.starts_with("gt_ad_"))
                names += event.name + (event["result"].empty() ? " " : ":" + event["result"]);
        return names;
    }

    static void SetAllowance(const char* tag, int times) {
        const int today = GameFramework::DateTimeManager::nowDay();
        Settings::SetInt(fmt::format("{}_{}{}", ABTestManager::abtValue(), tag, today), times);
    }

    static std::string Toast() { return Find("Tips")->GetBelow<Text>()->GetText(); }

    std::vector<bool> mResults;
};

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
    EXPECT_EQ(AdsManager::playRewardsVideoTimes(), 1);
}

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
    for (int request = 0; request < 3; ++request)
        PlayRewarded();
    EXPECT_THAT(mResults, ElementsAre(true, true, false));
    Restart();
    EXPECT_TRUE(AdsManager::CanPlayRewardsVideoAds(eAdsTag::reward_shop));

    SetAllowance("reward_shop", 0);
    LocalClock::Skip(GameFramework::DateTimeManager::kSecondsPerDay);
    EXPECT_TRUE(AdsManager::CanPlayRewardsVideoAds(eAdsTag::reward_shop));

    SetAllowance("banner_game", 1);
    AdsManager::ShowBanner();
    EXPECT_TRUE(mApp->isBannerShown);
    AdsManager::ShowBanner();
    EXPECT_FALSE(mApp->isBannerShown);
}

TEST_F(AdsManagerTest, InterstitialsKeepQuietAfterTheStartAndAfterAnyAdvert) {
    RunSeconds(179);
    EXPECT_FALSE(PlaysInterstitial());
    RunSeconds(2);
    EXPECT_TRUE(PlaysInterstitial());
    RunSeconds(59);
    EXPECT_FALSE(PlaysInterstitial());
    PlayRewarded();
    RunSeconds(59);
    EXPECT_FALSE(PlaysInterstitial());
    RunSeconds(2);
    EXPECT_TRUE(PlaysInterstitial());
    EXPECT_EQ(mApp->interstitialsShown, 2);
}

TEST_F(AdsManagerTest, TheDebugSkipRewardsWithoutATrace) {
    mApp->adverts = Adverts::Unavailable;
    AdsManager::isDebugSkipToPassAds = true;
    PlayRewarded();
    EXPECT_THAT(mResults, ElementsAre(true));
    EXPECT_EQ(TakeAdvertEvents(), "");
    EXPECT_EQ(AdsManager::playRewardsVideoTimes(), 0);
}

TEST_F(AdsManagerTest, PlacementsAreKnownByTheirExactNames) {
    EXPECT_EQ(AdsManager::GetAdsTag("reward_power_add"), eAdsTag::reward_power_add);
    EXPECT_EQ(AdsManager::GetAdsTag("Reward_Shop"), eAdsTag::none);
    EXPECT_EQ(AdsManager::GetAdsTag(""), eAdsTag::none);
}
