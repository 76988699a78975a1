/*
 * Walks a spline through four unevenly spaced way points in equal fractions and checks that the
 * point advances by near-equal lengths, turns only gradually and stops at the ends for fractions
 * outside the path.
 */
#include "engine/animation/Spline.h"
#include "support/EngineTest.h"

namespace {

using SplineTest = EngineTest;

TEST_F(SplineTest, EqualFractionsAreEqualStepsWithoutCorners) {
    const Ref<Node> path = Build(R"(
        <node name="Path" pos="1000,0"><Spline/>
          <node name="a"/><node name="b" pos="60,0"/><node name="c" pos="400,200"/><node name="d" pos="900,0"/>
        </node>)");
    const Ref<Spline> spline = path->Get<Spline>();
    EXPECT_THAT(spline->PointAt(-1), IsNear({1000, 0}));
    EXPECT_THAT(spline->PointAt(1), IsNear({1900, 0}));

    constexpr float kStep = 0.005f;
    Vec2 stride = spline->PointAt(kStep) - spline->PointAt(0);
    float nearestToC = 1000;
    for (float at = kStep; at < 1 - kStep; at += kStep) {
        const Vec2 next = spline->PointAt(at + kStep) - spline->PointAt(at);
        ASSERT_NEAR(glm::length(next), glm::length(stride), 0.05) << at;
        ASSERT_LT(glm::distance(next, stride), 1) << at;
        stride = next;
        nearestToC = std::min(nearestToC, glm::distance(spline->PointAt(at), Vec2(1400, 200)));
    }
    // The straight legs between the way points add up to about 993, so a step of 0.005 is roughly
    // 5 long and some sample should fall about 2.5 or less from c.
    EXPECT_LT(nearestToC, 3);

    path->Find("d")->SetLocalPosition({400, 200});
    EXPECT_THAT(spline->PointAt(1), IsNear({1400, 200})) << "way points may move, even onto one another";
}

} // namespace
