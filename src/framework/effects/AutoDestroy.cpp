/*
 * Ends effects by themselves, either after a plain delay or when their particle systems are done.
 * The particle variant runs as one routine: it measures the systems, optionally lets them run for
 * a random time and stops them, then waits out the longest time found. That wait and being
 * disabled both lead to EndEffect, which destroys the node or switches it off.
 */
#include "framework/effects/AutoDestroy.h"

#include "engine/core/timing/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Attributes.h"

namespace GameFramework {

void AutoDestroy::Read(Attributes& in) {
    in.Read("Delay", Delay);
}

void AutoDestroy::OnFirstFrame() {
    constexpr float kHeadStart = 0.01f;
    // The two waits add up: with the default Delay of 2, the node goes about 2.01 seconds after
    // its first frame.
    CallAfter(kHeadStart, {this, &AutoDestroy::DoDestroySelf});
}

void ParticleSystemAutoDestroy::Read(Attributes& in) {
    in.Read("minDuration", minDuration);
    in.Read("maxDuration", maxDuration);
    in.Read("isReallyDestroy", isReallyDestroy);
    in.Read("isDisposeDisable", isDisposeDisable);
}

void ParticleSystemAutoDestroy::OnDisabled() {
    if (isDisposeDisable)
        EndEffect();
}

Routine ParticleSystemAutoDestroy::RunCourse() {
    const std::vector<Ref<ParticleSystem>> systems = GetNode().GetAllBelow<ParticleSystem>();
    // The longest of all durations and lifetimes, not their sum: a duration of 5 and a lifetime of
    // up to 2 give 5.
    for (const Ref<ParticleSystem>& system : systems)
        m_MaxLifetime = std::max({m_MaxLifetime, system->Settings().duration, system->Settings().lifetime.high});

    if (minDuration > 0 && maxDuration > 0) {
        const double stopTime = Time::Now() + Random::Looks().Range(minDuration, maxDuration);
        // The early stop is looked at only here, so Stop has no effect when the bounds are not
        // both above zero.
        while (Time::Now() < stopTime && !m_EarlyStop)
            co_await Wait::NextFrame();
        // A system may have been destroyed during the wait, so each reference is tested again.
        for (const Ref<ParticleSystem>& system : systems)
            if (system)
                system->SetEmitting(false);
        GetNode().Broadcast("Extinguish");
    }
    // Gives particles that are already born time to fade before the node goes.
    co_await Wait::Seconds(m_MaxLifetime);
    EndEffect();
}

void ParticleSystemAutoDestroy::EndEffect() {
    if (isReallyDestroy)
        GetNode().Destroy();
    else
        GetNode().SetActive(false);
}

} // namespace GameFramework
