#include "engine/tween/Tween.h"

#include "engine/core/errors/Failure.h"
#include "engine/core/timing/Time.h"

#include <cmath>
#include <limits>

namespace {

// While game code runs, entries are only added, killed or emptied; they are swept at the end of the frame's pass.
std::vector<std::unique_ptr<Tween>> sTweens;

} // namespace

Tween& Tween::Run(std::unique_ptr<Tween> tween) {
    return *sTweens.emplace_back(std::move(tween));
}

std::unique_ptr<Tween> Tween::Withdraw(Tween& tween) {
    const auto place = std::ranges::find(sTweens, &tween, &std::unique_ptr<Tween>::get);
    if (place == sTweens.end() || tween.mHasBegun || tween.mPasses == kForever)
        throw Failure("A sequence takes only new tweens that have an end");
    return std::move(*place);
}

void Tween::KillAll(const Object& targetOrId, Ending ending) {
    for (std::size_t i = 0, count = sTweens.size(); i < count; ++i)
        if (Tween* tween = sTweens[i].get(); tween && tween->Belongs(targetOrId))
            tween->Kill(ending);
}

bool Tween::IsTweening(const Object& targetOrId) {
    return std::ranges::any_of(
        sTweens, [&](const auto& tween) { return tween && tween->IsRunning() && tween->Belongs(targetOrId); });
}

std::size_t Tween::Count() {
    return std::ranges::count_if(sTweens, [](const auto& tween) { return tween && tween->IsRunning(); });
}

void Tween::AdvanceAll() {
    for (std::size_t i = 0, count = sTweens.size(); i < count; ++i)
        if (Tween* tween = sTweens[i].get(); tween && tween->IsRunning())
            tween->Advance(tween->mIsUnscaled ? Time::RealDelta() : Time::Delta());
    std::erase_if(sTweens, [](const auto& tween) { return !tween || !tween->IsRunning(); });
}

void Tween::Clear() {
    sTweens.clear();
}

Tween& Tween::SetEase(Ease ease) {
    mEase = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    mDelay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int passes, Loop loop) {
    mPasses = passes == kForever ? kForever : std::max(passes, 1);
    mLoop = loop;
    return *this;
}

Tween& Tween::SetId(const Object& id) {
    mId = id.Id();
    return *this;
}

Tween& Tween::SetUnscaled() {
    mIsUnscaled = true;
    return *this;
}

Tween& Tween::OnUpdate(Callback call) {
    mOnUpdate += std::move(call);
    return *this;
}

Tween& Tween::OnComplete(Callback call) {
    mOnComplete += std::move(call);
    return *this;
}

void Tween::Kill(Ending ending) {
    if (ending == Ending::Complete && IsRunning() && mPasses != kForever && mElapsed < Length())
        Advance(Length());
    Expire();
}

double Tween::Length() const {
    return mPasses == kForever ? std::numeric_limits<double>::infinity() : mDelay + double{mDuration} * mPasses;
}

void Tween::Advance(double seconds) {
    mElapsed += seconds;
    const bool isSound = Guarded([this] {
        if (!Show(mElapsed) || !IsRunning())
            return;
        // It has ended before anybody hears of it, so that a handler cannot complete it a second time.
        Expire();
        mOnComplete();
    });
    if (!isSound)
        Expire();
}

bool Tween::Show(double elapsed) {
    if (!Time::HasReached(elapsed, mDelay))
        return false;
    if (!std::exchange(mHasBegun, true))
        Begin();

    const bool isOver = Time::HasReached(elapsed, Length());
    const double time = std::max(elapsed - mDelay, 0.0);
    const double pass = isOver ? mPasses - 1 : mDuration > 0 ? std::floor(time / mDuration) : 0;
    const auto isBackwards = [this](double number) { return mLoop == Loop::Yoyo && std::fmod(number, 2) != 0; };
    if (pass > mPass) {
        Seek(isBackwards(mPass) ? 0 : mDuration);
        if (mLoop == Loop::Restart)
            Rewind();
    }
    mPass = pass;

    const float timeInPass = isOver ? mDuration : static_cast<float>(time - pass * mDuration);
    if (IsRunning())
        Seek(isBackwards(pass) ? mDuration - timeInPass : timeInPass);
    if (IsRunning())
        mOnUpdate();
    return isOver;
}
