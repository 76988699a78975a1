/*
 * Runs delayed calls and routines once their time has come, each tied to the id of an owner whose
 * end also ends them. Cancelling or stopping takes effect at once, but an entry leaves its list
 * only in the sweep that closes RunDueCalls or ContinueRoutines. Game code runs through Guarded,
 * so an entry that throws does not keep the later ones from their turn.
 */
#include "engine/core/timing/Scheduler.h"

#include "engine/core/errors/Failure.h"
#include "engine/core/timing/Time.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// An emptied owner id marks an ended call, so the sweep treats a cancelled call and one whose
// owner is gone alike.
struct DelayedCall {
    ObjectId owner;
    double due;
    float interval;
    Callback call;

    bool IsPending() const { return owner.IsAlive(); }
    void End() { owner = {}; }
};

// Entries are only marked while game code runs, and swept afterwards. Both lists may grow meanwhile, hence the
// pointers.
std::vector<std::unique_ptr<DelayedCall>> sCalls;
std::vector<std::unique_ptr<RunningRoutine>> sRoutines;

} // namespace

void Scheduler::Call(const Object& owner, float delay, float interval, Callback call) {
    sCalls.push_back(
        std::make_unique<DelayedCall>(DelayedCall{owner.Id(), Time::Now() + delay, interval, std::move(call)}));
}

void Scheduler::Cancel(const Object& owner, const Callback& call) {
    // Ends every equal entry, not just one. A lambda equals nothing, so it cannot be cancelled
    // this way.
    for (const auto& entry : sCalls)
        if (entry->owner == owner.Id() && entry->call == call)
            entry->End();
}

bool Scheduler::IsPending(const Object& owner, const Callback& call) {
    return std::ranges::any_of(sCalls,
                               [&](const auto& entry) { return entry->owner == owner.Id() && entry->call == call; });
}

Ref<RunningRoutine> Scheduler::Start(const Object& owner, Routine routine) {
    if (!owner.IsAlive())
        return nullptr;
    RunningRoutine& running = *sRoutines.emplace_back(std::make_unique<RunningRoutine>(owner.Id(), std::move(routine)));
    // The first step runs before Start returns, and a routine that fails or finishes in it is
    // stopped right here.
    if (!Guarded([&] { running.mRoutine.RunFirstStep(); }) || running.mRoutine.IsDone())
        running.Stop();
    return running;
}

void Scheduler::StopAll(const Object& owner) {
    for (const auto& running : sRoutines)
        if (running->mOwner == owner.Id())
            running->Stop();
}

void Scheduler::RunDueCalls() {
    // With the count taken beforehand, a call added by another call waits for the next run, even
    // with no delay.
    for (std::size_t i = 0, count = sCalls.size(); i < count; ++i) {
        DelayedCall& entry = *sCalls[i];
        if (!entry.IsPending() || !Time::HasReached(Time::Now(), entry.due))
            continue;
        // Settled before the call runs, so that a repeating call can cancel itself. With interval
        // 1 and due 5, running at 5.2 makes it due at 6, which keeps the rhythm; running at 8.5
        // makes it due at 8.5, so missed turns do not pile up.
        if (entry.interval > 0)
            entry.due = std::max(entry.due + entry.interval, Time::Now());
        else
            entry.End();
        Guarded(entry.call);
    }
    std::erase_if(sCalls, [](const auto& entry) { return !entry->IsPending(); });
}

void Scheduler::ContinueRoutines(Wait::Moment moment) {
    for (std::size_t i = 0, count = sRoutines.size(); i < count; ++i) {
        RunningRoutine& running = *sRoutines[i];
        // The order matters: a stopped or ownerless routine is not resumed, and IsDone is asked
        // only after a step that did not throw.
        const bool goesOn = running.IsAlive() && running.mOwner.IsAlive() &&
                            Guarded([&] { running.mRoutine.Continue(moment); }) && !running.mRoutine.IsDone();
        if (!goesOn)
            running.Stop();
    }
    // Erasing an entry destroys its coroutine with all its locals, so it waits until the loop's
    // steps have returned.
    std::erase_if(sRoutines, [](const auto& running) { return !running->IsAlive(); });
}

std::size_t Scheduler::Count() {
    return sCalls.size() + sRoutines.size();
}

void Scheduler::Clear() {
    sCalls.clear();
    sRoutines.clear();
}
