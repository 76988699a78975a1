/*
 * Tests the calls a behaviour gets during its life, its delayed calls and routines, and what
 * becomes of nodes when a scene is replaced or the engine ends. Behaviours and routines write
 * their steps into one shared string, and a test runs frames and compares that string with the
 * order it expects. A behaviour can also act in the middle of a call, which lets tests switch,
 * destroy or fail while the engine is still busy with the nodes. Taking the string empties it, so
 * the next comparison sees only what came since.
 */
#include "engine/core/errors/Failure.h"
#include "engine/core/timing/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Writes down its calls, and does what the test wants at one of them.
class Diarist : public Behaviour {
public:
    explicit Diarist(std::string& diary) : mDiary(diary) {
        // A broadcast of Greet with "hello" ends in Write("hello"), so a message can be a cue just
        // like the engine's own calls.
        Answer("Greet", [this](std::string_view whom) { Write(whom); });
    }

    void Write(std::string_view call) {
        // The entry goes in before the action runs. The action may throw or destroy this very
        // object, so no member is touched after it.
        mDiary += fmt::format("{}.{} ", GetNode().Name(), call);
        if (call == cue)
            action();
    }

    std::string cue;
    Callback action;

private:
    void OnCreated() override { Write("created"); }
    void OnEnabled() override { Write("enabled"); }
    void OnFirstFrame() override { Write("first"); }
    void Tick() override { Write("tick"); }
    void LateTick() override { Write("late"); }
    void OnAppQuit() override { Write("quit"); }
    void OnDisabled() override { Write("disabled"); }
    void OnDestroyed() override { Write("destroyed"); }

    std::string& mDiary;
};

class BehaviourTest : public EngineTest {
protected:
    // Nodes that are still alive write into mDiary as the engine destroys them. Left to the base
    // class, that would happen after mDiary is gone.
    ~BehaviourTest() override { mEngine.reset(); }

    Ref<Diarist> AddDiarist(std::string name, Ref<Node> parent = nullptr) {
        return Node::Create(std::move(name), parent)->Add<Diarist>(mDiary);
    }
    std::string TakeDiary() { return std::exchange(mDiary, {}); }

    Routine Pause(float seconds) {
        co_await Wait::Seconds(seconds);
        mDiary += "inner ";
    }
    Routine Walk() {
        mDiary += "start ";
        co_await Wait::EndOfFrame();
        mDiary += "drawn ";
        co_await Pause(0.5f);
        mDiary += "outer ";
    }
    // The step is taken by value, so it lives in the coroutine's own frame across every wait.
    Routine Repeat(Callback step) {
        while (true) {
            co_await Wait::NextFrame();
            step();
            // Also reached after a step that stopped the routine or destroyed its node, because
            // that takes hold only at the next co_await. A step that throws skips it.
            mDiary += "step ";
        }
    }

    std::string mDiary;
};

TEST_F(BehaviourTest, CallsComeInTheirOrder) {
    const Ref<Node> parent = Build(R"(<node name="p" active="false"/>)");
    parent->Add<Diarist>(mDiary);
    AddDiarist("c", parent);
    RunFrames();
    EXPECT_EQ(TakeDiary(), "");

    parent->SetActive(true);
    // Children come before their parent, and each gets created and enabled as a pair. While the
    // parent was inactive, nothing was called.
    EXPECT_EQ(TakeDiary(), "c.created c.enabled p.created p.enabled ");
    RunFrames();
    EXPECT_EQ(TakeDiary(), "c.first p.first c.tick p.tick c.late p.late ");

    parent->Child(0)->SetActive(false);
    RunFrames();
    parent->Child(0)->SetActive(true);
    parent->Destroy();
    RunFrames();
    // Neither created nor first comes a second time. Once switched back on, c ticks after p.
    // Destroy lets the next frame do its ticks before the nodes go, and then the parent comes
    // first.
    EXPECT_EQ(TakeDiary(), "c.disabled p.tick p.late c.enabled p.tick c.tick p.late c.late "
                           "p.disabled p.destroyed c.disabled c.destroyed ");
    EXPECT_FALSE(parent);
}

TEST_F(BehaviourTest, ABehaviourThatHearsOfASwitchMaySwitchOthersOnTheWay) {
    const Ref<Node> first = Build(R"(<node name="p" active="false"/>)");
    const Ref<Node> second = Build(R"(<node name="q" active="false"/>)");
    first->Add<Diarist>(mDiary);
    second->Add<Diarist>(mDiary);
    AddDiarist("d", second);
    const Ref<Diarist> trigger = AddDiarist("c", first);
    AddDiarist("e", first);
    trigger->cue = "enabled";
    trigger->action = [&] { second->SetActive(true); };

    first->SetActive(true);
    // Enabling c switches on q's whole tree, d and q, before the walk through p's tree goes on
    // with e and p.
    EXPECT_EQ(TakeDiary(), "c.created c.enabled d.created d.enabled q.created q.enabled e.created e.enabled p.created "
                           "p.enabled ");
    for (const Ref<Node>& node : {first, second})
        node->SetActive(false);
    TakeDiary();
    first->SetActive(true);
    // The cue is still set, so q is switched on from within c's call again, now without the
    // created calls.
    EXPECT_EQ(TakeDiary(), "c.enabled d.enabled q.enabled e.enabled p.enabled ");
}

TEST_F(BehaviourTest, AnyCallMayDestroyItsOwnNodeOrAnAncestor) {
    for (const char* cue : {"enabled", "first", "tick", "late", "hello", "disabled", "destroyed"}) {
        const Ref<Node> parent = Build(R"(<node name="p" active="false"/>)");
        const Ref<Diarist> child = AddDiarist("c", parent);
        child->cue = cue;
        // The parent may already be gone when the cue comes, and an empty reference must not be
        // used.
        child->action = [&] { parent ? parent->DestroyNow() : void(); };
        parent->SetActive(true);
        RunFrames();
        if (child)
            parent->Broadcast("Greet", "hello");
        // Only the cues "disabled" and "destroyed" get here with a living child. The action then
        // destroys the parent while its child is already being destroyed.
        if (child)
            child->GetNode().DestroyNow();
        RunFrames();

        const std::string diary = TakeDiary();
        EXPECT_TRUE(diary.ends_with("c.disabled c.destroyed ")) << diary;
        // The first and last find agree only if the word stands there once, so no node was
        // destroyed twice.
        EXPECT_EQ(diary.find("destroyed"), diary.rfind("destroyed")) << diary;
        EXPECT_EQ(World::NodeCount(), 0) << cue;
    }
}

TEST_F(BehaviourTest, AFailureEndsOnlyItsOwnCall) {
    const Ref<Diarist> clumsy = AddDiarist("a");
    clumsy->cue = "tick";
    // Using an empty reference throws. The error is reported, a still gets its late call, and b
    // misses nothing.
    clumsy->action = [] { Ref<Node>()->SetActive(false); };
    AddDiarist("b");
    RunFrames();
    EXPECT_THAT(TakeDiary(), HasSubstr("a.tick b.tick a.late b.late"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("empty reference")));
}

TEST_F(BehaviourTest, DelayedCallsReachAnInactiveNodeAndEndWithTheBehaviour) {
    const Ref<Behaviour> owner = Build(R"(<node name="n" active="false"/>)")->Add<Behaviour>();
    owner->CallAfter(0.5f, [&] { mDiary += "once "; });
    owner->CallEvery(0.2f, 0.2f, [&] { mDiary += "again "; });
    owner->CallAfter(0.1f, {owner.Get(), &Behaviour::DestroyNow});
    // The callback is built anew, so it is matched by its object and method. Were it not
    // cancelled, the owner would be gone after 0.1 seconds and the diary would stay empty.
    owner->CancelCall({owner.Get(), &Behaviour::DestroyNow});
    RunSeconds(0.6);
    // The repeated call comes at 0.2, 0.4 and 0.6 seconds, the single one at 0.5.
    EXPECT_EQ(TakeDiary(), "again again once again ");

    owner->DestroyNow();
    RunSeconds(1);
    EXPECT_EQ(TakeDiary(), "");
    EXPECT_EQ(Scheduler::Count(), 0u);
}

TEST_F(BehaviourTest, ARoutineWaitsForFramesTimeAndOtherRoutines) {
    const Ref<RunningRoutine> walk = Node::Create("n")->Add<Behaviour>()->StartRoutine(Walk());
    // A routine runs up to its first wait within StartRoutine, before any frame.
    EXPECT_EQ(TakeDiary(), "start ");
    RunFrames(30);
    EXPECT_EQ(TakeDiary(), "drawn ");
    RunFrames();
    // The pause begins at the end of frame 1 and is over in frame 31. The outer routine goes on in
    // the same frame in which the inner one ends.
    EXPECT_EQ(TakeDiary(), "inner outer ");
    EXPECT_FALSE(walk);
}

TEST_F(BehaviourTest, ARoutineMayStopItselfDestroyItsNodeOrFail) {
    const auto newOwner = [] { return Node::Create("n")->Add<Behaviour>(); };
    const Ref<Behaviour> stopper = newOwner(), destroyer = newOwner();
    stopper->StartRoutine(Repeat([=] { stopper->StopAllRoutines(); }));
    destroyer->StartRoutine(Repeat([=] { destroyer->GetNode().DestroyNow(); }));
    newOwner()->StartRoutine(Repeat([] { throw Failure("broken"); }));
    RunFrames(3);
    // One step each from the stopper and the destroyer, though three frames ran. The third routine
    // throws before it can write.
    EXPECT_EQ(TakeDiary(), "step step ");
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
    EXPECT_EQ(Scheduler::Count(), 0u);
}

TEST_F(BehaviourTest, ASceneReplacesAllButTheKeptNodes) {
    AddResource("Scenes/Meadow.xml", R"(<node name="Meadow"/>)");
    const Ref<Node> old = Node::Create("old");
    const Ref<Node> kept = Node::Create("kept", old);
    kept->KeepAcrossScenes();

    Scenes::Load("Nowhere");
    RunFrames(3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Scenes/Nowhere")));
    // A scene that cannot be loaded leaves the present one standing.
    EXPECT_TRUE(old);

    Scenes::onLoaded += [&](const std::string& name) { mDiary += name; };
    Scenes::Load("Meadow");
    RunFrames(3);
    EXPECT_FALSE(Scenes::IsLoading());
    EXPECT_EQ(mDiary, "Meadow");
    // The kept node was a child of the old one and still outlives it.
    EXPECT_TRUE(!old && kept && World::FindActive("Meadow"));
}

TEST_F(BehaviourTest, QuittingEndsTheSceneBeforeTheServices) {
    AddDiarist("scene");
    AddDiarist("service")->GetNode().KeepAcrossScenes();
    TakeDiary();
    mEngine.reset();
    // Every node hears of the quit before the first is destroyed. Kept nodes go last, so a scene
    // can still use them while it ends.
    EXPECT_EQ(mDiary, "scene.quit service.quit scene.disabled scene.destroyed service.disabled service.destroyed ");
}

} // namespace
