#pragma once

#include "app/eAdsTag.h"
#include "app/platform/Analytics.h"
#include "engine/core/objects/Delegate.h"

// The moments of an advert. Each is also the name of its event.
enum class eTrackAdBehavior { gt_ad_button_show, gt_ad_button_click, gt_ad_click, gt_ad_show, gt_ad_show_end };

// Forms the game's analytics events, and adds the A/B value and the channel's tag to each.
class StatisticTrackHelper {
public:
    // Hears every event as the game formed it. The playtest driver keeps its accounts by this.
    static inline Delegate<void(const std::string& eventName, const AnalyticsParameters& parameters)> onTrack;

    // With a token, only the name and the token are sent.
    static void Track(const std::string& eventName, AnalyticsParameters parameters = {},
                      const std::string& eventToken = "");
    static void Track(const std::string& eventName, const char* key, AnalyticsValue value);

    static void TrackGetCoins(const std::string& coin_type, const std::string& method, int coin_num, int coin_left);
    static void TrackCostCoins(const std::string& coin_type, const std::string& method, int coin_num, int coin_left);
    // An empty text is left out of the event.
    static void TrackAd(eTrackAdBehavior behavior, eAdsTag adsTag, const std::string& extraInfo = "",
                        const std::string& result = "");
    static void TrackRateTrigger(const std::string& positionStr, bool result);
    static void TrackUnlock(const std::string& unlockType, const std::string& itemKey);
};
