#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

// The shape and the surface of the RigidBody on its node. The body takes them when it begins to be simulated.
class BoxCollider : public Behaviour {
public:
    // In the node's units. Without a size the box is as large as the node.
    std::optional<Vec2> size;
    // From the centre of the node's rectangle.
    Vec2 offset{0};
    float friction = 0.4f;
    // From 0, a thud, to 1, which gives back all of the speed.
    float bounce = 0;

    Rect LocalBox() const;

    void Read(Attributes& in) override;
    void Check(const Attributes& in) override;
};
