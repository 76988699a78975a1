/*
 * Keeps callbacks in a map ordered by id and calls those whose real time has come, once Initialize
 * has joined the tick event. Add makes an entry, _update finds the due ones, and Fire runs the
 * callback and then either sets its next time or removes it. Delays counted in frames bypass the
 * map and run as routines of GameMain.
 */
#include "framework/core/Timer.h"

#include "engine/core/errors/Failure.h"
#include "engine/core/timing/Time.h"
#include "framework/core/GameMain.h"

namespace GameFramework {

namespace {

Routine CallAfterFrames(unsigned frames, Callback action) {
    for (unsigned frame = 0; frame < frames; ++frame)
        co_await Wait::EndOfFrame();
    action();
}

} // namespace

Timer& Timer::Instance() {
    static Timer instance;
    return instance;
}

void Timer::Initialize() {
    // Initialize may run again; a second subscription would walk the timers twice a tick.
    if (!GameMain::EventTick.Contains({this, &Timer::_update}))
        GameMain::EventTick += {this, &Timer::_update};
    ClearAllTimer();
}

TimerId Timer::Add(float delay, Callback proc, bool loop, Repeat type) {
    // A loop of zero marks a single call, so a looping timer with no delay also fires just once.
    mAllTimers.emplace(++mAllocId, Info{loop ? delay : 0, Time::Real() + delay, type, std::move(proc)});
    return mAllocId;
}

Ref<RunningRoutine> Timer::DelayFrame(unsigned frame, Callback action) {
    return GameMain::Instance().StartRoutine(CallAfterFrames(frame, std::move(action)));
}

void Timer::StopDelayFrame(Ref<RunningRoutine> routine) {
    if (routine)
        routine->Stop();
}

// From the newest to the oldest, finding the place anew by id after each, since a callback may add and delete timers.
void Timer::_update(float) {
    // Timers added during the walk get higher ids than the current one, so they wait for the next
    // tick.
    for (auto after = mAllTimers.end(); after != mAllTimers.begin();) {
        const auto timer = std::prev(after);
        const TimerId id = timer->first;
        if (!timer->second.proc)
            Del(id);
        else if (Time::HasReached(Time::Real(), timer->second.next))
            Fire(id, timer->second.proc);
        after = mAllTimers.lower_bound(id);
    }
}

// The callback is taken by value, so it stays alive while it runs even if it deletes its own
// timer.
void Timer::Fire(TimerId id, Callback proc) {
    const bool isSound = Guarded(proc);
    const auto timer = mAllTimers.find(id);
    if (timer == mAllTimers.end())
        return;
    Info& info = timer->second;
    // With a period of 1, due at 10 and called at 12.5, a fixed rate is next due at 11, which is
    // already past, and a fixed delay at 13.5.
    if (isSound && info.loop > 0)
        info.next = (info.type == Repeat::FixedRate ? info.next : Time::Real()) + info.loop;
    else
        Del(id);
}

} // namespace GameFramework
