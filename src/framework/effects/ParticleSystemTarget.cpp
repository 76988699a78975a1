/*
 * Moves each live particle a fraction of the way to the target in every tick, the fraction growing
 * with the particle's age. Without a target the particles are left alone.
 */
#include "framework/effects/ParticleSystemTarget.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Attributes.h"

#include <cmath>

namespace GameFramework {

void ParticleSystemTarget::Read(Attributes& in) {
    in.Read("Speed", Speed);
    in.Read("SpeedSmoothness", SpeedSmoothness);
    in.Read("Target", Target);
}

void ParticleSystemTarget::Tick() {
    if (!Target)
        return;
    ParticleSystem& system = *GetNode().Get<ParticleSystem>();
    const bool isLocal = system.Settings().space == ParticleSettings::Space::Local;
    // The goal must be in the same space as the particle positions, or the mix below would blend
    // unrelated coordinates.
    const Vec2 goal = isLocal ? GetNode().ToLocal(Target->WorldPosition()) : Target->WorldPosition();
    for (Particle& particle : system.Particles()) {
        // At Speed 1 and SpeedSmoothness 2, an age of 0.5 gives a pull of 0.25, a quarter of the
        // remaining way.
        const float pull = std::pow(particle.age, SpeedSmoothness) * Speed;
        // A pull above 1 would carry the particle past the goal; at 1 it sits on it.
        particle.position = glm::mix(particle.position, goal, std::clamp(pull, 0.f, 1.f));
    }
}

} // namespace GameFramework
