/*
 * Decides when a wait is over and resumes routines from the innermost outwards.
 */
#include "engine/core/timing/Routine.h"

#include "engine/core/timing/Time.h"

Wait Wait::EndOfFrame() {
    Wait wait;
    wait.mMoment = Moment::AfterDrawing;
    return wait;
}

Wait Wait::Seconds(float gameSeconds) {
    Wait wait;
    // Even a wait of 0 seconds lasts until the next frame.
    wait.mFirstFrame = Time::Frame() + 1;
    wait.mGameTime = Time::Now() + gameSeconds;
    return wait;
}

bool Wait::IsOver(Moment moment) const {
    return moment == mMoment && Time::Frame() >= mFirstFrame && Time::HasReached(Time::Now(), mGameTime);
}

Routine::~Routine() {
    if (mCoroutine)
        mCoroutine.destroy();
}

void Routine::Continue(Wait::Moment moment) {
    promise_type& promise = mCoroutine.promise();
    if (promise.inner) {
        promise.inner->Continue(moment);
        if (!promise.inner->IsDone())
            return;
        // Resuming ends the awaited temporary that this points at, so it is cleared first. The
        // outer routine goes on in the same call, without a further wait.
        promise.inner = nullptr;
    } else if (!promise.wait.IsOver(moment)) {
        return;
    }
    mCoroutine.resume();
}
