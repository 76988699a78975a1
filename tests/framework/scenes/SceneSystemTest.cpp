/*
 * Changes scenes through SceneSystem behind different loading panels and checks the order of the
 * events, what is left of the old scene, and that a broken part cannot block a change. The fixture
 * registers two scenes with the same untidy behaviour and notes five loading events. Change asks
 * for a scene, waits until loading is over and then gives the panel time to leave. A scene reports
 * SceneFinishLoad itself, and the system waits for that.
 */
#include "framework/scenes/SceneSystem.h"
#include "engine/scene/BehaviourTypes.h"
#include "engine/scene/World.h"
#include "framework/FrameworkTest.h"
#include "framework/core/EventManager.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/scenes/SceneBase.h"
#include "framework/utils/ActionHelper.h"

using namespace GameFramework;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr std::string_view kOneChange = "BeginLoadScene SceneStartLoad SceneFinishLoad SceneLoaded EndLoadScene ";

// Starts one of everything and tidies up none of it.
struct UntidyScene : SceneBase {
    void OnFirstFrame() override {
        ActionHelper::PlayBreathAction(GetNode());
        // The timer and the event handler name this scene as their owner. Nothing here removes
        // them, so they have to end with it, which the count over a hundred changes relies on.
        Timer::Instance().Add(1, {this, [] {}}, true);
        CallEvery(1, 1, [] {});
        EventManager::Instance().AddEvent("Rain", {this, [](const Args*) {}});
        UIPanelManager::Instance().ShowUIPanel("Menu");
        EventManager::Instance().OnEvent(EventIdType::SceneFinishLoad);
    }
};

// Looks for its panel in every frame that it is there.
struct WatchfulScene : SceneBase {
    void OnFirstFrame() override {
        UIPanelManager::Instance().ShowUIPanel("Menu");
        EventManager::Instance().OnEvent(EventIdType::SceneFinishLoad);
    }
    void Tick() override {
        SceneBase::Tick();
        // Each frame in which the scene lives without its panel sends "Alone". A test that notes
        // this event thus finds a gap of a single frame.
        if (!UIPanelManager::Instance().IsUiShow("Menu"))
            EventManager::Instance().OnEvent("Alone");
    }
};

class SceneSystemTest : public FrameworkTest {
protected:
    SceneSystemTest() {
        BehaviourTypes::Register<UntidyScene>("UntidyScene");
        BehaviourTypes::Register<WatchfulScene>("WatchfulScene");
        AddResource("UI/Blueprints/Menu.xml", "<node name='Menu'><UIPanel/></node>");
        for (const char* name : {"One", "Two"})
            AddResource(fmt::format("Scenes/{}.xml", name), "<node name='scene'><UntidyScene/></node>");
        UIPanelManager::Instance();
        for (const char* event : {"BeginLoadScene", "SceneStartLoad", "SceneFinishLoad", "SceneLoaded", "EndLoadScene"})
            EventManager::Instance().AddEvent(event, Note(event));
    }

    void RunWhileLoading() {
        // The limit turns a change that hangs into a failure. The ASSERT leaves just this method,
        // so the calling test goes on.
        for (int frame = 0; frame < 600 && mScenes.IsLoading(); ++frame)
            RunFrames();
        ASSERT_FALSE(mScenes.IsLoading());
    }
    void Change(const char* scene, const char* panel) {
        mScenes.GotoScene(scene, nullptr, panel);
        RunWhileLoading();
        // Loading ends before the loading panel has gone; this is the time for it to leave.
        RunSeconds(1.5);
    }

    SceneSystem& mScenes = SceneSystem::Instance();
};

TEST_F(SceneSystemTest, EachLoadingPanelGivesTheEventsInOrder) {
    for (const char* panel : {"LoadingSceneDefault", "LoadingSceneUI"}) {
        mScenes.GotoScene("One", Note("done"), panel);
        // A change is already under way, so this one is dropped: its callback is never heard and
        // nextScene stays as it was.
        mScenes.GotoScene("Two", Note("dropped"), panel);
        EXPECT_EQ(mScenes.nextScene, "One");
        RunFrames(10);
        // The old scene stays until the panel covers it, so SceneStartLoad may not have come yet.
        EXPECT_EQ(TakeNotes(), "BeginLoadScene ");
        RunSeconds(3);
        EXPECT_EQ(TakeNotes(), "SceneStartLoad SceneFinishLoad SceneLoaded done EndLoadScene ") << panel;
        // Joining both names checks two things at once: the current scene is One, and nextScene
        // has been emptied.
        EXPECT_EQ(mScenes.CurrentScene() + mScenes.nextScene, "One");
        EXPECT_FALSE(UIPanelManager::Instance().IsUiShow(panel));
    }
    mScenes.LoadScene("Two");
    RunWhileLoading();
    // A direct load has no panel, so the Begin and End events are missing.
    EXPECT_EQ(TakeNotes(), "SceneStartLoad SceneFinishLoad SceneLoaded ");
}

TEST_F(SceneSystemTest, AChangeAskedForWhileThePanelLeavesIsCarriedOut) {
    for (const char* first : {"LoadingSceneDefault", "LoadingSceneUI"}) {
        for (const char* second : {"LoadingSceneDefault", "LoadingSceneUI"}) {
            mScenes.GotoScene("One", nullptr, first);
            RunWhileLoading();
            // Loading is over but the panel still shows, which is the moment that matters here.
            // The loops try each kind of panel after each kind.
            ASSERT_TRUE(mScenes.IsLoadingPanelShown());
            Change("Two", second);
            EXPECT_EQ(TakeNotes(), fmt::format("{0}{0}", kOneChange)) << first << " then " << second;
            EXPECT_EQ(Scenes::Current(), "Two");
        }
    }
}

TEST_F(SceneSystemTest, ASceneIsNeverLeftWithoutItsPanels) {
    AddResource("Scenes/Watchful.xml", "<node name='scene'><WatchfulScene/></node>");
    EventManager::Instance().AddEvent("Alone", Note("alone"));
    for (const char* panel : {"LoadingSceneDefault", "LoadingSceneUI"}) {
        Change("Watchful", panel);
        Change("One", panel);
    }
    // Four full changes and no "alone" among them: the panels must not be swept while the old
    // scene still ticks.
    EXPECT_EQ(TakeNotes(), fmt::format("{0}{0}{0}{0}", kOneChange));
}

TEST_F(SceneSystemTest, AnUnknownSceneOrPanelLeavesTheSceneAsItIs) {
    Change("One", "LoadingSceneUI");
    TakeNotes();
    Change("Nowhere", "LoadingSceneUI");
    Change("Two", "Lost");
    // Menu exists but is a plain panel, not one for loading, and is refused like a missing one.
    Change("Two", "Menu");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere"), HasSubstr("Lost"), HasSubstr("Menu")));
    // With no notes the sum is just the scene's name, so not even BeginLoadScene may have been
    // sent.
    EXPECT_EQ(mNotes + Scenes::Current(), "One");
    EXPECT_TRUE(UIPanelManager::Instance().IsUiShow("Menu"));
}

TEST_F(SceneSystemTest, NothingLeavesItLoadingForEver) {
    AddResource("UI/Blueprints/Instant.xml", "<node name='Instant'><LoadingSceneUI/></node>");
    Change("One", "Instant");
    EXPECT_EQ(Scenes::Current(), "One");

    mScenes.GotoScene("Two", nullptr, "LoadingSceneUI");
    // Takes the loading panel away in the middle of the change, which must then finish without it.
    UIPanelManager::Instance().DestroyUI("LoadingSceneUI", false);
    RunWhileLoading();
    EXPECT_EQ(Scenes::Current(), "Two");

    // The handler throws in each change from here on. The error is reported, and the scene is
    // changed all the same.
    EventManager::Instance().AddEvent("SceneStartLoad", [](const Args*) { throw Failure("broken"); });
    Change("One", "LoadingSceneUI");
    EXPECT_EQ(Scenes::Current(), "One");
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

TEST_F(SceneSystemTest, ABrokenPanelOrSceneIsNotWaitedForLong) {
    // The panel has no child nodes to cover the screen with. The system stops waiting for that,
    // reports it and loads the scene.
    AddResource("UI/Blueprints/NoShade.xml", "<node name='NoShade'><LoadingSceneDefault/></node>");
    Change("One", "NoShade");
    EXPECT_EQ(Scenes::Current(), "One");
    EXPECT_FALSE(mScenes.IsLoadingPanelShown());
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("never covered")));

    // This scene has no behaviour and so never sends SceneFinishLoad. The panel still shows after
    // the 1.5 seconds in Change, and within five more the system gives up and names the scene.
    AddResource("Scenes/Silent.xml", "<node name='scene'/>");
    Change("Silent", "LoadingSceneUI");
    EXPECT_TRUE(mScenes.IsLoadingPanelShown());
    RunSeconds(5);
    EXPECT_FALSE(mScenes.IsLoadingPanelShown());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Silent")));
}

TEST_F(SceneSystemTest, AHundredChangesLeaveNothingBehind) {
    const auto census = [] {
        return std::tuple(World::NodeCount(), Timer::Instance().Count(), Tween::Count(), Scheduler::Count(),
                          EventManager::Instance().HandlerCount());
    };
    // One round goes first, so that whatever is made once and kept is already in the count. Every
    // round ends with the same scene and panel, which makes the counts comparable.
    Change("One", "LoadingSceneDefault");
    Change("Two", "LoadingSceneUI");
    const auto before = census();
    for (int round = 0; round < 50; ++round) {
        Change("One", "LoadingSceneDefault");
        Change("Two", "LoadingSceneUI");
    }
    EXPECT_EQ(census(), before);
}

} // namespace
