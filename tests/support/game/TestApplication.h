#pragma once

#include "app/GameApplication.h"

#include <deque>

struct AnalyticsEvent {
    std::string name;
    AnalyticsParameters parameters;

    // As text, whatever its kind; empty when the event has no such parameter.
    std::string operator[](std::string_view parameter) const;
};

// The application object on a platform that the test controls and watches.
class TestApplication : public GameApplication {
public:
    enum class Adverts {
        Rewarding,
        // Shown, and closed before the reward.
        Interrupted,
        Unavailable,
        // Shown until the test calls FinishAdvert.
        Late,
    };

    struct Reminder {
        std::string text;
        float waitSeconds;
    };

    Adverts adverts = Adverts::Rewarding;
    int rewardedAdvertsShown = 0;
    int interstitialsShown = 0;
    int quitRequests = 0;
    bool isBannerShown = false;
    bool needsTrackingConsent = false;

    std::vector<AnalyticsEvent> events;
    std::vector<Reminder> reminders;
    std::vector<TapticImpactType> impacts;

    // Ends the oldest advert that is still running.
    void FinishAdvert(bool isRewarded = true);
    std::vector<AnalyticsEvent> EventsNamed(std::string_view name) const;

    // Takes a remote configuration as if the server had sent it.
    using GameApplication::AcceptRemoteParams;
    using GameApplication::AnalyticsCustom;
    using GameApplication::ShowBanner;
    using GameApplication::ShowInterstitialAd;

    void QuitApp() override { ++quitRequests; }

    void ShowBanner(bool, const std::string&) override { isBannerShown = true; }
    void HideBanner() override { isBannerShown = false; }
    bool IsInterstitialAdAvailable() override { return adverts != Adverts::Unavailable; }
    bool IsIncentivizedAdAvailable() override { return adverts != Adverts::Unavailable; }
    void ShowInterstitialAd(Callback completed) override;
    void ShowIncentivizedAd(RewardHandler completed, float) override;

    void AnalyticsCustom(const std::string& name, const AnalyticsParameters& parameters) override {
        events.push_back({name, parameters});
    }
    void AnalyticsCustom(const std::string& name) override { events.push_back({name, {}}); }
    void AnalyticsCustomSingleParam(const std::string& name, const AnalyticsValue& value) override {
        events.push_back({name, {{"value", value}}});
    }
    void AnalyticsCustomWithEventToken(const std::string& name, const std::string& token) override {
        events.push_back({name, {{"token", token}}});
    }

    void AddLocalNotification(const std::string& text, float wait) override { reminders.push_back({text, wait}); }
    void ClearAllLocalNotifications() override { reminders.clear(); }
    void TapticImpact(TapticImpactType type) override {
        if (IsTapticImpactOpened())
            impacts.push_back(type);
    }
    bool NeedRequestAppTrackingTransparencyAuthorization(bool) override { return needsTrackingConsent; }

private:
    void Run(RewardHandler completed);

    std::deque<RewardHandler> mRunningAdverts;
};
