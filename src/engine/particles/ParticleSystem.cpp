/*
 * Simulates particles frame by frame and draws them as sprites. Animate first moves the living,
 * then emits those due in the stretch of time just passed, then removes the expired. Positions and
 * velocities are in the node's space or in the world's, as the settings say; Draw and LocalBounds
 * bring them back to the node through ToNode. The particles point to sprites that mSettings owns,
 * so the settings must outlast them.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/timing/Time.h"
#include "engine/render/graphics/Painter.h"
#include "engine/render/pictures/Sprite.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kFullTurn = 360;
// One swing to and fro takes 360 / 200 = 1.8 seconds.
constexpr float kSwayDegreesPerSecond = 200;

// A vector of length one: 0 degrees gives (1, 0) and 90 gives (0, 1). Swaying and flipping use its
// x alone, as a cosine.
Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

template <class T>
T AnyOf(const std::vector<T>& choices) {
    return choices.empty() ? T() : choices[Random::Looks().Range(0, static_cast<int>(choices.size()))];
}

// The values are spread evenly over a life.
template <class T>
T Sample(const std::vector<T>& curve, float fraction, T neutral) {
    if (curve.size() < 2)
        return curve.empty() ? neutral : curve.front();
    // For the values 0, 1, 0 at a fraction of 0.75 the place is 1.5: halfway from the second to
    // the third, so 0.5.
    const float place = std::clamp(fraction, 0.f, 1.f) * static_cast<float>(curve.size() - 1);
    // At the very end of a life the place is the last index; the cap keeps a value after it to
    // blend towards.
    const std::size_t before = std::min(static_cast<std::size_t>(place), curve.size() - 2);
    return curve[before] + (curve[before + 1] - curve[before]) * (place - static_cast<float>(before));
}

Vec2 BirthPlace(const ParticleSettings& settings, Vec2 outwards) {
    RandomStream& random = Random::Looks();
    switch (settings.shape) {
    case ParticleSettings::Shape::Point: break;
    // The area is the full width and height, hence the half. The root spreads births evenly: a
    // quarter of a disc lies within half its radius, and the root of 0.25 is 0.5.
    case ParticleSettings::Shape::Disc: return outwards * settings.area * 0.5f * std::sqrt(random.Value());
    case ParticleSettings::Shape::Ring: return outwards * settings.area * 0.5f;
    case ParticleSettings::Shape::Box:
        return Vec2{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)} * settings.area;
    }
    return Vec2(0);
}

} // namespace

void ParticleSystem::Read(Attributes& in) {
    // Set before the base class reads its attributes, so that anything read there has the last
    // word.
    SetRaycastTarget(false);
    Graphic::Read(in);
    mSettings.Read(in);
}

void ParticleSystem::OnEnabled() {
    if (mSettings.playsAtOnce)
        Begin();
}

void ParticleSystem::OnDisabled() {
    mIsRunningItsCourse = false;
    // Unlike Stop, which lets flying particles finish, disabling removes them at once.
    mParticles.clear();
}

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : GetNode().GetAllBelow<ParticleSystem>())
        system->Begin();
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : GetNode().GetAllBelow<ParticleSystem>())
        system->mIsRunningItsCourse = false;
}

bool ParticleSystem::IsPlaying() const {
    return std::ranges::any_of(GetNode().GetAllBelow<ParticleSystem>(), [](const Ref<ParticleSystem>& system) {
        return system->mIsRunningItsCourse || !system->mParticles.empty();
    });
}

void ParticleSystem::Begin() {
    // A delay counts up from below zero: with 0.5, nothing is born for the first half second.
    mTime = -mSettings.delay;
    mIsRunningItsCourse = true;
}

void ParticleSystem::Animate() {
    // Must come before the emitting, which already moves each newborn by its own age; the other
    // way round they would move twice.
    for (Particle& particle : mParticles)
        Move(particle, Time::Delta());
    if (mIsRunningItsCourse) {
        const double from = std::exchange(mTime, mTime + Time::Delta());
        // Time runs on while emitting is switched off, so births missed then are not made up for.
        // Without looping, the stretch ends at the duration even if the frame goes past it.
        if (mIsEmitting)
            EmitBetween(std::max(from, 0.0), mSettings.loops ? mTime : std::min<double>(mTime, mSettings.duration));
        mIsRunningItsCourse = mSettings.loops || mTime < mSettings.duration;
    }
    // Done last, so that a newborn whose age already exceeds its life goes as well.
    std::erase_if(mParticles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

// Each is born at its own moment within the frame, so that a stream looks the same at any frame rate.
void ParticleSystem::EmitBetween(double from, double to) {
    const auto forEachBeat = [&](double first, double period, int count) {
        // Takes beats from the start of the stretch up to, but not including, its end, so one on a
        // frame's edge comes once. At 4 a second, the stretch 0.3 to 0.8 starts at beat 2 and
        // emits at 0.5 and 0.75, with ages 0.3 and 0.05.
        for (double beat = std::ceil((from - first) / period); first + beat * period < to; ++beat)
            for (int i = 0; i < count; ++i)
                Emit(mTime - (first + beat * period));
    };
    // The period is one divided by the rate, so a rate of zero must not get there.
    if (mSettings.rate > 0)
        forEachBeat(0, 1.0 / mSettings.rate, 1);
    // Repeats with each round of a loop. Without looping the second beat falls at or after the
    // duration, so each burst comes once.
    for (const ParticleSettings::Burst& burst : mSettings.bursts)
        forEachBeat(burst.time, mSettings.duration, burst.count);
}

void ParticleSystem::Emit(double age) {
    // Births above the limit are lost, not put off. Particles that expire in this frame still
    // count, as they are removed later.
    if (std::ssize(mParticles) >= mSettings.limit || mSettings.sprites.empty())
        return;
    const Vec2 outwards = Heading(Random::Looks().Range(0.f, kFullTurn));
    const Vec2 heading = mSettings.direction ? Heading(mSettings.direction->Draw()) : outwards;
    // In world space the node's transform is applied once, at birth, so particles stay behind when
    // the node moves. In local space they go with it.
    const Affine toSpace = IsInWorldSpace() ? GetNode().LocalToWorld() : Affine();
    mParticles.push_back({.position = toSpace.Point(BirthPlace(mSettings, outwards)),
                          .velocity = toSpace.Direction(heading * mSettings.speed.Draw()),
                          .lifetime = mSettings.lifetime.Draw(),
                          .size = mSettings.size.Draw() * Unit(),
                          .rotation = mSettings.rotation.Draw(),
                          .spin = mSettings.spin.Draw(),
                          .flip = mSettings.flip.Draw(),
                          .phase = Random::Looks().Range(0.f, kFullTurn),
                          .color = AnyOf(mSettings.colors),
                          .sprite = AnyOf(mSettings.sprites).get()});
    // Catches up on the part of the frame since its birth, by the same rules as any other step.
    Move(mParticles.back(), static_cast<float>(age));
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
    const Vec2 before = particle.velocity;
    particle.age += seconds;
    particle.velocity = (before + mSettings.gravity * Unit() * seconds) * std::exp(-mSettings.drag * seconds);
    // The mean of the old and new velocity makes plain gravity exact at any step: from rest, 10
    // units per second squared give 5 units after one second.
    particle.position += (before + particle.velocity) * 0.5f * seconds;
    particle.rotation += particle.spin * seconds;
    // Shifts the position only, not the velocity, so a particle that faces forward does not turn
    // with its sway.
    if (mSettings.sway != 0)
        particle.position.x +=
            mSettings.sway * Unit() * seconds * Heading(particle.phase + particle.age * kSwayDegreesPerSecond).x;
}

float ParticleSystem::Unit() const {
    // Sizes, gravity and sway are set in the node's units. Under a node scaled to 2 in the world,
    // world-space particles get them doubled.
    return IsInWorldSpace() ? glm::length(GetNode().LocalToWorld().yAxis) : 1;
}

std::optional<Affine> ParticleSystem::ToNode() const {
    // Callers treat an empty result as nothing to show.
    return IsInWorldSpace() ? GetNode().LocalToWorld().Inverse() : Affine();
}

Rect ParticleSystem::LocalBounds() {
    const std::optional<Affine> toNode = ToNode();
    if (mParticles.empty() || !toNode)
        return {};
    // Sample blends between neighbours and never goes above the highest value, so that value
    // bounds the growth.
    const float growth = mSettings.sizeOverLife.empty() ? 1 : std::ranges::max(mSettings.sizeOverLife);
    // Starts at a particle rather than at an empty rectangle, which would draw the origin into the
    // bounds.
    Rect bounds = Rect::At(mParticles.front().position, Vec2(0));
    for (const Particle& particle : mParticles)
        bounds = bounds.Union({particle.position - particle.size * growth, particle.position + particle.size * growth});
    return toNode->Bounds(bounds);
}

void ParticleSystem::Draw(Painter& painter) {
    const std::optional<Affine> toNode = ToNode();
    if (!toNode)
        return;
    painter.SetAdditive(mSettings.isAdditive);
    for (const Particle& particle : mParticles) {
        const float life = particle.age / particle.lifetime;
        const Sprite& sprite = *particle.sprite;
        // The longer side gets the particle's size: a sprite of 64 by 32 at size 32 is scaled by
        // 0.5, to 32 by 16.
        Vec2 scale(particle.size * Sample(mSettings.sizeOverLife, life, 1.f) / std::max(sprite.size.x, sprite.size.y));
        // The cosine narrows the width to nothing and on to its mirror image. A flip of 180 comes
        // full circle in 2 seconds, from a start that the phase sets.
        if (particle.flip != 0)
            scale.x *= Heading(particle.phase + particle.age * particle.flip).x;
        const float course =
            mSettings.facesForward ? glm::degrees(std::atan2(particle.velocity.y, particle.velocity.x)) : 0;
        // The graphic's colour tints all its particles; each one's own colour and the curve over
        // its life are multiplied in. Alpha has a further curve of its own below.
        Color color = GetColor() * particle.color * Sample(mSettings.colorOverLife, life, Color::White());
        color.a *= Sample(mSettings.alphaOverLife, life, 1.f);
        painter.DrawSprite(sprite, *toNode * Affine::From(particle.position, particle.rotation + course, scale), color);
    }
}
