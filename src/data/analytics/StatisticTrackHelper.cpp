/*
 * Builds the game's analytics events and sends them through the application object. The
 * specialised methods only assemble a name and parameters, and all of them end in the first Track,
 * which tells the listeners of onTrack and then adds the test variant and the app tag. What every
 * event must carry therefore belongs in that one place.
 */
#include "data/analytics/StatisticTrackHelper.h"

#include "app/GameApplication.h"
#include "data/variants/ABTestManager.h"

namespace {

// In the order of eTrackAdBehavior.
constexpr const char* kAdEventNames[] = {"gt_ad_button_show", "gt_ad_button_click", "gt_ad_click", "gt_ad_show",
                                         "gt_ad_show_end"};

// A parameter that is there already keeps its place.
void Put(AnalyticsParameters& parameters, const std::string& name, AnalyticsValue value) {
    // A linear search, as the parameters are a list of pairs and not a map. Replacing the value in
    // place keeps a name from occurring twice.
    const auto found = std::ranges::find(parameters, name, &AnalyticsParameters::value_type::first);
    if (found == parameters.end())
        parameters.emplace_back(name, std::move(value));
    else
        found->second = std::move(value);
}

AnalyticsParameters CoinParameters(const std::string& type, const std::string& method, int count, int left) {
    return {{"coin_type", type}, {"method", method}, {"coin_num", count}, {"coin_left", left}};
}

} // namespace

void StatisticTrackHelper::Track(const std::string& eventName, AnalyticsParameters parameters,
                                 const std::string& eventToken) {
    // Listeners get the parameters as the caller gave them, before "ABT" and "AppTag" are added,
    // and they also hear of events that carry a token.
    onTrack(eventName, parameters);
    ZelkApplication& application = GameApplication::Instance();
    // An event with a token goes out with its name and token alone. Its parameters reach the
    // onTrack listeners but not this call.
    if (!eventToken.empty())
        return application.AnalyticsCustomWithEventToken(eventName, eventToken);

    // These two win over the caller: a parameter already named "ABT" or "AppTag" has its value
    // replaced.
    Put(parameters, "ABT", ABTestManager::abtValue());
    Put(parameters, "AppTag", application.appTag());
    application.AnalyticsCustom(eventName, parameters);
}

void StatisticTrackHelper::Track(const std::string& eventName, const char* key, AnalyticsValue value) {
    // The type is spelled out so that the call picks the overload that takes a list, and not this
    // one again.
    Track(eventName, AnalyticsParameters{{key, std::move(value)}});
}

void StatisticTrackHelper::TrackGetCoins(const std::string& coin_type, const std::string& method, int coin_num,
                                         int coin_left) {
    Track("gt_get_coins", CoinParameters(coin_type, method, coin_num, coin_left));
}

void StatisticTrackHelper::TrackCostCoins(const std::string& coin_type, const std::string& method, int coin_num,
                                          int coin_left) {
    Track("gt_cost_coins", CoinParameters(coin_type, method, coin_num, coin_left));
}

void StatisticTrackHelper::TrackAd(eTrackAdBehavior behavior, eAdsTag adsTag, const std::string& extraInfo,
                                   const std::string& result) {
    const std::string position(AdsTagName(adsTag));
    // The kind of advert is read from the tag's name: one with "inter" anywhere in it counts as an
    // interstitial, and any other is reported as "rv". The name of a new tag therefore decides its
    // type here.
    const bool isInterstitial = position.find("inter") != std::string::npos;
    AnalyticsParameters parameters = {{"ad_type", isInterstitial ? "inter" : "rv"}, {"ad_position", position}};
    // Empty texts are left out altogether, so an event has either two, three or four parameters
    // before the common ones join.
    if (!extraInfo.empty())
        parameters.emplace_back("extra_info", extraInfo);
    if (!result.empty())
        parameters.emplace_back("result", result);
    // The behaviour is used directly as an index without a range check, so a new one needs its
    // name at the same place in kAdEventNames.
    Track(kAdEventNames[static_cast<int>(behavior)], std::move(parameters));
}

void StatisticTrackHelper::TrackRateTrigger(const std::string& positionStr, bool result) {
    // The answer is sent as the number 1 or 0, not as a truth value.
    Track("gt_rate_trigger", {{"position", positionStr}, {"result", result ? 1 : 0}});
}

void StatisticTrackHelper::TrackUnlock(const std::string& unlockType, const std::string& itemKey) {
    Track("gt_unlock_item", {{"unlock_type", unlockType}, {"item_id", itemKey}});
}
