#pragma once

// The engine's geometry: points, rectangles and affine transforms. The y axis points up and angles are in degrees,
// counter-clockwise.

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cmath>
#include <optional>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;

// An upright rectangle, from its lower left corner to its upper right one.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect At(Vec2 corner, Vec2 size) { return {corner, corner + size}; }

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    Vec2 PointAt(Vec2 fraction) const { return min + Size() * fraction; }
    Vec2 FractionOf(Vec2 point) const { return (point - min) / Size(); }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

    bool operator==(const Rect&) const = default;
};

// Maps one plane into another: where the two axes and the origin end up.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0};

    // Scales, then turns, then moves. This and Bounds are worked out for every node drawn, and so are inlined.
    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        if (degrees == 0)
            return {{scale.x, 0}, {0, scale.y}, position};
        return From(position, TurnOf(degrees), scale);
    }
    // The same, for a turn that TurnOf has worked out, so that what keeps its turn need not work it out again.
    static Affine From(Vec2 position, Vec2 turn, Vec2 scale) {
        return {turn * scale.x, Vec2(-turn.y, turn.x) * scale.y, position};
    }
    // Where the x axis points once turned: the cosine and the sine.
    static Vec2 TurnOf(float degrees) {
        if (degrees == 0)
            return {1, 0};
        const float radians = glm::radians(degrees);
        return {std::cos(radians), std::sin(radians)};
    }

    Vec2 Direction(Vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
    Vec2 Point(Vec2 point) const { return Direction(point) + origin; }
    // The smallest upright rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const {
        const Vec2 half = rect.Size() * 0.5f;
        // The standard library's abs clears the sign bit and takes no branch.
        const auto abs = [](Vec2 v) { return Vec2(std::abs(v.x), std::abs(v.y)); };
        const Vec2 reach = abs(xAxis * half.x) + abs(yAxis * half.y);
        const Vec2 centre = Point(rect.Centre());
        return {centre - reach, centre + reach};
    }
    // None when the plane is squashed flat, as it is at a scale of zero.
    std::optional<Affine> Inverse() const;

    // The inner transform is applied first.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
    }
    bool operator==(const Affine&) const = default;
};
