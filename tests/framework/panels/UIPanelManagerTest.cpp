/*
 * Shows, hides and returns to panels through UIPanelManager and checks which hooks run, in what
 * order and when. Define registers a blueprint whose root carries a Probe, and the Probe writes
 * each hook with its panel's name into the notes of the fixture. A test defines its panels first,
 * then drives the manager, lets frames pass where animations are involved, and compares the notes.
 */
#include "framework/panels/UIPanelManager.h"
#include "engine/input/Raycaster.h"
#include "engine/scene/BehaviourTypes.h"
#include "framework/FrameworkTest.h"
#include "framework/core/EventManager.h"

using namespace GameFramework;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr std::string_view kAnimator = R"(
    <Animator name="Slide"><clip name="Enter" length=".4"/><clip name="Exit" length=".3"/></Animator>)";

struct Probe : UIPanel {
    // The manager creates the panels from blueprints, so the fixture cannot hand them anything. It
    // sets this pointer before any panel is loaded, and anew for each test.
    static inline std::string* notes;
    Callback onHide;

    void Write(std::string_view hook) { *notes += fmt::format("{}.{} ", GetNode().Name(), hook); }
    void OnLoaded() override { Write("loaded"); }
    // The first argument becomes part of the note, so {"1"} gives "pre1" and shows which call's
    // arguments arrived.
    void PreShow(const Args& args) override { Write(args.Count() ? "pre" + args.Get<std::string>(0) : "pre"); }
    void OnShow(const Args&) override { Write("show"); }
    void PreHide() override { Write("prehide"); }
    void OnHide() override {
        // Written before onHide runs, so that the hook is noted even when onHide throws. An onHide
        // that was not set may be called too.
        Write("hide");
        onHide();
    }
    void OnUnload() override { Write("unload"); }
};

class UIPanelManagerTest : public FrameworkTest {
protected:
    UIPanelManagerTest() {
        Probe::notes = &mNotes;
        BehaviourTypes::Register<Probe>("Probe");
    }

    // The blueprint's node is named x, but the notes carry the name under which the panel was
    // shown.
    void Define(std::string_view name, std::string_view settings = "", std::string_view more = "") {
        AddResource(fmt::format("UI/Blueprints/{}.xml", name),
                    fmt::format("<node name='x'><Probe {}/>{}</node>", settings, more));
    }

    UIPanelManager& mPanels = UIPanelManager::Instance();
};

TEST_F(UIPanelManagerTest, ADialogsHooksWaitForItsAnimations) {
    Define("D", "layer='Popup'", kAnimator);
    const Ref<UIPanel> panel = mPanels.ShowUIPanel("D", {"1"});
    EXPECT_EQ(panel->GetNode().Parent(), mPanels.LayerRoot(UILayer::Popup));
    EXPECT_EQ(mPanels.ShowUIPanel("D", {"2"}), panel);
    // The entrance lasts 0.4 seconds, which is 24 frames at 60 a second. After 23 of them OnShow
    // must still be waiting; the exit of 0.3 seconds takes 18 in the same way.
    RunFrames(23);
    EXPECT_EQ(TakeNotes(), "D.loaded D.pre1 D.pre2 ");
    RunFrames();
    EXPECT_EQ(TakeNotes(), "D.show ");

    mPanels.HideUIPanel("D");
    mPanels.HideUIPanel(panel);
    RunFrames(17);
    // A leaving panel still counts as shown, but its raycaster is off, so it takes no more
    // touches.
    EXPECT_TRUE(panel->IsShow() && !panel->GraphicRaycaster()->IsEnabled());
    RunFrames();
    // Each call to hide runs PreHide, but the panel is hidden and unloaded once.
    EXPECT_EQ(TakeNotes(), "D.prehide D.prehide D.hide D.unload ");
    EXPECT_FALSE(panel);
}

// A child who closes a dialog and at once taps its button again wants it back.
TEST_F(UIPanelManagerTest, ADialogShownWhileItLeavesComesBack) {
    Define("D", "", kAnimator);
    const Ref<UIPanel> panel = mPanels.ShowUIPanel("D");
    RunSeconds(1);
    mPanels.HideUIPanel(panel);
    RunSeconds(0.1);
    mPanels.ShowUIPanel("D", {"2"});
    RunSeconds(1);
    // There is no "hide" or "unload" between the two showings: the second call breaks off the
    // exit, and its end must not strike afterwards.
    EXPECT_EQ(TakeNotes(), "D.loaded D.pre D.show D.prehide D.pre2 D.show ");
    ASSERT_TRUE(panel && panel->IsShow());
    EXPECT_TRUE(panel->GraphicRaycaster()->IsEnabled());

    mPanels.HideUIPanel(panel);
    RunSeconds(1);
    EXPECT_EQ(TakeNotes(), "D.prehide D.hide D.unload ");
}

TEST_F(UIPanelManagerTest, APanelHiddenByLayerStaysActiveAndLoaded) {
    Define("L", "uiHideMode='ChangeLayer' uiDestroyMode='Never'");
    const Ref<UIPanel> panel = mPanels.ShowUIPanel("L");
    mPanels.HideUIPanel(panel);
    mPanels.HideUIPanel(panel);
    RunFrames();
    // Changing the layer leaves the node active, so IsActive does not tell whether such a panel is
    // shown; IsUiShow does.
    EXPECT_TRUE(panel->GetNode().IsActive() && !mPanels.IsUiShow("L"));
    mPanels.ShowUIPanel("L");
    EXPECT_EQ(mNotes, "L.loaded L.pre L.show L.prehide L.hide L.pre L.show ");
    // The second hide finds the panel already hidden. It runs no hook and just leaves a warning.
    EXPECT_THAT(TakeWarnings(), ElementsAre("UI已关闭无需再隐藏 L"));
}

TEST_F(UIPanelManagerTest, APanelShownAgainFromItsOwnHideStays) {
    Define("D");
    const Ref<Probe> panel = mPanels.ShowUIPanel<Probe>("D");
    // By default a panel is destroyed after it was hidden. Here it is shown again in between, and
    // the destruction has to be dropped.
    panel->onHide = [&] { mPanels.ShowUIPanel("D"); };
    mPanels.HideUIPanel(panel);
    RunFrames();
    EXPECT_TRUE(mPanels.IsUiShow("D"));
}

TEST_F(UIPanelManagerTest, ASceneChangeSweepsByEachPanelsSettingsEvenPastAFailure) {
    Define("Plain");
    Define("Stays", "sceneChangeAutoHide='false'");
    Define("Kept", "uiDestroyMode='Never'");
    Define("Dropped", "sceneChangeAutoHide='false' uiDestroyMode='SceneChange'");
    Define("Entering", "", kAnimator);
    for (const char* name : {"Plain", "Stays", "Kept", "Dropped", "Entering"})
        mPanels.ShowUIPanel(name);
    mPanels.GetLoadedUI("Plain").As<Probe>()->onHide = [] { throw Failure("broken"); };
    TakeNotes();

    EventManager::Instance().OnEvent(EventIdType::SceneStartLoad);
    RunSeconds(1);
    // The sweep runs no PreHide and waits for no exit animation. Dropped is unloaded without a
    // "hide", because its setting keeps it from being hidden. Plain throws in OnHide and is
    // unloaded all the same, and the panels after it still get their turn.
    EXPECT_EQ(mNotes, "Plain.hide Plain.unload Kept.hide Dropped.unload Entering.hide Entering.unload ");
    EXPECT_TRUE(mPanels.IsUiShow("Stays"));
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

TEST_F(UIPanelManagerTest, WindowsReplaceOneAnotherAndComeBackWithTheirArguments) {
    Define("A", "uiType='Window' uiDestroyMode='WindowChange'");
    Define("B", "uiType='Window'");
    Define("C", "uiType='Window'");
    Define("Tip", "windowChangeAutoHide='true'");
    mPanels.ShowUIPanel("A", {"1"});
    mPanels.ShowUIPanel("Tip");
    EXPECT_EQ(TakeNotes(), "A.loaded A.pre1 A.show Tip.loaded Tip.pre Tip.show ");
    mPanels.ShowUIPanel("B");
    // The new window is loaded before the old one leaves, but its PreShow waits until A and Tip
    // are gone.
    EXPECT_EQ(TakeNotes(), "B.loaded A.prehide A.hide A.unload Tip.hide Tip.unload B.pre B.show ");
    mPanels.ShowUIPanel("C");
    TakeNotes();

    EXPECT_FALSE(mPanels.ReturnTargetWindow("Z", false));
    EXPECT_TRUE(mPanels.ReturnTargetWindow("A", false));
    // A was destroyed when B came, so it is loaded anew and gets its first argument "1" back. B,
    // which lay between, is skipped and leaves the stack.
    EXPECT_EQ(TakeNotes(), "A.loaded C.prehide C.hide C.unload A.pre1 A.show ");
    EXPECT_FALSE(mPanels.CanReturnLastWindow());

    mPanels.ClearWindowStack();
    mPanels.ReturnLastWindow();
    // A is hidden but not unloaded, since its mode asks for that when another window takes over,
    // and none does here.
    EXPECT_EQ(TakeNotes(), "A.prehide A.hide ");
    EXPECT_THAT(TakeErrors(), ElementsAre("Windows型界面的Stack已经到底，不能再返回"));
}

TEST_F(UIPanelManagerTest, ANameWithoutAPanelIsAnErrorAndLeavesNothing) {
    AddResource("UI/Blueprints/Bare.xml", "<node name='Bare'/>");
    EXPECT_FALSE(mPanels.ShowUIPanel("Lost"));
    EXPECT_FALSE(mPanels.ShowUIPanel("Bare"));
    // Bare has a blueprint but no panel in it, so the node that was built for it has to be removed
    // again.
    EXPECT_FALSE(mPanels.GetNode().Find("Bare"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("UI/Blueprints/Lost"), HasSubstr("UI/Blueprints/Bare")));
}

TEST_F(UIPanelManagerTest, AWindowThatIsReturnedToWhileItStillLeavesStays) {
    Define("A", "uiType='Window'", kAnimator);
    Define("B", "uiType='Window'");
    mPanels.ShowUIPanel("A");
    RunSeconds(1);
    mPanels.ShowUIPanel("B");
    RunSeconds(0.4);
    // Makes sure that A is still leaving at this moment; otherwise the return below would test an
    // ordinary showing.
    ASSERT_TRUE(mPanels.IsUiShow("A") && mPanels.IsUiShow("B"));
    mPanels.ReturnLastWindow();
    RunSeconds(1);
    EXPECT_TRUE(mPanels.IsUiShow("A") && !mPanels.IsUiShow("B"));
}

TEST_F(UIPanelManagerTest, TheEntranceOfAnEarlierShowingEndsUnheard) {
    Define("D", "uiDestroyMode='Never'", R"(<Animator name="Slide"><clip name="Enter" length=".4"/></Animator>)");
    mPanels.HideUIPanel(mPanels.ShowUIPanel("D"));
    mPanels.ShowUIPanel("D");
    RunSeconds(1);
    // The blueprint has no exit clip, so the hide is over at once. Two entrances were started, but
    // "show" comes once, from the second.
    EXPECT_EQ(mNotes, "D.loaded D.pre D.prehide D.hide D.pre D.show ");
}

} // namespace
