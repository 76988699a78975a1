/*
 * Works out angles, crossings, nearest points and curves from coordinates alone, with no stored
 * state. mult gives twice the signed area of a triangle, and its sign or ratio settles the angles,
 * crossings and segment tests. LineFrame gives a line its own axes, so that x is the way along it
 * and y the distance from it.
 */
#include "framework/geometry/Geometry2D.h"

#include <algorithm>
#include <cmath>

namespace GameFramework {

std::vector<Vec3> Geometry2D::V2sToV3s(Points v2s) {
    std::vector<Vec3> v3s;
    for (const Vec2 point : v2s)
        v3s.emplace_back(point, 0);
    return v3s;
}

Affine Geometry2D::LineFrame(Vec2 start, Vec2 end) {
    // Without a length there is no direction, so the world's axes stand in and the frame can still
    // be inverted.
    const Vec2 left = start == end ? Vec2(0, 1) : LeftOf(end - start, 1);
    return {{left.y, -left.x}, left, start};
}

Vec2 Geometry2D::LeftOf(Vec2 direction, float length) {
    const float own = glm::length(direction);
    return own > 0 ? Vec2(-direction.y, direction.x) * (length / own) : Vec2(0);
}

double Geometry2D::mult(Vec2 a, Vec2 b, Vec2 c) {
    return (double{a.x} - c.x) * (double{b.y} - c.y) - (double{b.x} - c.x) * (double{a.y} - c.y);
}

float Geometry2D::CalcIncludedAngle2D(Vec2 from, Vec2 to) {
    const double cross = mult(from, to, Vec2(0));
    const auto angle = static_cast<float>(glm::degrees(std::atan2(std::abs(cross), glm::dot(from, to))));
    // Straight back has a cross product of 0 and so gives -180, not 180.
    return cross > 0 ? angle : -angle;
}

std::optional<Geometry2D::Foot> Geometry2D::ClosestPointOnLine2D(Vec2 point, Vec2 start, Vec2 end) {
    const Vec2 local = InLineFrame(point, start, end);
    // With start equal to end the range is empty. The negated test refuses NaN as well.
    if (!(local.x > 0 && local.x < InLineFrame(end, start, end).x))
        return std::nullopt;
    return Foot{LineFrame(start, end).Point({local.x, 0}), local.y};
}

Vec2 Geometry2D::CalcLineIntersection2D(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    // The share of the way from p1 to p2. For (0, 0), (2, 0) and (1, -1), (1, 1) it is 2 / 4,
    // which gives (1, 0).
    const double along = mult(p3, p4, p1) / mult(p2 - p1, p4 - p3, Vec2(0));
    return p1 + (p2 - p1) * static_cast<float>(along);
}

bool Geometry2D::IsLineSegmentIntersect(Vec2 aa, Vec2 bb, Vec2 cc, Vec2 dd) {
    // For four points on one line all products are 0, so the boxes must tell (0, 0)-(1, 0) from
    // (2, 0)-(3, 0).
    const Rect common = Rect{glm::min(aa, bb), glm::max(aa, bb)}.Intersection({glm::min(cc, dd), glm::max(cc, dd)});
    return common.Width() >= 0 && common.Height() >= 0 && mult(bb, cc, aa) * mult(bb, dd, aa) <= 0 &&
           mult(dd, aa, cc) * mult(dd, bb, cc) <= 0;
}

std::vector<Vec2> Geometry2D::BezierCurveWithArray(int precision, Points points) {
    if (points.size() < 2)
        return {points.begin(), points.end()};
    precision = std::max(precision, 1);
    std::vector<Vec2> curve;
    for (int step = 0; step <= precision; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(precision);
        std::vector<Vec2> blend(points.begin(), points.end());
        // Each pass blends neighbours in place and drops the last point: at t = 0.5, the x values
        // 0, 2, 8 become 1, 5 and then 3.
        for (; blend.size() > 1; blend.pop_back())
            for (std::size_t i = 0; i + 1 < blend.size(); ++i)
                blend[i] = glm::mix(blend[i], blend[i + 1], t);
        curve.push_back(blend.front());
    }
    return curve;
}

} // namespace GameFramework
