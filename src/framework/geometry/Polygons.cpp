#include "framework/geometry/Geometry2D.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace GameFramework {

namespace {

// Indices of a polygon's points, in their order around a part of it.
using Ring = std::vector<int>;

// The point that keeps the ring's first corner from being cut off, by its place in the ring. Of those inside that
// corner it is the one farthest from the base: only that one is sure to be seen from the tip, the nearest is not.
std::optional<std::size_t> FindIntruder(const Ring& ring, Geometry2D::Points points) {
    const Vec2 tip = points[ring.front()];
    const Vec2 next = points[ring[1]];
    const Vec2 previous = points[ring.back()];
    const double turn = Geometry2D::mult(next, previous, tip);
    if (turn == 0)
        return std::nullopt;

    std::optional<std::size_t> intruder;
    double deepest = 0;
    for (std::size_t place = 2; place + 1 < ring.size(); ++place) {
        const Vec2 point = points[ring[place]];
        const double depth = Geometry2D::mult(next, previous, point) / turn;
        const bool isInside = depth >= 0 && Geometry2D::mult(tip, next, point) / turn >= 0 &&
                              Geometry2D::mult(previous, tip, point) / turn >= 0;
        if (isInside && (!intruder || depth > deepest)) {
            intruder = place;
            deepest = depth;
        }
    }
    return intruder;
}

Vec2 Shortened(Vec2 step, float length) {
    return glm::length(step) > length ? glm::normalize(step) * length : step;
}

} // namespace

bool Geometry2D::IsPointInPoly2D(Vec2 point, Points poly) {
    bool isInside = false;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const Vec2 a = poly[i];
        const Vec2 b = poly[(i + poly.size() - 1) % poly.size()];
        if ((a.y > point.y) != (b.y > point.y) && a.x + (a.y - point.y) * (b.x - a.x) / (a.y - b.y) < point.x)
            isInside = !isInside;
    }
    return isInside;
}

float Geometry2D::CalcTriangleArea2D(Vec2 p1, Vec2 p2, Vec2 p3) {
    return static_cast<float>(std::abs(mult(p1, p2, p3)) / 2);
}

float Geometry2D::CalcPolygonArea2D(Points points) {
    const std::vector<int> corners = Polygon2Triangles2D(points).value_or(std::vector<int>());
    float area = 0;
    for (std::size_t i = 0; i < corners.size(); i += 3)
        area += CalcTriangleArea2D(points[corners[i]], points[corners[i + 1]], points[corners[i + 2]]);
    return area;
}

// The leftmost corner of a ring is never a hollow one. It is cut off, or else the ring is split from there.
std::optional<std::vector<int>> Geometry2D::Polygon2Triangles2D(Points points) {
    if (points.size() < 3)
        return std::nullopt;
    std::vector<int> triangles;
    std::vector<Ring> waiting(1, Ring(points.size()));
    std::iota(waiting[0].begin(), waiting[0].end(), 0);
    while (!waiting.empty()) {
        Ring ring = std::move(waiting.back());
        waiting.pop_back();
        if (ring.size() > 3)
            std::rotate(ring.begin(), std::ranges::min_element(ring, {}, [&](int index) { return points[index].x; }),
                        ring.end());

        if (const std::optional<std::size_t> place = FindIntruder(ring, points)) {
            Ring rest{ring.front()};
            rest.insert(rest.end(), ring.begin() + *place, ring.end());
            ring.resize(*place + 1);
            waiting.push_back(std::move(rest));
        } else {
            triangles.insert(triangles.end(), {ring.front(), ring[1], ring.back()});
            ring.front() = ring.back();
            ring.pop_back();
        }
        if (ring.size() >= 3)
            waiting.push_back(std::move(ring));
    }
    return triangles;
}

std::vector<Vec3> Geometry2D::SmoothingPolygon2D(Points3 points, float range, int precision, bool cornerEquidistance) {
    const float reach = std::clamp(range, 0.f, 1.f) / 2;
    std::vector<Vec3> smooth;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 corner = points[i];
        const Vec2 back = (Vec2(points[(i + points.size() - 1) % points.size()]) - corner) * reach;
        const Vec2 ahead = (Vec2(points[(i + 1) % points.size()]) - corner) * reach;
        const float longest = cornerEquidistance ? std::min(glm::length(back), glm::length(ahead)) : INFINITY;
        const std::array controls{corner + Shortened(back, longest), corner, corner + Shortened(ahead, longest)};
        for (const Vec2 point : BezierCurve(precision, controls))
            smooth.emplace_back(point, 0);
    }
    return smooth;
}

// One walk around. Dropping a point next to the first one, or the first one itself, ends it.
std::vector<Vec2> Geometry2D::OptimizePolygon2D(Points inpoints, float optimization) {
    std::vector<Vec2> ring(inpoints.begin(), inpoints.end());
    for (std::size_t at = 0; ring.size() > 1 && at < ring.size();) {
        const std::size_t next = (at + 1) % ring.size();
        if (!(CalcTriangleArea2D(ring[at], ring[next], ring[(at + 2) % ring.size()]) < optimization)) {
            ++at;
            continue;
        }
        if (next == 0) {
            ring.front() = ring.back();
            ring.pop_back();
            break;
        }
        ring.erase(ring.begin() + next);
        if (at == 0)
            break;
    }
    return ring;
}

} // namespace GameFramework
