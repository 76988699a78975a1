#pragma once

#include "app/platform/Analytics.h"
#include "engine/core/errors/Log.h"
#include "engine/scene/Behaviour.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>

class Texture;

// The game's one door to all that lies outside it: adverts, analytics, reminders, sharing, the store and the app
// server. A platform fills in the abstract operations. Game code reaches it through GameApplication::Instance().
class ZelkApplication : public Behaviour {
public:
    enum class TapticImpactType { Light, Medium, Heavy };
    // clang-format off
    enum class Channel {
        none, ios_appstore, ios_inland, ios_avidly, ios_jrtt, android_googleplay, android_vigame, android_avidly,
        android_pure, android_huawei, android_jrtt, android_vivo, android_oppo, android_xiaomi, android_csj,
        android_topon, android_middleeast, android_official
    };
    enum class AdsType {
        ZELK_HEYZAP_ADS, ZELK_UPLTV_ADS, ZELK_IRONSOURCE_ADS, ZELK_BYTEDANCEUNION_ADS, ZELK_KXGAMING_ADS,
        ZELK_GDTMOB_ADS, ZELK_LIGHTGAME_ADS, ZELK_APPLOVING_ADS
    };
    // clang-format on
    enum class WithdrawWay { weixin = 20000, zhifubao = 20001 };

    using RewardHandler = Handler<void(bool isEarned)>;
    using ResultHandler = Handler<void(bool hasSucceeded, const std::string& message)>;

    // A host addresses its callbacks to the node of this name.
    static constexpr const char* kNodeName = "__zelkapplication__";
    // How long a rewarded advert's result may take once the advert is hidden.
    static constexpr float kRewardWaitSeconds = 2;

    // Scheme and host, such as "https://example.com"; a setting of the build. While it is empty nothing is requested.
    static std::string appServer;

    // Raised by the host's callbacks.
    Delegate<void(const std::string&message)> onLoginSucceed, onLoginFailed;
    Delegate<void()> onBannerWasShowed, onBannerWasClicked;
    Delegate<void()> onADWasClicked, onDidShowAd, onDidHideAd;
    Delegate<void()> onDidCompleteAdRewards, onDidCompleteAdRewardsFailed;
    Delegate<void()> onRequestAppTrackingTransparencyAuthorization;
    Delegate<void()> onWithdrawSucceed;
    Delegate<void(const std::string& message)> onWithdrawFailed;

    // The remote configuration arrived; could not be fetched, and will be asked for again; made no sense.
    Delegate<void()> onGetRemoteParamsCompleted, onGetRemoteParamsFailed, onGetRemoteParamsError;

    ZelkApplication();

    void OnCreated() override;

    // -- The remote configuration. A key that is missing, or holds another kind of value, gives the default.

    bool GetRemoteBool(std::string_view key, bool defaultValue) const;
    int GetRemoteInt(std::string_view key, int defaultValue) const;
    float GetRemoteFloat(std::string_view key, float defaultValue) const;
    std::string GetRemoteString(std::string_view key, std::string_view defaultValue) const;
    // The object itself, so what is written into it is read from then on. None until a good reply has come.
    std::shared_ptr<nlohmann::ordered_json> GetRemoteOriginalJsonData() const { return mRemoteJsonData; }
    void RequestRemoteParams();

    // -- Adverts. Game code plays them through AdsManager.

    bool CanAdsByRemote() const { return mCanAdsByRemote; }
    void SetCanAdsByRemote(bool canAds) { mCanAdsByRemote = canAds; }
    // The rewarded advert that is running has earned its reward.
    bool HasGettedADRewards() const { return mHasGettedADRewards; }
    void SetHasGettedADRewards(bool hasRewards) { mHasGettedADRewards = hasRewards; }

    virtual void ManuallyInitializeAds(AdsType type) = 0;
    virtual void ShowAdDebugger() = 0;

    virtual void ShowBanner(bool isTop, const std::string& tag) = 0;
    virtual void ShowBanner(bool isTop) = 0;
    virtual void HideBanner() = 0;
    virtual bool IsBannerVisible() = 0;
    // In pixels.
    virtual int GetBannerHeight() = 0;

    virtual void ShowInterstitialAd(Callback completed) = 0;
    virtual void ShowInterstitialAd() = 0;
    virtual void ShowInterstitialAdForTag(const std::string& tag, Callback completed) = 0;
    virtual void ShowInterstitialAdForTag(const std::string& tag) = 0;
    virtual bool IsInterstitialAdAvailable() = 0;
    virtual bool IsInterstitialAdAvailableForTag(const std::string& tag) = 0;

    virtual void ShowIncentivizedAd(RewardHandler completed, float maxWaitingtimeForRewards = kRewardWaitSeconds) = 0;
    virtual void ShowIncentivizedAdForTag(const std::string& tag, RewardHandler completed,
                                          float maxWaitingtimeForRewards = kRewardWaitSeconds) = 0;
    virtual bool IsIncentivizedAdAvailable() = 0;
    virtual bool IsIncentivizedAdAvailableForTag(const std::string& tag) = 0;

    virtual bool IsNativeAdReady() = 0;
    virtual void ShowNativeAd(int pixelY = 0) = 0;
    virtual void ShowNativeAd(const std::string& tag, int pixelY = 0) = 0;
    virtual void HideNativeAd() = 0;

    // -- Analytics. Game code forms its events with StatisticTrackHelper.

    virtual void AnalyticsCustomWithEventToken(const std::string& eventName, const std::string& eventToken) = 0;
    virtual void AnalyticsCustomSingleParam(const std::string& eventName, const AnalyticsValue& parameter) = 0;
    virtual void AnalyticsCustom(const std::string& eventName, const AnalyticsParameters& parameters) = 0;
    virtual void AnalyticsCustom(const std::string& eventName) = 0;
    void AnalyticsCustom(const std::string& eventName, const std::string& key, const AnalyticsValue& value);
    // Seconds played, over all runs.
    float TotalOnlineTime() const;

    // -- Reminders

    virtual void RegisterLocalNotification() = 0;
    virtual void AddLocalNotification(const std::string& notifiText, float waitSecond) = 0;
    virtual void ClearAllLocalNotifications() = 0;
    // One reminder for the next day, three at noon and three in the evening, never at night.
    void AddCommonLocalNotifications(std::string_view morrowMsg, std::string_view day357Msg,
                                     std::string_view day468Msg);
    // One of the wordings that "|||" separates.
    static std::string getRandomString(std::string_view text);

    // -- The device

    bool IsTapticImpactOpened() const { return mIsTapticImpactOpened; }
    void SetTapticImpactOpened(bool isOpened);
    virtual void TapticImpact(TapticImpactType type) = 0;

    virtual Channel channel() = 0;
    virtual std::string appTag() = 0;
    virtual std::string udid() = 0;
    // A JSON object.
    virtual std::string deviceInfo() = 0;
    virtual std::string projectCode() const { return "unknown"; }

    virtual void SetKeyValue2NativeCode(const std::string& key, const std::string& value) = 0;
    virtual std::string GetKeyValueFromNativeCode(const std::string& key) = 0;
    virtual void WriteText2Pasteboard(const std::string& text) = 0;
    virtual void GotoAppSettings() {}
    virtual void QuitApp() = 0;

    virtual bool appTrackingTransparencyEnable() { return true; }
    virtual bool NeedRequestAppTrackingTransparencyAuthorization(bool /*review*/) { return false; }
    virtual void RequestAppTrackingTransparencyAuthorization(Callback callback) { callback(); }

    // -- Sharing and the store

    virtual void SendEmail(const std::string& subject, const std::string& recipients, const std::string& emailBody) = 0;
    virtual void Share(const std::optional<std::string>& text, const std::string& imagePath) = 0;
    void Share(const std::string& imagePath) { Share(std::nullopt, imagePath); }
    void Share(const std::optional<std::string>& text, Texture& image);
    void Share(Texture& image) { Share(std::nullopt, image); }

    virtual void RateByUrl() = 0;
    virtual void RateInGame() = 0;
    virtual bool CanRateInGame() = 0;
    virtual void PresentStoreProductView(const std::string& /*appid*/) {}
    // The shelf of casual games that the store of the tag cn_oppo keeps.
    virtual void JumpLeisureSubject() = 0;

    // -- The player's account, which only a host can offer

    // Also starts the cross-promotion, on every platform.
    virtual void Login();
    void Login(ResultHandler callback);
    virtual bool leaderboardSupported() { return false; }
    virtual void ReportScoreToLeaderboard(std::int64_t /*score*/, const std::string& /*boardId*/) {}
    virtual bool ShowLeaderboard() { return false; }
    virtual void Withdraw(WithdrawWay way, int amount, ResultHandler callback);

protected:
    // By exact name; none for any other text.
    static Channel ChannelNamed(std::string_view name);
    static std::string_view NameOf(AdsType type);
    void AcceptRemoteParams(std::string_view reply);

private:
    void AnswerHostCallbacks();
    void AnswerHost(const std::string& callback, Handler<void(const std::string& message)> effect);
    void OnLoginSucceeded(const std::string& message);
    void OnLoginFailed(const std::string& message);
    void ForwardLog(LogLevel level, std::string_view text);

    Routine FetchRemoteParams();
    void RetryRemoteParams();
    const nlohmann::ordered_json& RemoteValue(std::string_view key) const;
    Routine ReportPackage();

    bool mHasGettedADRewards = false;
    bool mCanAdsByRemote = true;
    std::int64_t mNextRequestRemoteParamsTime = 2; // seconds
    std::shared_ptr<nlohmann::ordered_json> mRemoteJsonData;
    bool mIsTapticImpactOpened = true;
    ResultHandler _loginCallback;
};
