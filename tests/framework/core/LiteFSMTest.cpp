/*
 * Steps a state machine by hand and compares the notes its states leave: "+a" on entry, "a" on a
 * tick and "-a" on leaving. Ask stores a request and then ticks, and since a request takes effect
 * only in a tick, zero ticks leave it pending. The last two tests go through the game state
 * machine and the scene modes.
 */
#include "framework/FrameworkTest.h"
#include "framework/core/LiteStateMachine.h"
#include "framework/scenes/SceneBase.h"

using namespace GameFramework;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class LiteFSMTest : public FrameworkTest {
protected:
    LiteFSMTest() {
        for (const std::string name : {"a", "b"})
            mMachine.Add(name, Note("+" + name), Note(name), Note("-" + name));
    }

    void Ask(std::optional<std::string> name, int ticks) {
        mMachine.SetNextState(std::move(name));
        while (ticks-- > 0)
            mMachine.Tick(0.25f);
    }

    LiteFSM mMachine;
};

TEST_F(LiteFSMTest, TheLastRequestIsCarriedOutOnTheNextTick) {
    Ask("b", 0);
    Ask("a", 3);
    // Request b is overwritten before a tick sees it. The first of the three ticks only enters a,
    // so two ticks count: LoopTimes is 2 and TickTime is 2 x 0.25 = 0.5.
    EXPECT_EQ(TakeNotes(), "+a a a ");
    EXPECT_EQ(mMachine.activeState()->TickTime, 0.5f);
    EXPECT_EQ(mMachine.activeState()->LoopTimes, 2);
    EXPECT_EQ(mMachine.activeState()->LastState, std::nullopt);

    Ask("b", 0);
    // Replaces the pending b with the state that is already active, so this is an ordinary tick
    // without leaving or entering.
    Ask("a", 1);
    Ask("b", 1);
    EXPECT_EQ(mMachine.activeState()->LastState, "a");
    // An empty name leaves the active state and enters none.
    Ask(std::nullopt, 1);
    EXPECT_EQ(TakeNotes(), "a -a +b -b ");
}

TEST_F(LiteFSMTest, LockedUnknownAndRepeatedNamesChangeNothing) {
    Ask("a", 1);
    mMachine.StateLocked = true;
    Ask(std::nullopt, 1);
    mMachine.StateLocked = false;
    Ask("c", 2);
    EXPECT_THROW(mMachine.Add("a", Note("again")), Failure);
    EXPECT_EQ(mNotes, "+a a a ");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"c\"")));
}

TEST_F(LiteFSMTest, AnInterruptingRequestEntersTheActiveStateAgain) {
    // Makes the inherited mMainFSM accessible, so that the test can add a state of its own.
    struct Machine : GameStateMachine<> {
        using GameStateMachine::mMainFSM;
    } machine;
    machine.mMainFSM->Add("None", Note("in"), nullptr, Note("out"));
    // The first pass enters the state, the second asks for the active state and is ignored, and
    // the third may interrupt it and so gives "out in".
    for (const bool canInterruptSelf : {false, false, true}) {
        machine.Translate(GameStateName::None, canInterruptSelf);
        machine.Tick(0.1f);
    }
    EXPECT_EQ(mNotes, "in out in ");
}

struct DayMode : SceneModeProxy<SceneBase> {
    static constexpr auto kName = "DayMode";
};
struct NightMode : SceneModeProxy<SceneBase> {
    static constexpr auto kName = "NightMode";
};

TEST_F(LiteFSMTest, ASceneRunsOneOfItsModesAtATime) {
    const Ref<SceneBase> scene = Node::Create("scene")->Add<SceneBase>();
    const Ref<DayMode> day = scene->AddSceneModeProxy<DayMode>();
    const Ref<NightMode> night = scene->AddSceneModeProxy<NightMode>();
    scene->SwitchSceneMode<DayMode>();
    RunFrames();
    EXPECT_TRUE(day->IsRunning && !night->IsRunning && day->Main == scene);
    scene->SwitchSceneMode<NightMode>();
    // A switch is checked only after a frame has run. The old mode must have stopped by then as
    // well.
    RunFrames();
    EXPECT_TRUE(!day->IsRunning && night->IsRunning);
}

} // namespace
