#pragma once

#include "engine/core/Math.h"

#include <array>
#include <span>
#include <vector>

namespace GameFramework {

// Plane geometry, which the game reaches as members of ZelkUtils. A polygon is its points in order, the last joined to
// the first. For one that crosses itself or repeats a point the answers mean nothing, but they always come.
class Geometry2D {
public:
    using Points = std::span<const Vec2>;
    using Points3 = std::span<const Vec3>;

    // One piece of a cut polygon. Its side is 1 to the left of the cut, -1 to the right, and 0 when it lies on it.
    struct PolygonPointSet {
        std::vector<Vec2> Points;
        int Side = 0;
    };

    template <class Point>
    struct Mesh {
        std::vector<Point> vertices;
        std::vector<Vec2> uvs;
        std::vector<int> triangles;
    };

    struct Foot {
        Vec2 point;
        // Positive to the left.
        float distance;
    };

    // The two edges of a band at one corner; up is on the left.
    struct BandCorner {
        Vec2 up{0};
        Vec2 down{0};
    };

    static std::vector<Vec2> V3sToV2s(Points3 v3s) { return {v3s.begin(), v3s.end()}; }
    static std::vector<Vec3> V2sToV3s(Points v2s);

    // -- Lines

    // Counter-clockwise degrees, from -180 up to but not including 180.
    static float CalcIncludedAngle2D(Vec2 from, Vec2 to);
    // None unless the perpendicular falls strictly between the ends.
    static std::optional<Foot> ClosestPointOnLine2D(Vec2 point, Vec2 start, Vec2 end);
    // Zero for three points on a line; otherwise the sign tells the side.
    static float IsPointOnLine2D(Vec2 p, Vec2 start, Vec2 end) { return static_cast<float>(mult(start, end, p)); }
    static double mult(Vec2 a, Vec2 b, Vec2 c);
    // Of two endless lines; not finite when they are parallel.
    static Vec2 CalcLineIntersection2D(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);
    // Touching counts.
    static bool IsLineSegmentIntersect(Vec2 aa, Vec2 bb, Vec2 cc, Vec2 dd);
    // One more point than the precision, from the first control point to the last.
    static std::vector<Vec2> BezierCurveWithArray(int precision, Points points);
    static std::vector<Vec2> BezierCurve(int precision, Points points) {
        return BezierCurveWithArray(precision, points);
    }

    // -- Polygons

    static bool IsPointInPoly2D(Vec2 point, Points poly);
    static float CalcTriangleArea2D(Vec2 p1, Vec2 p2, Vec2 p3);
    static float CalcPolygonArea2D(Points points);
    // Three indices a triangle. None for fewer than three points.
    static std::optional<std::vector<int>> Polygon2Triangles2D(Points points);
    static std::optional<std::vector<int>> Polygon2Triangles2D(Points3 points) {
        return Polygon2Triangles2D(V3sToV2s(points));
    }
    // Rounds each corner, over that share of its edges' halves.
    static std::vector<Vec3> SmoothingPolygon2D(Points3 points, float range, int precision, bool cornerEquidistance);
    // Drops points whose corner has a smaller area than that.
    static std::vector<Vec2> OptimizePolygon2D(Points inpoints, float optimization);

    // -- Cuts. None when the line does not go right through any part of the polygon.

    static std::optional<std::vector<PolygonPointSet>> CutPolygon2D(Vec2 start, Vec2 end, Points points);
    // Takes a strip out, and keeps only pieces above the area.
    static std::optional<std::vector<PolygonPointSet>> CutPolygon2D(Vec2 start, Vec2 end, float cutLineWidth,
                                                                    float minArea, Points points);

    // -- Meshes

    // The mitred corner at the middle one of exactly three points.
    static BandCorner CalcThreePointsIntersection2D(float width, Points threePoints);
    // A closed band along the polygon. With calcUv each edge has its own corners, and u is the length walked.
    static std::optional<Mesh<Vec2>> CalcPolygonOutlineBorder2D(Points linePoints, float width, bool calcUv);
    // A square at each corner and a quad along each edge. These fill the first third of the arrays; the rest is zero.
    static Mesh<Vec3> CalcPolygonOutline(Points3 polygonPoints, float radius);
    // A quad on each edge that faces the light. None when there is no such edge.
    static std::optional<Mesh<Vec3>> CalcPolygonHighlightArea(Points3 points, Vec2 lightDirection, float width);

private:
    // The space whose origin is the start and whose x axis points at the end, and the way into it.
    static Affine LineFrame(Vec2 start, Vec2 end);
    static Vec2 InLineFrame(Vec2 point, Vec2 start, Vec2 end) {
        return LineFrame(start, end).Inverse().value_or(Affine()).Point(point);
    }
    // A step of that length to the left of the direction; none for no direction.
    static Vec2 LeftOf(Vec2 direction, float length);
};

} // namespace GameFramework
