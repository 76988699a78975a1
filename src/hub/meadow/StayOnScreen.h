#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

// Lets its node wait at the edge of the screen while the parent is scrolled out of sight.
class StayOnScreen : public Behaviour {
public:
    void OnCreated() override;
    void LateTick() override;

private:
    Vec2 mHome{0};
};
