/*
 * Simulates a bone's tip as a point with momentum in world space and turns the bone to follow it.
 * Init records the rest pose and must run before the first UpdateSpring. Each step moves the tip,
 * pulls it back to the bone's length, pushes it out of colliders and finally sets the rotation.
 */
#include "framework/animation/SpringBone.h"

#include <cmath>

namespace GameFramework {

namespace {

Vec2 UnitOrZero(Vec2 vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : Vec2(0);
}

// Signed, and positive anticlockwise: from (1, 0) to (0, 1) gives atan2(1, 0), which is 90
// degrees.
float DegreesBetween(Vec2 from, Vec2 to) {
    return glm::degrees(std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)));
}

} // namespace

void SpringBone::Init() {
    mInitialLocalRotation = transform->Rotation();
    mInitialLocalRecover = UnitOrZero(FixTransform->LocalPosition());
    mInitialSpringLength = glm::distance(transform->WorldPosition(), FixTransform->WorldPosition());
    mCurrReferencePos = mPrevReferencePos = FixTransform->WorldPosition();
}

void SpringBone::UpdateSpring(float dynamicRatio, Vec2 gravity, float dragScale, float stiffnessScale,
                              std::span<const SpringCollider> colliders) {
    // A ratio of zero or less returns before the pose is touched, so the node keeps the rotation
    // it has.
    const float ratio = DynamicRatio * dynamicRatio;
    if (ratio <= 0 || !transform)
        return;
    // The rest direction below is read from the node's transform, so last frame's swing has to be
    // undone first.
    transform->SetRotation(mInitialLocalRotation);

    // Velocity is not stored: it is the distance the tip moved in the last step, corrections
    // included.
    const Vec2 velocity = mCurrReferencePos - mPrevReferencePos;
    const Vec2 restDirection = UnitOrZero(transform->LocalToWorld().Direction(mInitialLocalRecover));
    const Vec2 force = gravity - velocity * Drag * dragScale + restDirection * Stiffness * stiffnessScale;
    mPrevReferencePos = mCurrReferencePos;
    mCurrReferencePos += velocity + force;
    KeepLength();
    for (const SpringCollider& collider : colliders)
        LeaveCollider(collider);
    TurnTowardsTip(std::min(ratio, 1.0f));
}

void SpringBone::KeepLength() {
    const Vec2 joint = transform->WorldPosition();
    mCurrReferencePos = joint + UnitOrZero(mCurrReferencePos - joint) * mInitialSpringLength;
}

void SpringBone::LeaveCollider(const SpringCollider& collider) {
    if (!collider.transform)
        return;
    const Vec2 centre = collider.transform->WorldPosition();
    const float reach = Radius + collider.Radius;
    if (glm::distance(centre, mCurrReferencePos) >= reach)
        return;
    // With radii of 0.05 and 0.5, a tip 0.3 from the centre is moved out to 0.55. That changes its
    // distance from the joint, so the length is restored afterwards.
    mCurrReferencePos = centre + UnitOrZero(mCurrReferencePos - centre) * reach;
    KeepLength();
}

// The angle is measured in the parent's space, where it is right under a mirrored parent, too.
void SpringBone::TurnTowardsTip(float ratio) {
    const Ref<Node> parent = transform->Parent();
    const auto fromJoint = [&](Vec2 point) {
        return (parent ? parent->ToLocal(point) : point) - transform->LocalPosition();
    };
    const Vec2 aim = Affine::From({}, mInitialLocalRotation, transform->Scale()).Direction(mInitialLocalRecover);
    // The ratio scales the turn away from rest: 40 degrees at a ratio of 0.25 turns the bone by
    // 10.
    transform->SetRotation(mInitialLocalRotation + DegreesBetween(aim, fromJoint(mCurrReferencePos)) * ratio);
}

} // namespace GameFramework
