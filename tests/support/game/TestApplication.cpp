/*
 * Stands in for the platform's adverts and looks up logged events. Both kinds of advert go through
 * Run, which answers at once or queues the handler until FinishAdvert.
 */
#include "support/game/TestApplication.h"

#include <gtest/gtest.h>

std::string AnalyticsEvent::operator[](std::string_view parameter) const {
    for (const auto& [key, value] : parameters)
        if (key == parameter)
            return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
    return "";
}

void TestApplication::FinishAdvert(bool isRewarded) {
    ASSERT_FALSE(mRunningAdverts.empty()) << "No advert is running";
    // Taken off the queue before it is called, so a handler that shows another late advert finds
    // the queue in order.
    const RewardHandler completed = mRunningAdverts.front();
    mRunningAdverts.pop_front();
    completed(isRewarded);
}

std::vector<AnalyticsEvent> TestApplication::EventsNamed(std::string_view name) const {
    std::vector<AnalyticsEvent> named = events;
    std::erase_if(named, [name](const AnalyticsEvent& event) { return event.name != name; });
    return named;
}

void TestApplication::ShowInterstitialAd(Callback completed) {
    ++interstitialsShown;
    // The callback runs whether or not a reward was earned, so it also follows Interrupted.
    Run([completed](bool) { completed(); });
}

void TestApplication::ShowIncentivizedAd(RewardHandler completed, float) {
    ++rewardedAdvertsShown;
    Run(std::move(completed));
}

void TestApplication::Run(RewardHandler completed) {
    if (adverts == Adverts::Late)
        mRunningAdverts.push_back(std::move(completed));
    else
        completed(adverts == Adverts::Rewarding);
}
