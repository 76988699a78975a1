/*
 * Presses, slides and releases a finger on a button and compares the log of what it set off:
 * haptic ticks, the key of the sound and the click. The fixture routes these signals into Hear,
 * and the order of the entries matters. Dimming is checked separately through the alpha of the
 * button's CanvasGroup.
 */
#include "framework/input/CustomButton.h"

#include "engine/core/errors/Failure.h"
#include "engine/core/timing/Time.h"
#include "engine/render/canvas/CanvasGroup.h"
#include "framework/Hooks.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/sound/Sound2D.h"
#include "support/TouchTest.h"

using namespace GameFramework;

namespace {

class CustomButtonTest : public TouchTest {
protected:
    // The picture is 100 wide around {300, 300}, so it ends at x = 350 and kOff lies well outside.
    static constexpr Vec2 kOn{300, 300};
    static constexpr Vec2 kOff{500, 300};

    CustomButtonTest() {
        Show(R"(<node name="Ok" pos="300,300"><node name="Picture" size="100"><Image/></node></node>)");
        mCanvas->Add<Sound2D>();
        mButton = Find("Ok")->Add<CustomButton>();
        mButton->onClick += [this] { Hear("click"); };
        Hooks::onHapticTick = [this](HapticStrength tick) { Hear(tick == HapticStrength::Light ? "light" : "medium"); };
        SampleSound2D::OnKey2Audio = [this](const std::string& key, std::string& clip, bool&, float&, float&) {
            Hear(key);
            clip = "Sound/click";
        };
        RunFrames();
    }

    ~CustomButtonTest() override {
        // The hooks are static and their handlers hold this test's address, so they must not
        // outlive it.
        Hooks::onHapticTick.Clear();
        SampleSound2D::OnKey2Audio.Clear();
    }

    // Waits for the fade first. The markup gives "Ok" no CanvasGroup, so the one read here comes
    // with the button.
    float AlphaAfterFading() {
        RunSeconds(0.1);
        return Find("Ok")->Get<CanvasGroup>()->Alpha();
    }

    Ref<CustomButton> mButton;
};

TEST_F(CustomButtonTest, SlidingOffDisarmsAndSlidingBackArmsAgainEvenWhileTheGameIsStopped) {
    Time::SetScale(0);
    mFinger.Press(kOn);
    EXPECT_FLOAT_EQ(AlphaAfterFading(), 0.3f);
    mFinger.MoveTo(kOff);
    EXPECT_EQ(AlphaAfterFading(), 1);
    mFinger.MoveTo(kOn, 10);
    mFinger.Release();
    // Arming ticks "light", once for the press and once for sliding back. The release then runs
    // the click, asks for sound 2001 and ends with "medium". Sliding off is silent.
    EXPECT_EQ(TakeHeard(), "light light click 2001 medium");
    EXPECT_EQ(AlphaAfterFading(), 1);
}

TEST_F(CustomButtonTest, NoClickWhenLetGoOutsideOrByLosingFocus) {
    mFinger.Drag(kOn, kOff);
    mFinger.Press(kOn);
    // Losing the focus ends the press, so the release that follows finds nothing to click.
    mEngine->SetFocus(false);
    mFinger.Release();
    EXPECT_EQ(TakeHeard(), "light light");
    EXPECT_EQ(AlphaAfterFading(), 1);
}

TEST_F(CustomButtonTest, ComesBackUndimmedAfterBeingHiddenWhilePressed) {
    mFinger.Press(kOn);
    // Hidden while dimmed, so the alpha has to be restored without the usual release.
    Find("Ok")->SetActive(false);
    mFinger.Release();
    Find("Ok")->SetActive(true);
    EXPECT_EQ(AlphaAfterFading(), 1);
    EXPECT_EQ(TakeHeard(), "light");
}

TEST_F(CustomButtonTest, AClickMayFailOrDestroyTheButton) {
    // Assignment replaces the handler from the fixture, so "click" is not heard in this test.
    mButton->onClick = [] { throw Failure("no coins"); };
    mFinger.Tap(kOn);
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
    EXPECT_EQ(AlphaAfterFading(), 1);

    mButton->NeedClickUpSound = false;
    mButton->onClick = [this] { Find("Ok")->DestroyNow(); };
    mFinger.Tap(kOn);
    // The failed click gives only the first "light", as the failure skips the sound and the
    // closing tick. The second tap still ends with "medium" although its handler has destroyed the
    // button.
    EXPECT_EQ(TakeHeard(), "light light medium");
}

} // namespace
