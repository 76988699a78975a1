/*
 * Fills in the abstract operations of the base, so that the application object can be created in a
 * build without a host. Fixed answers stand inline here, and those that log, call back or read
 * settings are in the source file. The class has no fields: availability is tossed anew at each
 * question, and what must last lies in the settings. Operations with a body in the base, such as
 * Login, Withdraw and the leaderboard, are inherited.
 */
#pragma once

#include "app/platform/ZelkApplication.h"

// The platform of a desktop, which has no host. An advert is ready half the time, is over at once and always rewards;
// analytics and reminders are dropped; the rest is a line in the log. The settings "channel" and "app_tag" stand in for
// what a store's build would report.
class ZelkApplicationStandaloneImp : public ZelkApplication {
public:
    using ZelkApplication::AnalyticsCustom;
    using ZelkApplication::Share;

    void ManuallyInitializeAds(AdsType type) override;
    void ShowAdDebugger() override;

    void ShowBanner(bool isTop, const std::string& tag) override;
    void ShowBanner(bool isTop) override { ShowBanner(isTop, "banner"); }
    void HideBanner() override;
    // No banner state is kept, so the answer is the same before ShowBanner and after HideBanner.
    bool IsBannerVisible() override { return true; }
    int GetBannerHeight() override { return kBannerHeight; }

    void ShowInterstitialAd(Callback completed) override;
    void ShowInterstitialAd() override;
    void ShowInterstitialAdForTag(const std::string& tag, Callback completed) override;
    void ShowInterstitialAdForTag(const std::string& tag) override;
    // Two questions in a row may get different answers, so a caller should act on the one it has.
    bool IsInterstitialAdAvailable() override { return TossCoin(); }
    bool IsInterstitialAdAvailableForTag(const std::string&) override { return TossCoin(); }

    // A default argument follows the type through which the call is made, so the base's value is
    // repeated to give the same wait either way.
    void ShowIncentivizedAd(RewardHandler completed, float maxWaitingtimeForRewards = kRewardWaitSeconds) override;
    void ShowIncentivizedAdForTag(const std::string& tag, RewardHandler completed,
                                  float maxWaitingtimeForRewards = kRewardWaitSeconds) override;
    bool IsIncentivizedAdAvailable() override { return TossCoin(); }
    bool IsIncentivizedAdAvailableForTag(const std::string&) override { return TossCoin(); }

    // Even after a yes nothing appears, since both forms of ShowNativeAd are empty.
    bool IsNativeAdReady() override { return TossCoin(); }
    void ShowNativeAd(int = 0) override {}
    void ShowNativeAd(const std::string&, int = 0) override {}
    void HideNativeAd() override {}

    void AnalyticsCustomWithEventToken(const std::string&, const std::string&) override {}
    void AnalyticsCustomSingleParam(const std::string&, const AnalyticsValue&) override {}
    // The base's form with a single key and value ends here too.
    void AnalyticsCustom(const std::string&, const AnalyticsParameters&) override {}
    void AnalyticsCustom(const std::string&) override {}

    void RegisterLocalNotification() override {}
    void AddLocalNotification(const std::string&, float) override {}
    void ClearAllLocalNotifications() override {}

    void TapticImpact(TapticImpactType) override {}
    Channel channel() override;
    std::string appTag() override;
    std::string udid() override;
    // The base promises a JSON object, and an empty one can still be parsed where empty text could
    // not.
    std::string deviceInfo() override { return "{}"; }

    void SetKeyValue2NativeCode(const std::string& key, const std::string& value) override;
    // SetKeyValue2NativeCode logs its pair without keeping it, so there is nothing to give back
    // for any key.
    std::string GetKeyValueFromNativeCode(const std::string&) override { return ""; }
    void WriteText2Pasteboard(const std::string& text) override;
    void QuitApp() override;

    void SendEmail(const std::string& subject, const std::string& recipients, const std::string& emailBody) override;
    // Declaring this hides the base's other forms of Share, which the using declaration above
    // brings back; they all end here.
    void Share(const std::optional<std::string>& text, const std::string& imagePath) override;
    void RateByUrl() override;
    void RateInGame() override;
    bool CanRateInGame() override { return false; }
    void JumpLeisureSubject() override;

private:
    static constexpr int kBannerHeight = 100;

    static bool TossCoin();
};
