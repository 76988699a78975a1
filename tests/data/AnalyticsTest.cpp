/*
 * Checks what is sent with tracked events and how play time is cut into stretches. The tests read
 * the events that the test application has collected, either the last one as a line of text or all
 * run-time events as seconds. Total play time is also read after a restart, which shows that it
 * was saved.
 */
#include "data/DataTest.h"
#include "data/analytics/StatisticTrackHelper.h"
#include "data/variants/ABTestManager.h"

using testing::ElementsAre;
using testing::FloatNear;

namespace {

class AnalyticsTest : public DataTest {
protected:
    // "name: a=1 b=2", in the order sent.
    std::string LastEvent() const {
        const AnalyticsEvent& event = mApp->events.back();
        std::string text = event.name + ':';
        // The group's value is printed as "abt", so the expected texts hold for whichever group
        // the test is in.
        for (const auto& [name, value] : event.parameters)
            text += fmt::format(" {}={}", name, event[name] == ABTestManager::abtValue() ? "abt" : event[name]);
        return text;
    }

    std::vector<float> Stretches() const {
        std::vector<float> stretches;
        for (const AnalyticsEvent& event : mApp->EventsNamed("Event_GameRunTime"))
            stretches.push_back(std::stof(event["time"]));
        return stretches;
    }
};

TEST_F(AnalyticsTest, EveryEventCarriesTheGroupAndTheChannel) {
    EXPECT_EQ(mApp->EventsNamed("gt_init_info").at(0).parameters.size(), 2u);
    Settings::SetString("app_tag", "cn_mi");

    // The caller's own ABT is overwritten in its place, while the missing AppTag is appended.
    StatisticTrackHelper::Track("gt_a", {{"ABT", "stale"}, {"type", 1}});
    EXPECT_EQ(LastEvent(), "gt_a: ABT=abt type=1 AppTag=cn_mi");
    // A token replaces all parameters, the two common ones included.
    StatisticTrackHelper::Track("gt_b", {{"type", 1}}, "xyz");
    EXPECT_EQ(LastEvent(), "gt_b: token=xyz");
    StatisticTrackHelper::TrackAd(eTrackAdBehavior::gt_ad_click, eAdsTag::inter_scene_enter, "Glade");
    EXPECT_EQ(LastEvent(),
              "gt_ad_click: ad_type=inter ad_position=inter_scene_enter extra_info=Glade ABT=abt AppTag=cn_mi");
    // The empty extra information is left out altogether instead of being sent as an empty value.
    StatisticTrackHelper::TrackAd(eTrackAdBehavior::gt_ad_show_end, eAdsTag::reward_shop, "", "failed");
    EXPECT_EQ(LastEvent(), "gt_ad_show_end: ad_type=rv ad_position=reward_shop result=failed ABT=abt AppTag=cn_mi");
}

TEST_F(AnalyticsTest, PlayTimeIsRecordedEveryHalfMinuteAndAtTheEnd) {
    // 65 seconds give two full stretches of 30. The remaining 5 have no event yet but are already
    // in the total.
    RunSeconds(65);
    EXPECT_THAT(Stretches(), ElementsAre(FloatNear(30, 0.1f), FloatNear(30, 0.1f)));
    EXPECT_NEAR(mApp->TotalOnlineTime(), 65, 0.1);
    Restart();
    EXPECT_NEAR(mApp->TotalOnlineTime(), 65, 0.1);
}

TEST_F(AnalyticsTest, TimeWithoutFocusIsNeverCountedAlthoughFramesGoOn) {
    RunSeconds(5);
    mEngine->SetFocus(false);
    RunSeconds(100);
    EXPECT_NEAR(mApp->TotalOnlineTime(), 5, 0.1);
    mEngine->SetFocus(true);
    RunSeconds(3);
    mEngine->SetFocus(false);
    RunSeconds(10);
    // Losing focus ends a stretch early, so 5 and 3 are sent and add up to 8; the 110 seconds
    // without focus appear nowhere.
    EXPECT_THAT(Stretches(), ElementsAre(FloatNear(5, 0.1f), FloatNear(3, 0.1f)));

    Restart();
    EXPECT_NEAR(mApp->TotalOnlineTime(), 8, 0.1);
}

} // namespace
