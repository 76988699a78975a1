#pragma once

#include "engine/scene/Node.h"

#include <span>

namespace GameFramework {

// A sphere, seen from the front, that the tips of spring bones cannot enter. Its radius is in world units.
struct SpringCollider {
    float Radius = 0.5f;
    Ref<Node> transform;
};

// A node that turns to point at its tip, while the tip swings on a spring.
class SpringBone {
public:
    // Takes the present pose as the pose of rest.
    void Init();
    // One frame's step. The frame's length plays no part.
    void UpdateSpring(float dynamicRatio, Vec2 gravity, float dragScale, float stiffnessScale,
                      std::span<const SpringCollider> colliders);

    // The tip, a child of the bone.
    Ref<Node> FixTransform;
    Ref<Node> transform;
    float Stiffness = 1;
    float Radius = 0.05f;
    float Drag = 1;
    float DynamicRatio = 1;

private:
    void KeepLength();
    void LeaveCollider(const SpringCollider& collider);
    void TurnTowardsTip(float ratio);

    float mInitialLocalRotation = 0;
    Vec2 mInitialLocalRecover{0};
    Vec2 mCurrReferencePos{0};
    Vec2 mPrevReferencePos{0};
    float mInitialSpringLength = 0;
};

} // namespace GameFramework
