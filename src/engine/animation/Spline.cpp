#include "engine/animation/Spline.h"

#include "engine/resources/Attributes.h"
#include "engine/scene/Node.h"

#include <algorithm>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

namespace {

constexpr int kSamplesPerSpan = 48;

// The direction in which the curve passes a way point: from its one neighbour towards the other.
Vec2 Heading(const std::vector<Vec2>& points, std::size_t index) {
    const Vec2 across = points[std::min(index + 1, points.size() - 1)] - points[index == 0 ? 0 : index - 1];
    return across == Vec2(0) ? across : glm::normalize(across);
}

} // namespace

Vec2 Spline::PointAt(float fraction) const {
    FollowWayPoints();
    if (mSamples.empty())
        return GetNode().WorldPosition();
    const float distance = std::clamp(fraction, 0.0f, 1.0f) * mSamples.back().distance;
    const auto next = std::ranges::upper_bound(mSamples, distance, {}, &Sample::distance);
    const Sample& previous = *std::prev(next);
    if (next == mSamples.end())
        return GetNode().ToWorld(previous.point);
    const float between = (distance - previous.distance) / (next->distance - previous.distance);
    return GetNode().ToWorld(glm::mix(previous.point, next->point, between));
}

void Spline::Check(const Attributes& in) {
    if (GetNode().ChildCount() < 2)
        in.Report("a spline needs at least two way points");
}

void Spline::FollowWayPoints() const {
    const auto& children = GetNode().Children();
    if (std::ranges::equal(children, mWayPoints, {}, &Node::LocalPosition))
        return;
    mWayPoints.clear();
    for (const auto& child : children)
        mWayPoints.push_back(child->LocalPosition());

    mSamples.clear();
    if (!mWayPoints.empty())
        mSamples.push_back({mWayPoints.front(), 0});
    for (std::size_t i = 0; i + 1 < mWayPoints.size(); ++i) {
        // Tangents as long as their own span keep a short span beside a long one from tying a knot.
        const float span = glm::distance(mWayPoints[i], mWayPoints[i + 1]);
        const Vec2 leaving = Heading(mWayPoints, i) * span;
        const Vec2 arriving = Heading(mWayPoints, i + 1) * span;
        for (int step = 1; step <= kSamplesPerSpan; ++step) {
            const float along = static_cast<float>(step) / kSamplesPerSpan;
            const Vec2 point = glm::hermite(mWayPoints[i], leaving, mWayPoints[i + 1], arriving, along);
            mSamples.push_back({point, mSamples.back().distance + glm::distance(mSamples.back().point, point)});
        }
    }
}
