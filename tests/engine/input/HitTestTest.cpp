/*
 * Builds small node trees and asks HitTest which nodes a finger at a point would meet, front to
 * back. The trees vary what can hide a node from touches: draw order, masks, groups, raycasters
 * and other nodes on top. The last test goes the other way and looks for a point at which a given
 * node is in front.
 */
#include "engine/input/HitTest.h"

#include "engine/input/Raycaster.h"
#include "engine/render/canvas/CanvasGroup.h"
#include "support/TouchTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class HitTestTest : public TouchTest {
protected:
    static std::vector<std::string> NamesAt(Vec2 point) {
        std::vector<std::string> names;
        for (const Ref<Node>& node : HitTest::All(point))
            names.push_back(node->Name());
        return names;
    }
};

TEST_F(HitTestTest, HitsComeFrontToBackAndLeaveOutWhatLetsFingersThrough) {
    Show(R"(<node name="Raised" size="400"><Image order="1"/></node>
            <node name="Back" size="400"><Image/></node>
            <node name="Clear" size="400"><Image alpha="0"/></node>
            <node name="Decoration" size="400"><Image raycast="false"/></node>
            <node name="Group"><CanvasGroup/><node name="Ghost" size="400"><Image/></node></node>
            <node name="Flat" size="400" scale="0"><Image/></node>
            <node name="Window" size="100"><RectMask/><node name="Masked" size="400"><Image/></node></node>)");
    Find("Group")->Get<CanvasGroup>()->SetBlocksRaycasts(false);
    // Large and built last, but with no Raycaster on its canvas or above it, so it must not turn
    // up.
    Build(R"(<node name="NoRaycaster" size="4000"><Canvas/><Image/></node>)");
    // Raised comes first by its order, the rest in reverse order of the tree. Clear is invisible
    // at alpha 0 but still catches fingers.
    EXPECT_THAT(NamesAt({10, 10}), ElementsAre("Raised", "Masked", "Clear", "Back"));
    // Masked would reach this far, but the mask of its Window, only 100 wide, cuts it off.
    EXPECT_THAT(NamesAt({100, 100}), ElementsAre("Raised", "Clear", "Back"));
    EXPECT_THAT(NamesAt({-10, 10}), IsEmpty());
}

TEST_F(HitTestTest, ADisabledRaycasterAlsoSwitchesOffThoseBelowIt) {
    Show(R"(<node name="Back" size="400"><Image/></node>
            <node name="Panel"><Canvas/><Raycaster/>
              <node name="Plain" size="400"><Canvas/><Image/></node>
              <node name="Own" size="400"><Canvas/><Raycaster/><Image/></node>
            </node>)");
    // Plain has a canvas without a raycaster and is found through the one on Panel.
    EXPECT_THAT(NamesAt({10, 10}), ElementsAre("Own", "Plain", "Back"));
    Find("Panel")->Get<Raycaster>()->SetEnabled(false);
    // Own drops out too, although its own raycaster is still enabled.
    EXPECT_THAT(NamesAt({10, 10}), ElementsAre("Back"));
}

TEST_F(HitTestTest, FindsAFreeSpotOnAPartlyCoveredButtonAndNoneOnAHiddenOne) {
    Show(R"(<node name="Peeping" pos="300,300" size="200"><Image/><Button/></node>
            <node name="Hidden" pos="400,300" size="50"><Image/><Button/></node>
            <node name="Cover" pos="380,300" size="220"><Image/></node>)");
    // Positions are centres here: Peeping spans x from 200 to 400 and Cover from 270 to 490, which
    // leaves 200 to 270 free. Hidden, from 375 to 425, is wholly covered.
    EXPECT_FALSE(HitTest::Reaches({300, 300}, *Find("Peeping")));
    EXPECT_FALSE(HitTest::PointReaching(*Find("Hidden")));
    const std::optional<Vec2> point = HitTest::PointReaching(*Find("Peeping"));
    ASSERT_TRUE(point);
    EXPECT_TRUE(HitTest::Reaches(*point, *Find("Peeping")));

    const std::vector<HitTest::Target> targets = HitTest::Targets();
    // Hidden has no free spot and Cover is no button, so Peeping alone remains.
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(HitTest::Front(targets[0].point), Find("Peeping"));
}

} // namespace
