#pragma once

#include "engine/scene/Node.h"

namespace GameFramework {

// Draws the particles of its node's system to a target, ever harder as they age.
class ParticleSystemTarget : public Behaviour {
public:
    float Speed = 1;
    // The higher, the longer the particles fly free before the pull sets in.
    float SpeedSmoothness = 1;
    Ref<Node> Target;

    void Read(Attributes& in) override;
    void Tick() override;
};

} // namespace GameFramework
