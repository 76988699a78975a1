#pragma once

#include "app/eAdsTag.h"
#include "engine/core/objects/Delegate.h"

#include <map>
#include <string>

// The only way in which the game plays adverts. Each placement has its own limits, which the remote configuration may
// change. A result may come before the call returns or long after, when the panel that asked is gone.
class AdsManager {
public:
    using ResultHandler = Handler<void(bool hasSucceeded)>;

    // The limits of one placement.
    struct AdsControlInformation {
        bool open = true;
        // In one local day.
        int maxTimes = 99999;
        // For interstitials: the quiet time after another advert, and after the game's start.
        int cdSeconds = 60;
        int startAdSeconds = 180;
        // The A/B value and the placement, with which its remote and stored keys begin.
        std::string name;

        // The key under which today's allowance is stored.
        std::string days() const;
        int dayRemainTimes() const;
        void SetDayRemainTimes(int times) const;
        bool HasAdvertLeft() const { return open && dayRemainTimes() > 0; }
    };

    // Rewarded adverts succeed at once, unplayed and uncounted.
    static inline bool isDebugSkipToPassAds = false;
    // Hear every result, after the caller.
    static inline Delegate<void(bool wasShown)> onInterstitialAdCallBack;
    static inline Delegate<void(bool isEarned)> onRewardsVideoAdsCallBack;

    static void Initialize();
    // Reads the limits again and refills today's allowances.
    static void InitAdsControlInformation();

    // By exact name; none for any other text.
    static eAdsTag GetAdsTag(std::string_view text);

    static void ShowBanner();
    // The extra information goes into the analytics events.
    static void PlayInterstitialAd(eAdsTag tag, ResultHandler callback = nullptr, const std::string& extraInfo = "");
    static bool CanPlayRewardsVideoAds(eAdsTag tag);
    // When no reward is earned a toast tells the player why.
    static void PlayRewardsVideoAds(eAdsTag tag, ResultHandler callback, const std::string& extraInfo = "");
    static void ResetInterstitialAdTime();

    // The rewards earned, over all runs.
    static int playRewardsVideoTimes();
    static void SetPlayRewardsVideoTimes(int times);

private:
    static bool CanPlayInterstitialAd(eAdsTag tag);
    static void BeginAdvert(eAdsTag tag, const std::string& extraInfo);
    static void OnADWasClicked();

    static inline std::map<eAdsTag, AdsControlInformation> AdsCIs;
    static inline eAdsTag sLastPlayAdsTag = eAdsTag::none;
    static inline std::string sLastPlayAdsExtraInfo;
    // In real time.
    static inline double sLastInterstitialAdTime = 0;
};
