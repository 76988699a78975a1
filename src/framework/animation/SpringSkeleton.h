#pragma once

#include "framework/animation/SpringBone.h"

namespace GameFramework {

// Lets chains of nodes (hair, ribbons, wings) swing and settle on top of their animation. Forces are in world units a
// frame.
class SpringSkeleton : public Behaviour {
public:
    void Read(Attributes& in) override;
    void OnFirstFrame() override;
    void LateTick() override;

    Vec2 Gravity{0, -0.0001f};
    // The strength of gusts, and how quickly they change.
    Vec2 RandomGravity{0};
    float RandomGravitySpeed = 1;
    float StiffnessScale = 0.01f;
    float DynamicRatio = 1;
    float DragScale = 0.4f;

private:
    std::vector<SpringCollider> mSpringColliders;
    // Parents come before their children.
    std::vector<SpringBone> mSpringBones;
};

} // namespace GameFramework
