/*
 * Tests polygon functions by properties on random outlines and by hand-worked numbers on small
 * shapes. RandomSimplePolygon supplies outlines without crossings, and ShoelaceArea measures them
 * independently of the area function under test. Triangles are given as indices, three to a
 * triangle. The last test passes broken outlines to the same functions and asks mainly that they
 * return finite points.
 */
#include "engine/core/Random.h"
#include "framework/utils/ZelkUtils.h"
#include "support/EngineTest.h"

using namespace GameFramework;
using testing::ElementsAre;

namespace {

using Polygon = std::vector<Vec2>;

const Polygon kSquare{{0, 0}, {4, 0}, {4, 4}, {0, 4}};

// Adds the cross products of neighbouring corners as seen from the origin. For kSquare they are 0,
// 16, 16 and 0, so the area is 32 / 2 = 16. The absolute value makes the direction of the outline
// irrelevant.
double ShoelaceArea(const Polygon& polygon) {
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i)
        twice += ZelkUtils::mult(polygon[i], polygon[(i + 1) % polygon.size()], Vec2(0));
    return std::abs(twice) / 2;
}

// Random points, untangled until no two edges cross. That gives spirals and deep bays, in either direction.
Polygon RandomSimplePolygon(RandomStream& random) {
    Polygon points(random.Range(3, 40));
    for (Vec2& point : points)
        point = {random.Range(-10.f, 10.f), random.Range(-10.f, 10.f)};
    const std::size_t count = points.size();
    // The exchange clears the flag before each pass, so the loop ends after the first pass that
    // finds no crossing.
    for (bool isTangled = true; std::exchange(isTangled, false);) {
        for (std::size_t a = 0; a < count; ++a) {
            // Edges that share a corner are skipped: b starts two after a, and for a = 0 the
            // closing edge is left out because it ends in point 0.
            for (std::size_t b = a + 2; b < count - (a == 0); ++b) {
                if (ZelkUtils::IsLineSegmentIntersect(points[a], points[a + 1], points[b], points[(b + 1) % count])) {
                    // Reversing the points between two crossing edges replaces them with two that
                    // do not cross and are shorter together. The outline shrinks with each swap,
                    // so the untangling comes to an end.
                    std::reverse(points.begin() + a + 1, points.begin() + b + 1);
                    isTangled = true;
                }
            }
        }
    }
    return points;
}

TEST(Geometry2D, TrianglesAndTheSidesOfACutAddUpToThePolygon) {
    // The fixed seed gives the same polygons on every run, so a reported round can be repeated.
    RandomStream random(5);
    for (int round = 0; round < 500; ++round) {
        const Polygon polygon = RandomSimplePolygon(random);
        const double area = ShoelaceArea(polygon);
        ASSERT_EQ(ZelkUtils::Polygon2Triangles2D(polygon)->size(), 3 * (polygon.size() - 2));
        ASSERT_NEAR(ZelkUtils::CalcPolygonArea2D(polygon), area, 0.01) << "round " << round;

        // The points lie within 10 of the origin, so a line from x = -20 to x = 20 cannot end
        // inside a polygon. It may still miss it, and then there are no pieces.
        const Vec2 start{-20, random.Range(-10.f, 10.f)};
        const Vec2 end{20, random.Range(-10.f, 10.f)};
        const auto pieces = ZelkUtils::CutPolygon2D(start, end, polygon);
        if (!pieces)
            continue;
        double sum = 0;
        for (const auto& piece : *pieces) {
            sum += ShoelaceArea(piece.Points);
            for (const Vec2 point : piece.Points)
                ASSERT_GE(ZelkUtils::IsPointOnLine2D(point, start, end) * piece.Side, -0.01) << "round " << round;
        }
        ASSERT_NEAR(sum, area, 0.01) << "round " << round;
    }
}

TEST(Geometry2D, ACutMustGoRightThrough) {
    EXPECT_FALSE(ZelkUtils::CutPolygon2D({-1, 1}, {2, 1}, kSquare));
    EXPECT_FALSE(ZelkUtils::CutPolygon2D({2, 1}, {5, 1}, kSquare));

    // The cut is 1 wide and takes away y from 0.5 to 1.5. That leaves 4 x 0.5 = 2 below and 4 x
    // 2.5 = 10 above, and the lower piece is dropped for being smaller than 3.
    const auto pieces = ZelkUtils::CutPolygon2D({-1, 1}, {5, 1}, 1, 3, kSquare).value();
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].Side, 1);
    EXPECT_NEAR(ShoelaceArea(pieces[0].Points), 10, 0.001);
}

TEST(Geometry2D, LinesAnglesAndCurves) {
    EXPECT_FLOAT_EQ(ZelkUtils::CalcIncludedAngle2D({1, 0}, {0, 1}), 90);
    EXPECT_FLOAT_EQ(ZelkUtils::CalcIncludedAngle2D({1, 0}, {-1, 0}), -180);
    // The nearest point would be the end {0, 0} itself, which does not count.
    EXPECT_FALSE(ZelkUtils::ClosestPointOnLine2D({0, 1}, {0, 0}, {4, 0}));
    EXPECT_THAT(ZelkUtils::ClosestPointOnLine2D({3, 1}, {1, 0}, {1, 4})->point, IsNear({1, 1}));
    // The distance has a sign: a point to the right of the line's direction is negative.
    EXPECT_FLOAT_EQ(ZelkUtils::ClosestPointOnLine2D({3, 1}, {1, 0}, {1, 4})->distance, -2);
    // The lines are extended beyond the given points, which segments are not: the next two checks
    // need a real touch.
    EXPECT_THAT(ZelkUtils::CalcLineIntersection2D({0, 0}, {1, 1}, {6, 0}, {5, 1}), IsNear({3, 3}));
    EXPECT_TRUE(ZelkUtils::IsLineSegmentIntersect({0, 0}, {1, 1}, {1, 1}, {2, 0}));
    EXPECT_FALSE(ZelkUtils::IsLineSegmentIntersect({0, 0}, {1, 1}, {2, 2}, {3, 3}));
    // Two steps give three points. The middle one is (P0 + 3 P1 + 3 P2 + P3) / 8, so x = 24 / 8 =
    // 3 and y = 16 / 8 = 2.
    EXPECT_THAT(ZelkUtils::BezierCurve(2, kSquare), ElementsAre(Vec2(0, 0), Vec2(3, 2), Vec2(0, 4)));
}

TEST(Geometry2D, SmoothingAndSimplifying) {
    const auto smooth = ZelkUtils::SmoothingPolygon2D(ZelkUtils::V2sToV3s(Polygon{{0, 0}, {8, 0}, {0, 4}}), 1, 2, true);
    ASSERT_EQ(smooth.size(), 9u);
    // Two steps give three points a corner. At {0, 0} the curve starts and ends 2 away, half the
    // shorter edge, and its middle is a quarter of each end: {0.5, 0.5}.
    EXPECT_THAT(std::span(smooth).first(3), ElementsAre(Vec3(0, 2, 0), Vec3(0.5f, 0.5f, 0), Vec3(2, 0, 0)));

    EXPECT_EQ(ZelkUtils::OptimizePolygon2D(Polygon{{0, 0}, {4, 0}, {4, 1}, {4, 2}, {4, 4}, {0, 4}}, 0.1f), kSquare);
    EXPECT_EQ(ZelkUtils::OptimizePolygon2D(Polygon{{0, 0}, {2, 0}, {4, 0}, {4, 2}, {4, 4}}, 0.1f).size(), 4u);
    // The first point lies on the straight line between the last and the second. It is dropped,
    // and the last point moves to the front.
    EXPECT_EQ(ZelkUtils::OptimizePolygon2D(Polygon{{0, 2}, {0, 0}, {4, 0}, {0, 4}}, 0.1f),
              (Polygon{{0, 4}, {0, 0}, {4, 0}}));
}

TEST(Geometry2D, MeshesFollowTheOutline) {
    const auto band = ZelkUtils::CalcPolygonOutlineBorder2D(kSquare, 2, true).value();
    ASSERT_EQ(band.vertices.size(), 16u);
    // The band of width 2 reaches 1 to each side, so the corner {4, 0} becomes {3, 1} inside and
    // {5, -1} outside.
    EXPECT_THAT(std::span(band.vertices).subspan(4, 4), ElementsAre(Vec2(3, 1), Vec2(5, -1), Vec2(3, 3), Vec2(5, 5)));
    // The first coordinate is the length along the outline. The second edge starts at 4, so its
    // vertices at y = 1, -1, 3 and 5 get 5, 3, 7 and 9. The second coordinate is 1 inside and 0
    // outside.
    EXPECT_THAT(std::span(band.uvs).subspan(4, 4), ElementsAre(Vec2(5, 1), Vec2(3, 0), Vec2(7, 1), Vec2(9, 0)));
    EXPECT_EQ(ZelkUtils::CalcPolygonOutlineBorder2D(kSquare, 2, false)->triangles.size(), 24u);

    const auto diamond = ZelkUtils::V2sToV3s(Polygon{{0, -1}, {1, 0}, {0, 1}, {-1, 0}});
    EXPECT_EQ(ZelkUtils::CalcPolygonOutline(diamond, 1).vertices.size(), 96u);
    // The direction points down, so the two upper edges face it. Each is drawn out by 2 against
    // it, as {1, 0} to {1, 2}; the direction's own length of 3 does not count.
    const auto lit = ZelkUtils::CalcPolygonHighlightArea(diamond, {0, -3}, 2).value();
    ASSERT_EQ(lit.vertices.size(), 8u);
    EXPECT_THAT(std::span(lit.vertices).first(4),
                ElementsAre(Vec3(0, 1, 0), Vec3(1, 0, 0), Vec3(1, 2, 0), Vec3(0, 3, 0)));
}

TEST(Geometry2D, DegeneratePolygonsNeitherHangNorCrash) {
    // No points, one, two, six equal ones, points on one line, and an outline that crosses itself.
    const Polygon cases[] = {
        {},
        {{1, 1}},
        {{0, 0}, {1, 1}},
        Polygon(6, Vec2(2)),
        {{0, 0}, {1, 1}, {3, 3}, {2, 2}, {0, 0}},
        {{0, 0}, {4, 4}, {4, 0}, {0, 4}},
    };
    for (const Polygon& polygon : cases) {
        const std::vector<Vec3> raised = ZelkUtils::V2sToV3s(polygon);
        EXPECT_EQ(ZelkUtils::Polygon2Triangles2D(raised).has_value(), polygon.size() >= 3);
        ZelkUtils::CutPolygon2D({-1, 0.5f}, {5, 0.5f}, 0.1f, 0, polygon);
        // Start and end coincide, so the cut has no direction. These calls only have to return.
        ZelkUtils::CutPolygon2D({1, 1}, {1, 1}, polygon);
        ZelkUtils::OptimizePolygon2D(polygon, 1);
        ZelkUtils::CalcPolygonHighlightArea(raised, {0, 0}, 1);
        std::vector<Vec3> points = ZelkUtils::SmoothingPolygon2D(raised, 1, 0, true);
        std::ranges::copy(ZelkUtils::CalcPolygonOutline(raised, 1).vertices, std::back_inserter(points));
        if (const auto band = ZelkUtils::CalcPolygonOutlineBorder2D(polygon, 1, true))
            std::ranges::copy(ZelkUtils::V2sToV3s(band->vertices), std::back_inserter(points));
        for (const Vec3 point : points)
            EXPECT_TRUE(std::isfinite(point.x + point.y));
    }
}

} // namespace
