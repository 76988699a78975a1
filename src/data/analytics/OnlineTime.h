#pragma once

#include "engine/scene/Behaviour.h"

// Adds up the time played over all runs, and reports each stretch of it. It lies on the application's node. Time
// without focus does not count, although a desktop's frames go on meanwhile.
class OnlineTime : public Behaviour {
public:
    // In seconds.
    float TotalOnlineTime() const { return mTotalOnlineTime + UnrecordedTime(); }
    void SetTotalOnlineTime(float seconds);

    // Stores and reports the time played since the last record.
    void TrackOnlineTime();

    void OnCreated() override;
    void OnAppFocus(bool isFocus) override;
    void OnAppQuit() override { TrackOnlineTime(); }

private:
    static constexpr int minRequestInterval = 30; // seconds

    void OnTick() { TrackOnlineTime(); }
    float UnrecordedTime() const;

    float mTotalOnlineTime = 0;
    // In real time.
    double mLastRecordTime = 0;
    bool mHasFocus = true;
};
