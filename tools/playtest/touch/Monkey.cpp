/*
 * Drives the game with weighted random deeds, running frames through the player and the finger.
 * Before each deed the touchable targets are read afresh, and taps and drags draw their points
 * from that list or from the whole window. Chance comes from the stream that the player hands out,
 * so adding or reordering a draw shifts those that follow.
 */
#include "playtest/touch/Monkey.h"

#include "engine/core/Failure.h"
#include "engine/core/LocalClock.h"
#include "engine/core/Screen.h"
#include "engine/platform/App.h"
#include "engine/scene/Scenes.h"

#include <array>

namespace {

constexpr double kPatienceSeconds = 30;
constexpr float kAimedShare = 0.85f;
constexpr float kBackwardJumpShare = 0.25f;
constexpr float kLongestDragSeconds = 0.5f;
constexpr float kLongestPauseSeconds = 1;
constexpr std::array kLongestJumpSeconds = {60, 60 * 60, 48 * 60 * 60};

} // namespace

void Monkey::Play(int deedCount) {
    for (int deed = 0; deed < deedCount && !App::IsQuitRequested(); ++deed) {
        LookAround();
        DoSomething();
    }
}

void Monkey::LookAround() {
    mTargets = HitTest::Targets();
    if (!mTargets.empty())
        mLastTouchableTime = Time::Real();
    else if (Time::Real() - mLastTouchableTime >= kPatienceSeconds)
        throw Failure("nothing has been touchable for {} s, in the scene {}", kPatienceSeconds, Scenes::Current());
}

void Monkey::DoSomething() {
    struct Deed {
        int percent;
        void (Monkey::*act)();
    };
    static constexpr Deed kDeeds[] = {
        {60, &Monkey::Tap},         {15, &Monkey::Drag},          {17, &Monkey::Pause},
        {2, &Monkey::PressBackKey}, {3, &Monkey::LeaveAndReturn}, {3, &Monkey::JumpClock},
    };
    // The percentages add up to 100 and the draw runs from 0 to 99, so one deed is always chosen.
    // A draw of 80 leaves 20 after Tap, 5 after Drag and -12 after Pause, so it pauses.
    int draw = mChance.Range(0, 100);
    for (const Deed& deed : kDeeds)
        if ((draw -= deed.percent) < 0)
            return (this->*deed.act)();
}

Vec2 Monkey::PickPoint() {
    if (!mTargets.empty() && mChance.Value() < kAimedShare)
        return mTargets[mChance.Range(0, static_cast<int>(mTargets.size()))].point;
    return Screen::FromWindowFraction({mChance.Value(), mChance.Value()});
}

void Monkey::Tap() {
    mFinger.Tap(PickPoint());
}

void Monkey::Drag() {
    // One after the other: the order in which arguments are worked out is the compiler's choice.
    const Vec2 from = PickPoint();
    const Vec2 to = PickPoint();
    mFinger.Drag(from, to, mChance.Range(0.0f, kLongestDragSeconds));
}

void Monkey::Pause() {
    mPlayer.RunSeconds(mChance.Range(0.0f, kLongestPauseSeconds));
}

// On the hub the back key ends the game, which would end nearly every long run within its first minute.
void Monkey::PressBackKey() {
    mFinger.PressBackKey();
    // Must come after the frame that handles the key and before Play tests for a quit again, or
    // the run would stop here.
    App::WithdrawQuit();
}

void Monkey::LeaveAndReturn() {
    mPlayer.SetFocus(false);
    Pause();
    mPlayer.SetFocus(true);
}

void Monkey::JumpClock() {
    // Picks the limit first so that short jumps stay common: in a single draw over 48 hours, only
    // about one in 2880 would be under a minute.
    const int longest = kLongestJumpSeconds[mChance.Range(0, static_cast<int>(kLongestJumpSeconds.size()))];
    // Starts at 1 so that the clock really moves.
    const int seconds = mChance.Range(1, longest);
    LocalClock::Skip(mChance.Value() < kBackwardJumpShare ? -seconds : seconds);
    mPlayer.RunFrame();
}
