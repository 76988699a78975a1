/*
 * Puts the application interface on top of a Java bridge and keeps what is in flight between a
 * request and the host's answer. Interstitials, incentivized adverts and withdrawals have one
 * callback slot each. A request fills its slot and subscribes the private handlers to the base
 * class's events; the handler that ends it unsubscribes, empties the slot and then runs the
 * callback. OnCreated binds the bridge that the other methods call, so it has to run before them.
 */
#pragma once

#include "app/platform/ZelkApplication.h"
#include "engine/java/JavaClass.h"

// The platform of a phone. It calls static methods of the Java host, which answers later with messages to this node;
// docs/android-host.md is the contract. When a call fails, whoever waits for its outcome is told at once.
class ZelkApplicationAndroidImp : public ZelkApplication {
public:
    using ZelkApplication::AnalyticsCustom;
    using ZelkApplication::Login;
    using ZelkApplication::Share;

    void OnCreated() override;
    void Tick() override;

    void ManuallyInitializeAds(AdsType) override {}
    void ShowAdDebugger() override;

    void ShowBanner(bool isTop, const std::string& tag) override;
    void ShowBanner(bool isTop) override;
    void HideBanner() override;
    bool IsBannerVisible() override { return false; }
    int GetBannerHeight() override { return 0; }

    void ShowInterstitialAd(Callback completed) override;
    void ShowInterstitialAd() override { ShowInterstitialAd(nullptr); }
    void ShowInterstitialAdForTag(const std::string& tag, Callback completed) override;
    void ShowInterstitialAdForTag(const std::string& tag) override { ShowInterstitialAdForTag(tag, nullptr); }
    bool IsInterstitialAdAvailable() override;
    bool IsInterstitialAdAvailableForTag(const std::string& tag) override;

    // The wait is counted in seconds from the moment the advert is hidden; at 0 the outcome is
    // settled right then. A default argument is chosen by the static type of the object, so a call
    // through the base class takes the default written there.
    void ShowIncentivizedAd(RewardHandler completed, float maxWaitingtimeForRewards = kRewardWaitSeconds) override;
    void ShowIncentivizedAdForTag(const std::string& tag, RewardHandler completed,
                                  float maxWaitingtimeForRewards = kRewardWaitSeconds) override;
    bool IsIncentivizedAdAvailable() override;
    bool IsIncentivizedAdAvailableForTag(const std::string& tag) override;

    bool IsNativeAdReady() override;
    void ShowNativeAd(int pixelY = 0) override;
    void ShowNativeAd(const std::string& tag, int pixelY = 0) override;
    void HideNativeAd() override;

    void AnalyticsCustomWithEventToken(const std::string& eventName, const std::string& eventToken) override;
    void AnalyticsCustomSingleParam(const std::string& eventName, const AnalyticsValue& parameter) override;
    void AnalyticsCustom(const std::string& eventName, const AnalyticsParameters& parameters) override;
    void AnalyticsCustom(const std::string& eventName) override;

    void RegisterLocalNotification() override;
    void AddLocalNotification(const std::string& notifiText, float waitSecond) override;
    void ClearAllLocalNotifications() override;

    void TapticImpact(TapticImpactType type) override;
    Channel channel() override;
    std::string appTag() override;
    std::string udid() override;
    std::string deviceInfo() override;

    void SetKeyValue2NativeCode(const std::string& key, const std::string& value) override;
    std::string GetKeyValueFromNativeCode(const std::string& key) override;
    void WriteText2Pasteboard(const std::string& text) override;
    void QuitApp() override;

    void SendEmail(const std::string& subject, const std::string& recipients, const std::string& emailBody) override;
    void Share(const std::optional<std::string>& text, const std::string& imagePath) override;
    void RateByUrl() override;
    void RateInGame() override;
    // RateInGame only logs on this platform, and this answer tells callers so beforehand.
    bool CanRateInGame() override { return false; }
    void JumpLeisureSubject() override;

    void Login() override;
    bool leaderboardSupported() override;
    void ReportScoreToLeaderboard(std::int64_t score, const std::string& boardId) override;
    bool ShowLeaderboard() override;
    void Withdraw(WithdrawWay way, int amount, ResultHandler callback) override;

private:
    using Self = ZelkApplicationAndroidImp;

    void onInterstitialAdDidHideAd();
    void onIncentivizedAdDidHideAd();
    // Serves the reward and the reward's failure alike; which of them it was is read later from
    // HasGettedADRewards.
    void onIncentivizedAdDidCompleted();
    // The one way out for an incentivized advert, reached from the hiding, the end of the wait, a
    // late report or a failed call.
    void onShowIncentivizedAdCompleted();
    void StopWatchingIncentivizedAd();

    void OnWithdrawSucceed();
    void OnWithdrawFailed(const std::string& message);
    void StopWatchingWithdraw();

    JavaClass mJavaClassUBridge;
    JavaClass mJavaClassAppActivity;
    // Shared by all tags: a newly shown interstitial replaces a callback still waiting here.
    Callback _lastCompleteInterstitialAdCallback;
    // How long the reward may still take once the rewarded advert is hidden, in seconds.
    float _DelayCompleted = 0; // NOLINT(bugprone-reserved-identifier): the name that the platform layer is known by
    RewardHandler _lastCompleteIncentivizedADCallback;
    // Stays none until the host has named a channel that is known; channel() fills it at first
    // need.
    Channel mChannel = Channel::none;
    ResultHandler _WithdrawCallback; // NOLINT(bugprone-reserved-identifier): likewise
};
