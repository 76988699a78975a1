#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

// A smooth curve through the children of its node, in their order. It follows them when they move.
class Spline final : public Behaviour {
public:
    // The world position at that fraction of the curve's length, from 0 at the first way point to 1 at the last.
    Vec2 PointAt(float fraction) const;

    void Check(const Attributes& in) override;

private:
    struct Sample {
        Vec2 point{0};
        float distance = 0;
    };

    void FollowWayPoints() const;

    // Both in the node's own space, so that scrolling the whole path costs nothing.
    mutable std::vector<Vec2> mWayPoints;
    mutable std::vector<Sample> mSamples;
};
