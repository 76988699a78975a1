#pragma once

#include "engine/particles/ParticleSettings.h"
#include "engine/render/graphics/Graphic.h"

#include <span>

// One live particle. Its lengths are in the space that its system simulates in.
struct Particle {
    Vec2 position{0};
    Vec2 velocity{0};
    float age = 0;
    float lifetime = 1;
    float size = 0;
    float rotation = 0;
    float spin = 0;
    // Degrees a second at which it tumbles like a leaf, and where in its tumbling and swaying it began.
    float flip = 0;
    float phase = 0;
    Color color;
    const Sprite* sprite = nullptr;
};

// Many small pictures that are born, fly and fade. An effect is a blueprint of one or more of these; playing, stopping
// and asking a system includes those below it.
class ParticleSystem : public Graphic {
public:
    const ParticleSettings& Settings() const { return mSettings; }

    // Starts the duration anew. Particles that are still flying go on.
    void Play();
    // No more are born.
    void Stop();
    // Some are flying or still to be born.
    bool IsPlaying() const;

    // These concern this system alone.
    void SetEmitting(bool isEmitting) { mIsEmitting = isEmitting; }
    std::span<Particle> Particles() { return mParticles; }

    void Read(Attributes& in) override;
    void Animate() override;
    void Draw(Painter& painter) override;
    Rect LocalBounds() override;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void Begin();
    void EmitBetween(double from, double to);
    void Emit(double age);
    void Move(Particle& particle, float seconds) const;
    bool IsInWorldSpace() const { return mSettings.space == ParticleSettings::Space::World; }
    // The length of one of the node's units in the space of the simulation.
    float Unit() const;
    std::optional<Affine> ToNode() const;

    ParticleSettings mSettings;
    std::vector<Particle> mParticles;
    // Since the delay ended.
    double mTime = 0;
    bool mIsRunningItsCourse = false;
    bool mIsEmitting = true;
};
