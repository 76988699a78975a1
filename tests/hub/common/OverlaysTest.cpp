// Toasts, the message box and the wait overlay: what lies over the game without being a panel.

#include "engine/core/Screen.h"
#include "engine/input/HitTest.h"
#include "engine/render/canvas/CanvasGroup.h"
#include "hub/common/CommonUiTest.h"
#include "hub/common/MessageBox.h"
#include "hub/common/Tips.h"
#include "hub/common/WaittingDialog.h"

namespace {

using OverlaysTest = CommonUiTest;

std::string Sentences(int count) {
    std::string text;
    while (count-- > 0)
        text += "The bees are asleep. ";
    return text;
}

TEST_F(OverlaysTest, ANewerToastTakesOverEvenOneThatIsFading) {
    Tips::Show("First");
    const Ref<Node> toast = Find("Text")->Parent();
    RunSeconds(2.2);
    Tips::Show("The second");
    RunSeconds(1.9);
    ASSERT_TRUE(toast);
    EXPECT_EQ(TextOf("Text"), "The second");
    EXPECT_EQ(toast->Get<CanvasGroup>()->Alpha(), 1);
    EXPECT_THAT(toast->LocalPosition(), IsNear(Vec2(0, 500)));
    EXPECT_THAT(toast->Size(), IsNear(Vec2(Find("Text")->Get<Text>()->PreferredWidth() + 140, 80)));
    EXPECT_FALSE(HitTest::Front(HitTest::CentreOf(*toast)));
    RunSeconds(0.5);
    EXPECT_FALSE(toast);
}

TEST_F(OverlaysTest, ALongToastWrapsToStayOnTheScreen) {
    Tips::Show(Sentences(5));
    const Ref<Text> text = Find("Text")->Get<Text>();
    const Vec2 plate = text->GetNode().Parent()->Size();
    EXPECT_LT(plate.x, Screen::CanvasSize().x);
    EXPECT_GT(plate.y, text->PreferredHeight());
    EXPECT_FALSE(text->Overflows());
}

TEST_F(OverlaysTest, AMessageBoxScrollsItsTextUntilItIsConfirmed) {
    MessageBox::Create(Sentences(200));
    RunSeconds(kAnimationSeconds);
    const Ref<Node> content = Find("Content");
    EXPECT_FLOAT_EQ(content->Size().y, Find("Text")->Get<Text>()->PreferredHeight() + 100);
    mFinger.Drag(Find("Viewport"), Find("Ribbon"));
    EXPECT_GT(content->AnchoredPosition().y, 100);
    mFinger.Tap(Find("confirm"));
    EXPECT_FALSE(content);
}

TEST_F(OverlaysTest, TheWaitOverlayBlocksTouchesAcrossScenesUntilItIsHidden) {
    WaittingDialog::Hide();
    WaittingDialog::Show();
    const Ref<Node> overlay = WaittingDialog::instance->GetNode();
    WaittingDialog::Hide();
    WaittingDialog::Show();
    EnterScene("Bare");
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->Get<CanvasGroup>()->Alpha(), 1);
    EXPECT_TRUE(HitTest::Reaches({10, 10}, *overlay));

    WaittingDialog::Hide();
    RunSeconds(0.4);
    EXPECT_FALSE(overlay);
}

} // namespace
