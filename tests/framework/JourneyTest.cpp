// The framework's pieces together, played by finger over two small scenes.

#include "engine/scene/BehaviourTypes.h"
#include "engine/scene/World.h"
#include "framework/FrameworkTest.h"
#include "framework/core/EventManager.h"
#include "framework/input/CustomButton.h"
#include "framework/lists/ScrollView.h"
#include "framework/lists/ScrollViewHelper.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/scenes/SceneBase.h"
#include "framework/scenes/SceneSystem.h"
#include "support/Finger.h"

using namespace GameFramework;

namespace {

// Reports itself loaded in its first frame. The scene change waits for such a report between
// SceneStartLoad and SceneLoaded.
struct ReadyScene : SceneBase {
    void OnFirstFrame() override { EventManager::Instance().OnEvent(EventIdType::SceneFinishLoad); }
};

class FrameworkJourney : public FrameworkTest {
protected:
    // Both scenes share one layout and differ in name alone. They are registered as resources in
    // memory, and the scene behaviour must be registered before markup that names it is loaded.
    FrameworkJourney() {
        BehaviourTypes::Register<ReadyScene>("ReadyScene");
        for (const char* scene : {"Porch", "Attic"})
            AddResource(fmt::format("Scenes/{}.xml", scene), R"(
                <node name="scene"><ReadyScene/><Canvas/><CanvasScaler/><Raycaster/>
                  <use blueprint="UI/Blueprints/Common/ReturnButton"><CustomButton sound="false"/></use>
                </node>)");
        // The event's name serves as the note, so the notes spell out the order in which the
        // events were fired.
        for (const char* event : {"BeginLoadScene", "SceneStartLoad", "SceneFinishLoad", "SceneLoaded", "EndLoadScene"})
            EventManager::Instance().AddEvent(event, Note(event));
    }

    // Puts a panel together from the common dialog: the settings become attributes of its UIPanel,
    // and the content is added inside. Attribute values in the settings need quotes of their own,
    // such as layer='Top'.
    void DefinePanel(std::string_view name, std::string_view settings, std::string_view content = "") {
        AddResource(fmt::format("UI/Blueprints/{}.xml", name), fmt::format(R"(
            <use blueprint="UI/Blueprints/Common/Dialog"><UIPanel {}/>{}
              <edit node="close"><CustomButton sound="false"/></edit>
            </use>)",
                                                                           settings, content));
    }

    // Its close button puts it away, as its kind asks.
    Ref<UIPanel> Open(const std::string& name) {
        const Ref<UIPanel> panel = mPanels.ShowUIPanel(name);
        // Assigned with = instead of +=, so this takes the place of a handler already on the
        // button. It notes the panel's name first, which makes the notes a record of whose close
        // button was hit.
        panel->GetNode().Find("close")->Get<CustomButton>()->onClick = [this, panel, name] {
            Note(name)();
            // Windows are kept on a stack and leave through it, so that the one beneath comes
            // back; other panels are hidden directly.
            panel->uiType == UIType::Window ? mPanels.ReturnLastWindow() : mPanels.HideUIPanel(panel);
        };
        // Gives the panel time to finish appearing before a finger is used on it.
        RunSeconds(1);
        return panel;
    }

    void TapAndWait(Finger::Place place) {
        mFinger.Tap(place);
        RunSeconds(2);
    }

    // The manager is a singleton, so the base class has to set up the framework before this
    // reference is taken, which the order of construction ensures.
    UIPanelManager& mPanels = UIPanelManager::Instance();
    Finger mFinger{*mEngine};
};

TEST_F(FrameworkJourney, AButtonLeadsFromSceneToSceneBehindEachLoadingPanel) {
    Scenes::LoadNow("Porch");
    RunFrames();
    for (const auto& [scene, panel] :
         {std::pair("Attic", "LoadingSceneUI"), std::pair("Porch", "LoadingSceneDefault")}) {
        // Drops what was noted so far, such as the events of the first load or of the previous
        // trip.
        TakeNotes();
        // Looked up again for each trip, since the click handler must go on the button of the
        // scene now showing. It captures by reference, which is fine because the trip is over
        // before the loop moves on.
        const Ref<Node> button = World::FindActive("Return");
        button->Get<CustomButton>()->onClick += [&] {
            Note("tap")();
            SceneSystem::Instance().GotoScene(scene, nullptr, panel);
        };
        // Tapped twice in a row, yet the notes hold a single "tap": once the change has begun, a
        // second tap must not get through to the button.
        mFinger.Tap(button);
        TapAndWait(button);
        EXPECT_EQ(mNotes, "tap BeginLoadScene SceneStartLoad SceneFinishLoad SceneLoaded EndLoadScene ");
        EXPECT_EQ(Scenes::Current(), scene);
    }
}

TEST_F(FrameworkJourney, TheFingerReachesTheLayersFromTheTopDown) {
    DefinePanel("Ground", "layer='Background'");
    DefinePanel("Home", "uiType='Window' uiDestroyMode='Never'");
    DefinePanel("Shop", "uiType='Window'");
    DefinePanel("Question", "layer='Popup'");
    DefinePanel("Notice", "layer='Top'");
    // The place is taken once and reused, because the panels come from the same dialog and have
    // their close buttons at the same spot. Every tap therefore hits whichever panel is on top
    // there.
    const Finger::Place close(Open("Notice")->GetNode().Find("close"));
    // The Top panel was opened first and the Background one comes last, so the order of closing
    // can only come from the layers, not from the order of opening.
    for (const char* name : {"Question", "Home", "Shop", "Ground"})
        Open(name);

    // The three taps close Notice, Question and then Shop, the upper of the two windows.
    for (int tap = 0; tap < 3; ++tap)
        TapAndWait(close);
    // Home returns once Shop has left the stack. Shop is unloaded on closing, as its settings
    // don't ask for it to be kept.
    EXPECT_TRUE(mPanels.IsUiShow("Home") && !mPanels.GetLoadedUI("Shop"));
    // Takes Home away without its close button, so its name is missing from the notes and the next
    // tap reaches Ground.
    mPanels.ClearWindowStack();
    RunSeconds(1);
    TapAndWait(close);
    EXPECT_EQ(mNotes, "Notice Question Shop Ground ");
}

TEST_F(FrameworkJourney, AListInADialogIsScrolledTappedAndDraggedOutOf) {
    AddResource("Tile.xml",
                R"(<use blueprint="UI/Blueprints/Common/Tile"><ScrollItem allowedDragDirection="Right"/></use>)");
    DefinePanel("Chest", "", R"(
        <node name="list" size="500,400"><ScrollView scrollItemBlueprint="Tile"/><ScrollRect/>
          <node name="Viewport" stretch="both"><RectMask/>
            <node name="Content" stretch="x" anchor="top" pivot="top"><GridLayout cell="160"/><SizeFitter axis="y"/></node>
          </node>
        </node>)");
    const Ref<ScrollView> list = Open("Chest")->GetNode().GetBelow<ScrollView>();
    // Fifteen tiles of 160 in a width of 500 make three columns and five rows, 800 high in a
    // window of 400. Rows 3 and 4, counted from 0, start out of sight.
    list->Init(ScrollView::DataList(15, {Sprite::Named("coin"), true}));
    list->OnItemClick += [&](ScrollItemBase& tile) { Note(fmt::format("click{}", tile.GetNode().SiblingIndex()))(); };
    list->OnItemDragOut += Note("out");
    // Fetches the icon's node on every call, so the finger aims at where the tile is now, not
    // where it was before scrolling.
    const auto icon = [&](int index) -> Ref<Node> { return list->GetScrollItems()[index]->icon->GetNode(); };
    RunFrames();

    // Tile 13 is in row 4 and still hidden by the mask, so this tap must leave no note.
    TapAndWait(icon(13));
    // Tiles may be dragged out to the right only, so this upward drag scrolls the list and brings
    // row 4 into view, where the same tap now counts.
    mFinger.Drag(icon(4), {384, 1100});
    RunSeconds(2);
    TapAndWait(icon(13));
    // A drag to the right from tile 12, the first of its row, pulls the tile out instead of
    // scrolling.
    mFinger.Drag(icon(12), {760, 500});
    EXPECT_EQ(mNotes, "click13 out ");
}

} // namespace
