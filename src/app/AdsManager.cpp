/*
 * Decides whether an advert may play, plays it through GameApplication and reports how it ended.
 * Initialize must run first, because it fills the table of limits that the other calls look up
 * with at(), which throws for a missing placement. A request checks the limits, BeginAdvert takes
 * one from the day's stored allowance and remembers the placement, and the advert's callback then
 * tracks the end and tells the caller and the listeners. Rewarded and interstitial adverts share
 * the time of the last advert, from which the quiet time of interstitials is counted.
 */
#include "app/AdsManager.h"

#include "app/GameApplication.h"
#include "data/GlobalDefinition.h"
#include "data/analytics/StatisticTrackHelper.h"
#include "data/storage/Stored.h"
#include "data/variants/ABTestManager.h"
#include "engine/core/timing/Time.h"
#include "engine/storage/Settings.h"
#include "framework/core/DateTimeManager.h"
#include "hub/common/Tips.h"

namespace {

constexpr const char* kRewardCountKey = "playRewardsVideoTimes";
constexpr const char* kNoAdvertText = "@1004";
constexpr const char* kInterruptedText = "@1005";

// The name is built first because each remote key starts with it. A limit that the remote
// configuration lacks falls back to the default in the struct.
AdsManager::AdsControlInformation LimitsOf(eAdsTag tag) {
    const GameApplication& app = GameApplication::Instance();
    AdsManager::AdsControlInformation limits;
    limits.name = fmt::format("{}_{}", ABTestManager::abtValue(), AdsTagName(tag));
    limits.open = app.GetRemoteBool(limits.name + "_open", limits.open);
    limits.maxTimes = app.GetRemoteInt(limits.name + "_maxTimes", limits.maxTimes);
    limits.cdSeconds = app.GetRemoteInt(limits.name + "_cdSeconds", limits.cdSeconds);
    limits.startAdSeconds = app.GetRemoteInt(limits.name + "_startAdSeconds", limits.startAdSeconds);
    return limits;
}

// Such as v1.0.0.1_reward_shop739000: the A/B value of any version, a placement and a local day.
bool IsAllowanceKey(std::string_view key) {
    // In the example above the last character that is no digit is at index 19, so dayAt is 20: the
    // first 20 characters are the name and the 6 digits after them the day. For a key of digits
    // alone, or an empty one, npos + 1 wraps to 0, which the next line rejects.
    const std::size_t dayAt = key.find_last_not_of("0123456789") + 1;
    if (dayAt == 0 || dayAt == key.size() || !key.starts_with('v'))
        return false;
    const std::string_view name = key.substr(0, dayAt);
    // The underscore before the placement must match too, so a longer word that merely ends like a
    // placement does not count.
    for (int value = 0; value < kAdsTagCount; ++value)
        if (const std::string_view tag = AdsTagName(static_cast<eAdsTag>(value));
            name.size() > tag.size() && name.ends_with(tag) && name[name.size() - tag.size() - 1] == '_')
            return true;
    return false;
}

// A start refills today's allowances, so what an earlier run left of any day's counts for nothing: a start on that day
// would have refilled it too. Those of the days that this run goes on to see are kept until the next start, or turning
// the clock back and forth would refill them.
void ForgetEarlierAllowances() {
    for (const std::string& key : Settings::Keys())
        if (IsAllowanceKey(key))
            Settings::Delete(key);
}

void TrackEnd(eAdsTag tag, const std::string& extraInfo, const std::string& result) {
    StatisticTrackHelper::TrackAd(eTrackAdBehavior::gt_ad_show_end, tag, extraInfo, result);
}

// Only an earned reward restarts the quiet time of interstitials and adds to the lifetime count.
// An interrupted advert does neither, though its allowance was already taken in BeginAdvert.
void FinishRewardedAdvert(eAdsTag tag, const std::string& extraInfo, bool isEarned) {
    if (isEarned) {
        AdsManager::ResetInterstitialAdTime();
        TrackEnd(tag, extraInfo, "success");
        AdsManager::SetPlayRewardsVideoTimes(AdsManager::playRewardsVideoTimes() + 1);
    } else {
        Tips::Show(GlobalDefinition::GetText(kInterruptedText));
        TrackEnd(tag, extraInfo, "interrupt");
    }
}

} // namespace

std::string AdsManager::AdsControlInformation::days() const {
    return name + std::to_string(GameFramework::DateTimeManager::nowDay());
}

int AdsManager::AdsControlInformation::dayRemainTimes() const {
    // The key contains the day, so after midnight nothing is stored under the new one and the full
    // maxTimes applies without any reset.
    return Settings::GetInt(days(), maxTimes);
}

void AdsManager::AdsControlInformation::SetDayRemainTimes(int times) const {
    StoreInt(days(), times);
}

void AdsManager::Initialize() {
    isDebugSkipToPassAds = false;
    sLastInterstitialAdTime = 0;
    // Has to precede InitAdsControlInformation, which writes today's allowances under the very
    // keys that this deletes.
    ForgetEarlierAllowances();
    InitAdsControlInformation();
    // Remote values may arrive after the first reading. The limits are then read again, and
    // today's allowances go back to the new maxTimes, whatever has been played since the start.
    GameApplication::Instance().onGetRemoteParamsCompleted += &InitAdsControlInformation;
    GameApplication::Instance().onADWasClicked += &OnADWasClicked;
}

void AdsManager::InitAdsControlInformation() {
    for (int value = 0; value < kAdsTagCount; ++value) {
        const auto tag = static_cast<eAdsTag>(value);
        const AdsControlInformation& limits = AdsCIs[tag] = LimitsOf(tag);
        Settings::SetInt(limits.days(), limits.maxTimes);
    }
    Settings::Save();
}

eAdsTag AdsManager::GetAdsTag(std::string_view text) {
    for (int value = 0; value < kAdsTagCount; ++value)
        if (const auto tag = static_cast<eAdsTag>(value); AdsTagName(tag) == text)
            return tag;
    return eAdsTag::none;
}

void AdsManager::ShowBanner() {
    GameApplication& app = GameApplication::Instance();
    // The old banner goes before the limits are checked, so a closed placement or a spent
    // allowance leaves no banner on the screen.
    app.HideBanner();
    const AdsControlInformation& limits = AdsCIs.at(eAdsTag::banner_game);
    if (!limits.HasAdvertLeft())
        return;
    limits.SetDayRemainTimes(limits.dayRemainTimes() - 1);
    app.ShowBanner(false);
}

bool AdsManager::CanPlayInterstitialAd(eAdsTag tag) {
    if (!GameApplication::Instance().IsInterstitialAdAvailable())
        return false;
    const AdsControlInformation& limits = AdsCIs.at(tag);
    // With the default limits, the first interstitial can come only after 180 seconds of real
    // time. If an advert ends at 200, the next has to wait until after 260.
    return limits.HasAdvertLeft() && Time::Real() - sLastInterstitialAdTime > limits.cdSeconds &&
           Time::Real() > limits.startAdSeconds;
}

void AdsManager::PlayInterstitialAd(eAdsTag tag, ResultHandler callback, const std::string& extraInfo) {
    // Captures copies, because the advert's callback may run long after this call has returned.
    const auto finish = [tag, callback, extraInfo](bool wasShown) {
        TrackEnd(tag, extraInfo, wasShown ? "success" : "failed");
        callback(wasShown);
        onInterstitialAdCallBack(wasShown);
    };
    if (!CanPlayInterstitialAd(tag)) {
        finish(false);
        return;
    }
    BeginAdvert(tag, extraInfo);
    GameApplication::Instance().ShowInterstitialAd([finish] {
        // The quiet time starts when the advert reports back, not when it was asked for, and is
        // already running when the caller hears the result.
        ResetInterstitialAdTime();
        finish(true);
    });
}

bool AdsManager::CanPlayRewardsVideoAds(eAdsTag tag) {
    return GameApplication::Instance().IsIncentivizedAdAvailable() && AdsCIs.at(tag).HasAdvertLeft();
}

void AdsManager::PlayRewardsVideoAds(eAdsTag tag, ResultHandler callback, const std::string& extraInfo) {
    if (isDebugSkipToPassAds) {
        callback(true);
        return;
    }
    StatisticTrackHelper::TrackAd(eTrackAdBehavior::gt_ad_button_click, tag, extraInfo);
    // A refusal takes nothing from the allowance, since BeginAdvert is not reached. The caller
    // hears of it before the toast is shown.
    if (!CanPlayRewardsVideoAds(tag)) {
        callback(false);
        Tips::Show(GlobalDefinition::GetText(kNoAdvertText));
        TrackEnd(tag, extraInfo, "failed");
        onRewardsVideoAdsCallBack(false);
        return;
    }
    BeginAdvert(tag, extraInfo);
    GameApplication::Instance().ShowIncentivizedAd([tag, callback, extraInfo](bool isEarned) {
        FinishRewardedAdvert(tag, extraInfo, isEarned);
        callback(isEarned);
        onRewardsVideoAdsCallBack(isEarned);
    });
}

void AdsManager::BeginAdvert(eAdsTag tag, const std::string& extraInfo) {
    const AdsControlInformation& limits = AdsCIs.at(tag);
    limits.SetDayRemainTimes(limits.dayRemainTimes() - 1);
    // A click arrives without saying which advert it was for, so OnADWasClicked uses what is kept
    // here.
    sLastPlayAdsTag = tag;
    sLastPlayAdsExtraInfo = extraInfo;
    StatisticTrackHelper::TrackAd(eTrackAdBehavior::gt_ad_show, tag, extraInfo);
}

void AdsManager::OnADWasClicked() {
    StatisticTrackHelper::TrackAd(eTrackAdBehavior::gt_ad_click, sLastPlayAdsTag, sLastPlayAdsExtraInfo);
}

void AdsManager::ResetInterstitialAdTime() {
    sLastInterstitialAdTime = Time::Real();
}

int AdsManager::playRewardsVideoTimes() {
    return Settings::GetInt(kRewardCountKey);
}

void AdsManager::SetPlayRewardsVideoTimes(int times) {
    StoreInt(kRewardCountKey, times);
}
