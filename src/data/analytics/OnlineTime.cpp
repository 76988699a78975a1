/*
 * Cuts the time in focus into stretches, and adds each to a stored total as it is reported. A
 * stretch ends at the timer's tick, when focus goes or when the game quits.
 */
#include "data/analytics/OnlineTime.h"

#include "app/platform/ZelkApplication.h"
#include "data/variants/ABTestManager.h"
#include "engine/core/timing/Time.h"
#include "engine/scene/Node.h"
#include "engine/storage/Settings.h"

namespace {

constexpr const char* kTotalKey = "_zelk_total_online_time_";

} // namespace

void OnlineTime::OnCreated() {
    mTotalOnlineTime = Settings::GetFloat(kTotalKey);
    mLastRecordTime = Time::Real();
    CallEvery(minRequestInterval, minRequestInterval, {this, &OnlineTime::OnTick});
}

void OnlineTime::OnAppFocus(bool isFocus) {
    if (isFocus == mHasFocus)
        return;
    if (isFocus)
        mLastRecordTime = Time::Real();
    else
        TrackOnlineTime();
    // Changes last, because TrackOnlineTime does nothing without focus. Cleared earlier, the flag
    // would lose the final stretch: 12 seconds, if focus goes 42 seconds after the start and the
    // tick came at 30.
    mHasFocus = isFocus;
}

void OnlineTime::SetTotalOnlineTime(float seconds) {
    mTotalOnlineTime = seconds;
    Settings::SetFloat(kTotalKey, seconds);
    Settings::Save();
}

float OnlineTime::UnrecordedTime() const {
    return mHasFocus ? static_cast<float>(Time::Real() - mLastRecordTime) : 0;
}

void OnlineTime::TrackOnlineTime() {
    if (!mHasFocus)
        return;
    const float span = UnrecordedTime();
    // The next stretch starts here, so TotalOnlineTime does not count this span a second time.
    mLastRecordTime = Time::Real();
    SetTotalOnlineTime(mTotalOnlineTime + span);

    ZelkApplication& application = *GetNode().Get<ZelkApplication>();
    application.AnalyticsCustom("Event_GameRunTime",
                                {{"time", span}, {"AppTag", application.appTag()}, {"ABT", ABTestManager::abtValue()}});
}
