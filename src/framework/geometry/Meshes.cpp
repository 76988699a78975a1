/*
 * Builds triangle meshes from a polygon's points: a mitred band, an outline of squares and quads,
 * and strips along the lit edges. The corners of a band are worked out first and then either
 * shared by neighbouring edges or copied for each edge. The quads that have their own vertices go
 * through AddQuad, which keeps vertices and uvs the same length and shifts the indices. Each call
 * fills a mesh of its own, and the order in which quads are added is the order of the arrays.
 */
#include "framework/geometry/Geometry2D.h"

#include <cmath>

namespace GameFramework {

namespace {

// With u fixed at the middle, the texture varies across a band but not along it.
constexpr Vec2 kUpperEdge{0.5f, 1};
constexpr Vec2 kLowerEdge{0.5f, 0};

// The indices count from the first of the vertices that are added.
template <class Point>
void AddQuad(Geometry2D::Mesh<Point>& mesh, std::array<Point, 4> vertices, std::array<Vec2, 4> uvs,
             std::array<int, 6> indices) {
    // The indices must go in before the vertices, because the vertex count at this moment is the
    // number of the quad's first one.
    for (const int index : indices)
        mesh.triangles.push_back(static_cast<int>(mesh.vertices.size()) + index);
    mesh.vertices.insert(mesh.vertices.end(), vertices.begin(), vertices.end());
    mesh.uvs.insert(mesh.uvs.end(), uvs.begin(), uvs.end());
}

Geometry2D::Mesh<Vec2> BandOfSharedCorners(std::span<const Geometry2D::BandCorner> corners) {
    Geometry2D::Mesh<Vec2> mesh;
    for (const auto& [up, down] : corners) {
        mesh.vertices.insert(mesh.vertices.end(), {up, down});
        mesh.uvs.insert(mesh.uvs.end(), {kUpperEdge, kLowerEdge});
    }
    // The upper vertex of the last corner. Three corners make six vertices, so last is 4; the loop
    // joins 0-1 to 2-3 and 2-3 to 4-5, and the line after it closes the band from 4-5 back to 0-1.
    const int last = static_cast<int>(mesh.vertices.size()) - 2;
    for (int k = 0; k < last; k += 2)
        mesh.triangles.insert(mesh.triangles.end(), {k, k + 1, k + 2, k + 1, k + 2, k + 3});
    mesh.triangles.insert(mesh.triangles.end(), {0, 1, last, 1, last + 1, last});
    return mesh;
}

} // namespace

Geometry2D::BandCorner Geometry2D::CalcThreePointsIntersection2D(float width, Points threePoints) {
    if (threePoints.size() != 3)
        return {};
    const Vec2 corner = threePoints[1];
    const Vec2 before = LeftOf(corner - threePoints[0], 1);
    const Vec2 after = LeftOf(threePoints[2] - corner, 1);
    // The mitre in a form that also holds where the two edges run straight on. A hairpin has none.
    constexpr float kHairpin = 1e-6f;
    const float closeness = 1 + glm::dot(before, after);
    // Dividing by the closeness stretches the mitre until both edges keep their full width. For a
    // right angle with normals (0, 1) and (-1, 0) and a width of 2 it is (-1, 1), one unit away
    // from either edge. If one neighbour repeats the corner, its normal is zero, the closeness is
    // 1 and the other edge's normal is used alone.
    const Vec2 mitre = (closeness > kHairpin ? (before + after) / closeness : before) * (width / 2);
    return {corner + mitre, corner - mitre};
}

std::optional<Geometry2D::Mesh<Vec2>> Geometry2D::CalcPolygonOutlineBorder2D(Points linePoints, float width,
                                                                             bool calcUv) {
    const std::size_t count = linePoints.size();
    if (count < 3)
        return std::nullopt;
    std::vector<BandCorner> corners;
    for (std::size_t i = 0; i < count; ++i) {
        // Adding count before subtracting 1 keeps the unsigned index from wrapping below zero at
        // the first point.
        const std::array three{linePoints[(i + count - 1) % count], linePoints[i], linePoints[(i + 1) % count]};
        corners.push_back(CalcThreePointsIntersection2D(width, three));
    }
    if (!calcUv)
        return BandOfSharedCorners(corners);

    Mesh<Vec2> mesh;
    float walked = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t next = (i + 1) % count;
        const auto uv = [&](Vec2 point, float v) {
            // A mitred corner lies before or beyond the end of its edge, and u follows it there.
            // On a counter-clockwise square of side 10 with width 2, the first edge's upper side
            // runs from 1 to 9 and its lower side from -1 to 11. The next edge starts again from
            // 10, so the two cannot share vertices.
            return Vec2(walked + InLineFrame(point, linePoints[i], linePoints[next]).x, v);
        };
        const BandCorner& from = corners[i];
        const BandCorner& to = corners[next];
        AddQuad(mesh, {from.up, from.down, to.up, to.down},
                {uv(from.up, 1), uv(from.down, 0), uv(to.up, 1), uv(to.down, 0)}, {0, 1, 2, 1, 2, 3});
        walked += glm::distance(linePoints[i], linePoints[next]);
    }
    return mesh;
}

Geometry2D::Mesh<Vec3> Geometry2D::CalcPolygonOutline(Points3 polygonPoints, float radius) {
    constexpr std::size_t kRoomFactor = 3;
    Mesh<Vec3> mesh;
    for (const Vec3 point : polygonPoints) {
        const auto at = [&](float x, float y) { return Vec3(point.x + x * radius, point.y + y * radius, 0); };
        AddQuad(mesh, {at(-1, -1), at(1, -1), at(1, 1), at(-1, 1)}, {Vec2(0, 0), {1, 0}, {1, 1}, {0, 1}},
                {0, 2, 1, 0, 3, 2});
    }
    for (std::size_t i = 0; i < polygonPoints.size(); ++i) {
        const Vec3 from = polygonPoints[i];
        const Vec3 to = polygonPoints[(i + 1) % polygonPoints.size()];
        // The step goes to both sides, so an edge is twice the radius wide, as the squares are.
        const Vec3 left(LeftOf(to - from, radius), 0);
        AddQuad(mesh, {from + left, to + left, from - left, to - left},
                {kUpperEdge, kUpperEdge, kLowerEdge, kLowerEdge}, {0, 1, 2, 1, 3, 2});
    }
    // A square polygon has 16 corner and 16 edge vertices, which grow to 96, and 48 indices, which
    // grow to 144. The added indices are all 0, so their triangles have no area. The uvs take
    // their size from the vertices, which must therefore be enlarged first.
    mesh.vertices.resize(mesh.vertices.size() * kRoomFactor, Vec3(0));
    mesh.uvs.resize(mesh.vertices.size(), Vec2(0));
    mesh.triangles.resize(mesh.triangles.size() * kRoomFactor);
    return mesh;
}

std::optional<Geometry2D::Mesh<Vec3>> Geometry2D::CalcPolygonHighlightArea(Points3 points, Vec2 lightDirection,
                                                                           float width) {
    constexpr float kProbe = 0.001f;
    const std::vector<Vec2> flat = V3sToV2s(points);
    // Against the light's direction and of length 1. A zero direction falls back to the frame's
    // default x axis and gives (-1, 0).
    const Vec2 towardsLight = -LineFrame(Vec2(0), lightDirection).xAxis;
    const Vec3 depth(towardsLight * width, 0);
    Mesh<Vec3> mesh;
    for (std::size_t i = 0; i < flat.size(); ++i) {
        const Vec3 from(flat[i], 0);
        const Vec3 to(flat[(i + 1) % flat.size()], 0);
        // An edge faces the light if a small step from its middle towards the light leaves the
        // polygon, so the points may run either way round. In a square from 0 to 10 with light
        // along (0, -1), the top edge is tested at (5, 10.001), which is outside, and the bottom
        // one at (5, 0.001), which is inside.
        if (!IsPointInPoly2D(Vec2(from + to) / 2.f + towardsLight * kProbe, flat))
            AddQuad(mesh, {to, from, from + depth, to + depth}, {kLowerEdge, kLowerEdge, kUpperEdge, kUpperEdge},
                    {0, 1, 2, 0, 2, 3});
    }
    return mesh.vertices.empty() ? std::nullopt : std::optional(std::move(mesh));
}

} // namespace GameFramework
