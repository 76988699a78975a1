/*
 * Adds timers whose callbacks leave notes, runs frames and compares the order and number of the
 * notes. A frame lasts a sixtieth of a second here. Some callbacks add or delete timers or throw,
 * because the timer list must cope with changes while it is being walked.
 */
#include "framework/core/Timer.h"
#include "engine/core/timing/Time.h"
#include "framework/FrameworkTest.h"
#include "framework/core/DateTimeManager.h"

using namespace GameFramework;
using testing::ElementsAre;

namespace {

class TimerTest : public FrameworkTest {
protected:
    Timer& mTimer = Timer::Instance();
};

TEST_F(TimerTest, RunsOnRealTimeNewestFirst) {
    Time::SetScale(0);
    mTimer.Add(0.5f, Note("old"));
    mTimer.Del(mTimer.Add(0.5f, Note("deleted")));
    mTimer.Add(0.5f, [&] {
        Note("new")();
        // Even with no delay, a timer added from a callback waits for the next frame.
        mTimer.Add(0, Note("next"));
    });
    RunFrames(29);
    EXPECT_EQ(mNotes, "");
    RunFrames();
    EXPECT_EQ(TakeNotes(), "new old ");
    RunFrames();
    EXPECT_EQ(mNotes, "next ");
    EXPECT_EQ(mTimer.Count(), 0u);
}

TEST_F(TimerTest, OnlyAFixedRateMakesUpForAStall) {
    mTimer.Add(1, Note("rate"), true);
    mTimer.Add(1, Note("delay"), true, Timer::Repeat::FixedDelay);
    mEngine->RunFrame(3.5);
    RunFrames(5);
    // Both are due in the long frame, newest first. The fixed rate still owes the runs for seconds
    // 2 and 3 and catches up one a frame, while the fixed delay counts a new second from its late
    // run.
    EXPECT_EQ(mNotes, "delay rate rate rate ");
}

TEST_F(TimerTest, ATimerRunsOnceAFrameEvenWhenItDeletesOlderOnes) {
    const TimerId first = mTimer.Add(9, Note("first"));
    mTimer.Add(0, Note("second"));
    // Due many times over within one frame, yet it runs once. Deleting the older timer first
    // shifts the list during the walk, and second must still have its turn.
    mTimer.Add(
        0.001f,
        [&] {
            Note("behind")();
            mTimer.Del(first);
        },
        true);
    RunFrames();
    EXPECT_EQ(mNotes, "behind second ");
}

TEST_F(TimerTest, EndsWithItsOwnerOrItsFirstFailure) {
    const Ref<Node> owner = Node::Create("owner");
    mTimer.Add(0.1f, {owner.Get(), Note("owned")}, true);
    mTimer.Add(0.1f, Note("free"));
    mTimer.Add(
        0.1f, [] { throw Failure("broken"); }, true);
    // The owner is gone before its timer is due, so "owned" is never noted. The throwing timer
    // repeats, but its first failure ends it, hence a single error.
    owner->DestroyNow();
    RunSeconds(1);
    EXPECT_EQ(mNotes, "free ");
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
    EXPECT_EQ(mTimer.Count(), 0u);
}

TEST_F(TimerTest, FrameDelaysCountTheEndsOfFrames) {
    mTimer.DelayFrame(2, Note("two"));
    mTimer.DelayFrame(1, Note("one"));
    mTimer.StopDelayFrame(mTimer.DelayFrame(1, Note("stopped")));
    mTimer.DelayFrame(0, Note("none"));
    // A delay of zero frames runs inside the call itself.
    EXPECT_EQ(TakeNotes(), "none ");
    RunFrames();
    EXPECT_EQ(TakeNotes(), "one ");
    RunFrames();
    EXPECT_EQ(TakeNotes(), "two ");
}

TEST_F(TimerTest, StoredTimesCountFromTheYearOne) {
    LocalClock::Set(1'704'112'215); // 12:30:15 on the first of January 2024
    EXPECT_EQ(DateTimeManager::nowDay(), 738'885);
    // 738,885 days of 86,400 seconds make 63,839,664,000, and 12:30:15 adds 45,015. The next
    // midnight is a full 86,400 after the start of the day.
    EXPECT_EQ(DateTimeManager::nowTime(), 63'839'709'015);
    EXPECT_EQ(DateTimeManager::nextDay00Time(), 63'839'750'400);
}

} // namespace
