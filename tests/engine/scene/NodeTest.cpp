/*
 * Tests where nodes lie and how they are found: anchors, stretching and margins, a change of
 * parent, a scale of zero, and the order in which a search goes through the tree. Trees are built
 * from XML, and the results are compared in world coordinates or as paths.
 */
#include "engine/core/errors/Failure.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"

namespace {

using NodeTest = EngineTest;

TEST_F(NodeTest, RectanglesFollowTheirParent) {
    const Ref<Node> parent = Build(R"(
        <node name="parent" size="200,100" pivot="bottom-left">
          <node name="corner" anchor="top-right" pos="-10,-20" size="8"/>
          <node name="bar" stretch="x" anchor="bottom" margin="10,0,30,0" size="0,16" pos="0,8"/>
        </node>)");
    const Ref<Node> bar = parent->Find("bar");
    // The anchor is the parent's top right corner, (200, 100), and the position (-10, -20) is
    // added to it.
    EXPECT_THAT(parent->Find("corner")->WorldPosition(), IsNear({190, 80}));
    // The margins take 10 from the left and 30 from the right of 200, so x runs from 10 to 170.
    EXPECT_EQ(bar->LocalToWorld().Bounds(bar->LocalRect()), (Rect{{10, 0}, {170, 16}}));

    parent->SetSize({300, 50});
    EXPECT_THAT(parent->Find("corner")->WorldPosition(), IsNear({290, 30}));
    EXPECT_EQ(bar->LocalToWorld().Bounds(bar->LocalRect()), (Rect{{10, 0}, {270, 16}}));
}

TEST_F(NodeTest, ANewParentCanLeaveItWhereItIsInTheWorld) {
    const Ref<Node> home = Build(R"(
        <node name="home" pos="5,5" scale="2" rotation="90" size="40"><node name="child" stretch="both" pos="10,0"/></node>)");
    const Ref<Node> child = home->Child(0);
    const Vec2 corner = child->ToWorld(child->LocalRect().max);
    // The position (10, 0) is doubled to (20, 0), turned by 90 degrees to (0, 20) and moved by (5,
    // 5).
    EXPECT_THAT(child->WorldPosition(), IsNear({5, 25}));

    child->SetParent(Build(R"(<node name="away" pos="-70,3" scale=".5" rotation="30" size="500"/>)"), Keep::World);
    EXPECT_THAT(child->ToWorld(child->LocalRect().max), IsNear(corner));
    // The child stretches, yet keeps its 40 by 40 under a parent of 500, so its corner is still
    // (20, 20) from its centre.
    EXPECT_THAT(child->ToLocal(corner), IsNear({20, 20}));
    // A node cannot go below its own child, as the tree would become a loop.
    EXPECT_THROW(child->Parent()->SetParent(child), Failure);
}

TEST_F(NodeTest, AParentScaledToNothingLeavesPositionsFinite) {
    const Ref<Node> child = Build(R"(<node name="flat" scale="0"><node name="child" pos="3,4"/></node>)")->Child(0);
    child->SetWorldPosition({50, 50});
    // A scale of zero has no inverse, so no local position could give (50, 50). The old one stays,
    // and ToLocal answers zero.
    EXPECT_EQ(child->LocalPosition(), Vec2(3, 4));
    EXPECT_EQ(child->ToLocal({1, 1}), Vec2(0));
}

TEST_F(NodeTest, FindTestsAllChildrenBeforeItEntersOne) {
    const Ref<Node> root = Build(R"(
        <node name="a">
          <node name="p"><node name="a"/><node name="r" active="false"><node name="b"/></node></node>
          <node name="a"><node name="b"/></node>
        </node>)");
    EXPECT_EQ(root->Find("a")->Path(), "a/a");
    // The search enters p with all that lies below it before the second child, so the deeper b
    // wins. Inactive nodes count here, but not for FindActive.
    EXPECT_EQ(root->Find("b")->Path(), "a/p/r/b");
    EXPECT_EQ(World::FindActive("b")->Path(), "a/a/b");
}

} // namespace
