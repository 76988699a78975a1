#pragma once

#include "engine/core/timing/Scheduler.h"

#include <map>

namespace GameFramework {

// Zero stands for no timer.
using TimerId = std::uint32_t;

// Calls back after a delay of real time, once or again and again. A timer outlives scenes; it ends early only when it
// is deleted, its callback fails, or the callback's owner is gone.
class Timer {
public:
    // A fixed rate makes up missed periods, one a frame. A fixed delay waits a whole period after each call.
    enum class Repeat { FixedRate, FixedDelay };

    static Timer& Instance();

    // Removes all timers and joins the root object's frame.
    void Initialize();

    TimerId Add(float delay, Callback proc, bool loop = false, Repeat type = Repeat::FixedRate);
    void Del(TimerId id) { mAllTimers.erase(id); }
    void ClearAllTimer() { mAllTimers.clear(); }
    std::size_t Count() const { return mAllTimers.size(); }

    // Calls after so many frames have ended; at once for none.
    Ref<RunningRoutine> DelayFrame(unsigned frame, Callback action);
    void StopDelayFrame(Ref<RunningRoutine> routine);

private:
    struct Info {
        float loop;
        double next;
        Repeat type;
        Callback proc;
    };

    void _update(float delta);
    void Fire(TimerId id, Callback proc);

    // Ids only grow, so this is also the order in which the timers were added.
    std::map<TimerId, Info> mAllTimers;
    TimerId mAllocId = 1;
};

} // namespace GameFramework
