#pragma once

#include "engine/core/objects/Handler.h"
#include "engine/core/timing/Routine.h"

// A routine that has been started. References to it read as empty once it has ended.
class RunningRoutine : public Object {
public:
    RunningRoutine(ObjectId owner, Routine routine) : mOwner(owner), mRoutine(std::move(routine)) {}

    // A routine may stop itself; its running step is then its last.
    void Stop() { Expire(); }

private:
    friend class Scheduler;

    ObjectId mOwner;
    Routine mRoutine;
};

// Runs delayed calls and routines. Each belongs to an object and ends with it. Game code uses Behaviour's shorthands.
class Scheduler {
public:
    // Calls after a delay of game time, and again at every interval if that is above zero.
    static void Call(const Object& owner, float delay, float interval, Callback call);
    static void Cancel(const Object& owner, const Callback& call);
    static bool IsPending(const Object& owner, const Callback& call);

    // The first step runs at once.
    static Ref<RunningRoutine> Start(const Object& owner, Routine routine);
    static void StopAll(const Object& owner);

    static void RunDueCalls();
    static void ContinueRoutines(Wait::Moment moment);
    static std::size_t Count();
    static void Clear();
};
