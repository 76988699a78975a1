#pragma once

#include "engine/scene/Node.h"

// Lets the pointer reach the graphics on its node and below it. Disabling it switches all of them off, also those that
// have a raycaster of their own, and the pointer reaches what lies behind.
class Raycaster final : public Behaviour {
public:
    // There is a raycaster on the node or above it, and none of them is disabled.
    static bool Admits(const Node& node);
};
