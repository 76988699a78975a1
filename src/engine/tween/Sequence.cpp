#include "engine/tween/Sequence.h"

#include <limits>

Sequence& Sequence::For(const Object& owner) {
    return static_cast<Sequence&>(Run(std::unique_ptr<Tween>(new Sequence(owner))));
}

Sequence& Sequence::Append(Tween& tween) {
    mLastAppendedAt = mDuration;
    return Join(tween);
}

Sequence& Sequence::AppendWait(float seconds) {
    mLastAppendedAt = mDuration;
    mDuration += seconds;
    return *this;
}

Sequence& Sequence::AppendCall(Callback call) {
    return Append(For(*this).OnComplete(std::move(call)));
}

Sequence& Sequence::Join(Tween& tween) {
    return Insert(mLastAppendedAt, tween);
}

Sequence& Sequence::Insert(float time, Tween& tween) {
    Step step{time, Withdraw(tween)};
    mDuration = std::max(mDuration, static_cast<float>(time + tween.Length()));
    mSteps.insert(std::ranges::upper_bound(mSteps, step.start, {}, &Step::start), std::move(step));
    return *this;
}

Sequence& Sequence::PrependWait(float seconds) {
    for (Step& step : mSteps)
        step.start += seconds;
    mLastAppendedAt += seconds;
    mDuration += seconds;
    return *this;
}

void Sequence::Seek(float time) {
    if (time < std::exchange(mTime, time))
        PlayBackwards(time);
    else
        PlayForwards(time);
}

void Sequence::PlayForwards(float time) {
    // At the end every step is over, whatever rounding has made of the starts.
    const double reached = time >= mDuration ? std::numeric_limits<double>::max() : time;
    for (std::size_t i = 0; i < mSteps.size() && IsRunning(); ++i) {
        Tween& tween = *mSteps[i].tween;
        if (mSteps[i].isDone || !tween.IsRunning() || !tween.Show(reached - mSteps[i].start))
            continue;
        // An update call may have completed the whole sequence meanwhile.
        if (!std::exchange(mSteps[i].isDone, true))
            tween.mOnComplete();
    }
}

void Sequence::PlayBackwards(float time) {
    for (std::size_t i = mSteps.size(); i-- > 0 && IsRunning();) {
        Tween& tween = *mSteps[i].tween;
        const double elapsed = time - mSteps[i].start;
        if (!tween.IsRunning() || !tween.mHasBegun || elapsed >= tween.Length())
            continue;
        mSteps[i].isDone = false;
        tween.Show(std::max<double>(elapsed, tween.mDelay));
    }
}

void Sequence::Rewind() {
    mTime = 0;
    for (Step& step : mSteps) {
        step.isDone = false;
        step.tween->mPass = 0;
        step.tween->Rewind();
    }
}
