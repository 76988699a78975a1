#pragma once

#include "engine/core/objects/Ref.h"

#include <vector>

class RigidBody;

// Moves every running RigidBody in the engine's fixed steps, and reports their contacts. A world unit is a metre.
class Physics {
public:
    // Those that are being simulated.
    static int BodyCount();

    // The engine's own calls. Frames and steps do not keep time with each other, so a frame shows the bodies that
    // fraction of the way through the last step.
    static void Step(float seconds);
    static void Show(float stepFraction);

private:
    friend class RigidBody;
    class ContactQueue;

    static void Add(RigidBody& body);
    static void Remove(RigidBody& body);

    static inline std::vector<Ref<RigidBody>> sBodies;
};
