/*
 * Checks which graphics are drawn, in which order, and where each one can be touched. Trees are
 * built from markup, and Shown gathers the list and returns the names of the nodes in drawing
 * order. The tests that look at single items rely on the list which that call has just filled. The
 * last test leaves the list aside and follows a canvas through a change of window and camera.
 */
#include "engine/render/canvas/DrawList.h"
#include "engine/core/Screen.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

class DrawListTest : public EngineTest {
protected:
    std::vector<std::string> Shown() {
        // Gathering anew each time picks up changes made to the tree since the last call.
        mList.Gather();
        std::vector<std::string> names;
        for (const DrawItem& item : mList.Items())
            names.push_back(item.graphic->GetNode().Name());
        return names;
    }

    DrawList mList;
};

TEST_F(DrawListTest, OrdersByCameraThenSortingOrderThenTree) {
    Build(R"(<node name="Deep"><Camera depth="1"/><Canvas camera="Deep" order="-9"/><Image/></node>)");
    Build(R"(<node name="Root"><Canvas order="2"/><Image/>
        <node name="Lifted"><Canvas order="5"/><Image/><node name="Inherits"><Canvas/><Image/></node></node>
        <node name="Plain"><Image/></node>
        <node name="Sunk"><Image order="1"/></node>
        <node name="Off" active="false"><Image/></node>
        <node name="Disabled"><Image enabled="false"/></node></node>)");
    // Deep comes last despite its order of -9, because the camera's depth is compared first. The
    // order of 1 on Sunk stands for itself and is not added to the canvas's 2. Inherits names no
    // order and takes the 5 of the canvas above it.
    EXPECT_THAT(Shown(), ElementsAre("Sunk", "Root", "Plain", "Lifted", "Inherits", "Deep"));
}

TEST_F(DrawListTest, ACanvasOnTheHiddenLayerHidesAllBelowIt) {
    const Ref<Node> root = Build(R"(<node name="Root"><Canvas/>
        <node name="Panel" layer="Hidden"><Image/><Canvas/><node name="Top"><Canvas order="3"/><Image/></node></node></node>)");
    // Top has a canvas and an order of its own, but that does not free it from the hidden panel
    // above.
    EXPECT_THAT(Shown(), ElementsAre());
    root->Find("Panel")->SetLayer(Layer::kUi);
    EXPECT_THAT(Shown(), ElementsAre("Panel", "Top"));
}

TEST_F(DrawListTest, TellsWhatAFingerCanReach) {
    Build(R"(<node name="Root"><Canvas/><CanvasScaler/>
        <node name="View" size="100"><RectMask/><CanvasGroup blocksRaycasts="false"/>
          <node name="Cut" size="300"><CanvasGroup/><Image/></node>
          <node name="Lifted" size="300"><Canvas order="1"/><Image/></node></node></node>)");
    ASSERT_THAT(Shown(), ElementsAre("Cut", "Lifted"));
    const Vec2 centre(384, 640);
    // The group on Cut itself does not bring back the touches that the group above it has turned
    // off.
    EXPECT_FALSE(mList.Items()[0].blocksRaycasts);
    EXPECT_TRUE(mList.Covers(mList.Items()[0], centre + 40.0f));
    // The mask reaches 50 from the centre, so 40 is inside and 60 is not, although the image
    // itself reaches 150.
    EXPECT_FALSE(mList.Covers(mList.Items()[0], centre + 60.0f));
    // Lifted has its own canvas, so the mask above does not cut it.
    EXPECT_TRUE(mList.Covers(mList.Items()[1], centre + 60.0f));
}

TEST_F(DrawListTest, AScaledCanvasFollowsTheWindowAndItsCamera) {
    const Ref<Node> root = Build(R"(<node name="Root"><node name="Eye" pos="30,4"><Camera/></node>
        <node name="Canvas"><Canvas camera="Eye"/><CanvasScaler/><node name="Corner" anchor="top-right"/></node></node>)");
    const Ref<Camera> camera = root->Find("Eye")->Get<Camera>();
    Screen::SetWindowSize({384, 800});
    // The width stays 768, and the height follows the window: 768 * 800 / 384 = 1600.
    EXPECT_THAT(root->Find("Canvas")->Size(), IsNear({768, 1600}));
    EXPECT_THAT(WorldToScreen(root->Find("Corner")->WorldPosition(), camera), IsNear({384, 800}));

    camera->SetSize(5);
    // The size is half the height of the view, so the bottom is at 4 - 5 = -1. Half the width is 5
    // * 384 / 800 = 2.4, which puts the left at 30 - 2.4 = 27.6.
    EXPECT_THAT(ScreenToWorld({0, 0}, camera), IsNear({27.6f, -1}));
}

} // namespace
