/*
 * Drives buttons and toggles with simulated taps, presses and drags, and checks the callbacks
 * through a log of heard words. The nodes are built from markup, and taking the log also empties
 * it, so a later check sees just what was added since.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "support/TouchTest.h"

namespace {

using ControlsTest = TouchTest;

TEST_F(ControlsTest, AButtonSwellsWhileHeldAndComesBackToItsSizeEvenIfItsClickHidesIt) {
    Show(R"(<node name="Ok" pos="300,300" size="100" scale="2"><Image/><Button/></node>)");
    const Ref<Node> ok = Find("Ok");
    // The click handler hides the button while it is still swollen. Its scale must return to the 2
    // it was given in the markup, neither to 1 nor to the swollen value.
    ok->Get<Button>()->onClick += [ok] { ok->SetActive(false); };
    mFinger.Press(ok);
    RunSeconds(0.2);
    EXPECT_GT(ok->Scale().x, 2.1f);
    mFinger.Release();
    EXPECT_FALSE(ok->IsActive());
    EXPECT_EQ(ok->Scale(), Vec2(2));
}

TEST_F(ControlsTest, AButtonIgnoresOtherMouseButtonsSlidingOffAndAllTapsWhileNotInteractable) {
    Show(R"(<node name="Ok" pos="300,300" size="100"><Image/><Button/></node>)");
    const Ref<Button> button = Find("Ok")->Get<Button>();
    button->onClick += [this] { Hear("click"); };
    Finger(*mEngine, PointerId::Mouse(PointerButton::Right)).Tap(Find("Ok"));
    // The button spans x from 250 to 350, so this press begins on it and is released outside.
    mFinger.Drag(Find("Ok"), {500, 300});
    button->SetInteractable(false);
    mFinger.Tap(Find("Ok"));
    EXPECT_EQ(TakeHeard(), "");
}

TEST_F(ControlsTest, TogglesOfAGroupExcludeEachOtherAndOneAloneFlips) {
    Show(R"(<node name="Group" pos="300,300"><ToggleGroup/>
              <node name="A" size="80"><Image/><Toggle on="true"/></node>
              <node name="B" pos="100,0" size="80"><Image/><Toggle mark="Tick"/><node name="Tick"/></node>
            </node>
            <node name="Alone" pos="300,600" size="80"><Image/><Toggle/></node>)");
    for (const std::string name : {"A", "B", "Alone"})
        Find(name)->Get<Toggle>()->onValueChanged += [this, name](bool isOn) { Hear(name + (isOn ? "+" : "-")); };
    EXPECT_FALSE(Find("Tick")->IsActive());

    // The second tap on B is silent, because the chosen toggle of a group can't be tapped off;
    // Alone has no group and flips back. A reports off before B reports on.
    for (const char* name : {"B", "B", "Alone", "Alone"})
        mFinger.Tap(Find(name));
    EXPECT_EQ(TakeHeard(), "A- B+ Alone+ Alone-");
    EXPECT_TRUE(Find("Tick")->IsActive());

    // Setting a toggle from code runs through the group like a tap does, so B is switched off and
    // both report it.
    Find("A")->Get<Toggle>()->SetOn(true);
    EXPECT_EQ(TakeHeard(), "B- A+");
    EXPECT_EQ(Find("Group")->Get<ToggleGroup>()->Chosen(), Find("A")->Get<Toggle>());
}

} // namespace
