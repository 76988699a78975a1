/*
 * Builds widgets from blueprints or short markup on a shared canvas and checks the nodes they
 * move, scale, sort or create. Input comes from a simulated finger, window size and covered edges
 * from the static Screen, and time from RunSeconds. Most expected numbers follow from the canvas
 * order of 7 or from the sizes given in the test.
 */
#include "engine/render/canvas/Camera.h"
#include "engine/render/graphics/SkinnedMesh.h"
#include "engine/scene/Blueprint.h"
#include "framework/FrameworkTest.h"
#include "framework/utils/ZelkUtils.h"
#include "framework/widgets/GeneralScaleAction.h"
#include "framework/widgets/LogViewer.h"
#include "framework/widgets/ProgressBar.h"
#include "framework/widgets/ScreenFitters.h"
#include "framework/widgets/SortingOrders.h"
#include "support/Finger.h"

using namespace GameFramework;

namespace {

class WidgetsTest : public FrameworkTest {
protected:
    Ref<Node> Kit(const std::string& piece) { return Blueprint::Instantiate("UI/Blueprints/Common/" + piece, mCanvas); }

    Ref<Node> mCanvas = Build("<node name='canvas'><Canvas order='7'/><CanvasScaler/><Raycaster/></node>");
    Finger mFinger{*mEngine};
};

TEST_F(WidgetsTest, AToggleSwapsItsFaces) {
    const Ref<Node> toggle = Kit("Toggle");
    // The faces are checked before each tap, so the toggle must start off, go on, and go off
    // again.
    for (const bool isOn : {false, true, false}) {
        EXPECT_EQ(toggle->Find("On")->IsActive(), isOn);
        EXPECT_EQ(toggle->Find("Off")->IsActive(), !isOn);
        mFinger.Tap(toggle);
    }
}

TEST_F(WidgetsTest, OneTouchEffectServesEveryPressInsideTheCanvas) {
    const Ref<Node> point = Kit("TouchScreenEffect")->Find("EffectPoint");
    mFinger.Tap({-5, 100});
    // The press left of the canvas creates no effect.
    EXPECT_EQ(point->ChildCount(), 0);
    mFinger.Tap({100, 100});
    mFinger.Tap({384, 740});
    // The second press moves the effect of the first instead of adding another. Its place, 384,
    // 740, is 100 above an origin at 384, 640.
    ASSERT_EQ(point->ChildCount(), 1);
    EXPECT_THAT(point->Child(0)->LocalPosition(), IsNear({0, 100}));
    EXPECT_TRUE(point->GetBelow<ParticleSystem>()->IsPlaying());
}

TEST_F(WidgetsTest, TheHandleRidesOnTheEdgeOfTheFill) {
    const Ref<ProgressBar> bar = Kit("ProgressBar")->Get<ProgressBar>();
    bar->progressImage->GetNode().SetSize({200, 40});
    bar->SetProgressValue(0.25f);
    // A fill 200 wide runs from -100 to 100, so a quarter of it ends at -50.
    EXPECT_THAT(bar->handle->LocalPosition(), IsNear({-50, 0}));
    bar->progressImage->SetFill(Image::FillMethod::Vertical, Image::FillOrigin::Top);
    bar->SetProgressValue(3);
    // The value 3 is cut to a full bar. Filled from the top, its edge is the bottom at -20, half
    // of the height 40; the handle keeps its other coordinate.
    EXPECT_THAT(bar->handle->LocalPosition(), IsNear({-50, -20}));
}

TEST_F(WidgetsTest, SortingOrdersFollowTheirCanvas) {
    const Ref<Node> panel = Build(R"(
        <node name="panel"><Canvas/>
          <node name="above"><UIChildSortingOrder canvas="panel" offset="2"/></node>
          <node name="alone"><UIChildSortingOrder/></node>
          <node name="fx"><UIParticleSortingOrder canvas="panel"/><use blueprint="Effect/iconshine"/></node>
        </node>)",
                                  mCanvas);
    RunFrames();
    // The panel has no order of its own and takes 7 from the outer canvas, plus the offset of 2.
    EXPECT_EQ(panel->Find("above")->Get<Canvas>()->SortingOrder(), 9);
    // With neither canvas nor offset, the result is 1.
    EXPECT_EQ(panel->Find("alone")->Get<Canvas>()->SortingOrder(), 1);
    // The particles come from the blueprint below "fx" and lie one above the panel's 7.
    EXPECT_EQ(panel->Find("motes")->Get<ParticleSystem>()->SortingOrder(), 8);
}

TEST_F(WidgetsTest, AFittedCanvasGrowsAlongOneAxis) {
    const Ref<Node> scene = Build(R"(
        <node name="scene"><Camera/><node name="stage"><Canvas camera="scene"/><CanvasScalerAdjust/></node></node>)");
    Screen::SetWindowSize({720, 1280});
    // A narrow window keeps the width of 768 and grows in height: 768 * 1280 / 720 is 1365 without
    // its fraction. The camera's size is half that height at 100 units to one.
    EXPECT_EQ(scene->Child(0)->Size(), Vec2(768, 1365));
    EXPECT_NEAR(scene->Get<Camera>()->Size(), 6.8267, 0.001);
    Screen::SetWindowSize({1200, 1600});
    // A wide window keeps the height of 1280 instead, and the width becomes 1280 * 1200 / 1600 =
    // 960.
    EXPECT_EQ(scene->Child(0)->Size(), Vec2(960, 1280));
}

TEST_F(WidgetsTest, InsetsKeepClearOfTheScreensEdges) {
    Screen::SetCoveredEdges({0, 64, 0, 32});
    const Ref<Node> safe = Build("<node name='safe' stretch='both'><ScreenAdapter/></node>", mCanvas);
    // The edges are reset before the check, so the offsets below can only be those taken while the
    // node was built.
    Screen::SetCoveredEdges(Vec4(0));
    EXPECT_THAT(safe->Offsets().min, IsNear({0, 32}));
    EXPECT_THAT(safe->Offsets().max, IsNear({0, -64}));

    const Ref<SafeAreaRefer> notched = SafeAreaRefer::Create(mCanvas, SafeAreaRefer::UIOrientation::Landscape);
    EXPECT_THAT(notched->GetNode().Size(), IsNear({684.77f, 1280}));
}

TEST_F(WidgetsTest, APoppingNodeWaitsPopsOnceAndBreathesUntilHidden) {
    const Ref<GeneralScaleAction> pop = Node::Create("pop")->Add<GeneralScaleAction>();
    pop->Show(0.5f);
    RunSeconds(0.45);
    EXPECT_EQ(pop->GetNode().Scale(), Vec2(0));
    // This call comes during the wait and must change nothing: a new delay of 9 seconds would
    // leave the node at scale 0 in the next check.
    pop->Show(9);
    RunSeconds(0.8);
    EXPECT_THAT(pop->GetNode().Scale(), IsNear(Vec2(1.1f)));
    pop->Hide();
    RunSeconds(1);
    // Breathing has to end with hiding, or it would bring the scale back up within this second.
    EXPECT_EQ(pop->GetNode().Scale(), Vec2(0));
}

TEST_F(WidgetsTest, TheLogViewerExistsOnceAndShowsTheLog) {
    GameMain& root = GameMain::Instance();
    root.SetLogsReporter(true);
    const Ref<LogViewer> viewer = root.logsReporter;
    // The second call must keep the first viewer, whose reference is the one read below.
    root.SetLogsReporter(true);
    Log::Info("a bee flew by");
    RunFrames();
    EXPECT_THAT(viewer->GetNode().GetBelow<Text>()->GetText(), testing::HasSubstr("a bee flew by"));
    root.SetLogsReporter(false);
    RunFrames();
    // Switching the reporter off destroys the viewer, which turns the reference false.
    EXPECT_FALSE(viewer);
}

TEST_F(WidgetsTest, AMeshFollowsTheBonesThatItIsTiedTo) {
    const Ref<Node> doll =
        Build("<node name='doll'><node name='hip' pos='0,48'/><node name='hem' pos='0,-48'/></node>");
    // The skirt nests "hem" below "hip" while the doll has them side by side, so bones have to be
    // matched by name. Both hems lie at the same height, 48 - 96 = -48.
    const Ref<Node> skirt = Build(R"(
        <node name="skirt">
          <node name="hip" pos="0,48"><node name="bow"/><node name="hem" pos="0,-96"/></node>
          <node name="cloth"><SkinnedMesh sprite="coin" rootBone="hip"><bone node="hip"/><bone node="bow"/><bone node="hem"/></SkinnedMesh></node>
        </node>)",
                                  doll);
    const Ref<SkinnedMesh> mesh = ZelkUtils::Skin2Skeleton(skirt, doll->ChildRefs());
    RunFrames();
    // The skirt's own nodes are gone, but its mesh lives on.
    EXPECT_FALSE(skirt);
    // The doll has no "bow", so that bone is dropped from the three.
    EXPECT_EQ(mesh->bones.size(), 2u);
    EXPECT_EQ(mesh->rootBone, doll->Child(0));
    doll->Child(1)->SetLocalPosition({100, -48});
    // Moving the doll's hem by 100 pulls the mesh's right edge along, which proves that the mesh
    // is tied to the doll's nodes.
    EXPECT_NEAR(mesh->LocalBounds().max.x, 148, 6);
}

} // namespace
