// Toasts, the message box and the wait overlay: what lies over the game without being a panel.

#include "engine/core/Screen.h"
#include "engine/input/HitTest.h"
#include "engine/render/canvas/CanvasGroup.h"
#include "hub/common/CommonUiTest.h"
#include "hub/common/MessageBox.h"
#include "hub/common/Tips.h"
#include "hub/common/WaittingDialog.h"

#include <set>

namespace {

using testing::IsEmpty;

// A line may touch the edge of its window by this many units and still be whole.
constexpr float kEdgeSlack = 0.5f;

using OverlaysTest = CommonUiTest;

// Counts down after the comparison, so a count of 5 gives five sentences and 0 gives an empty
// text.
std::string Sentences(int count) {
    std::string text;
    while (count-- > 0)
        text += "The bees are asleep. ";
    return text;
}

TEST_F(OverlaysTest, ANewerToastTakesOverEvenOneThatIsFading) {
    Tips::Show("First");
    const Ref<Node> toast = Find("Text")->Parent();
    // At 2.2 s the first toast is already fading. The newer text must restore the full alpha and
    // restart the time: 1.9 s later the same node is still opaque, and after 0.5 s more it is
    // gone.
    RunSeconds(2.2);
    Tips::Show("The second");
    RunSeconds(1.9);
    ASSERT_TRUE(toast);
    EXPECT_EQ(TextOf("Text"), "The second");
    EXPECT_EQ(toast->Get<CanvasGroup>()->Alpha(), 1);
    // The position is measured from the middle of the canvas, so half its height is taken off to
    // count kAboveBottom from the lower edge.
    EXPECT_THAT(toast->LocalPosition(), IsNear(Vec2(0, Tips::kAboveBottom - Screen::CanvasSize().y / 2)));
    EXPECT_THAT(toast->Size(), IsNear(Vec2(Find("Text")->Get<Text>()->PreferredWidth() + 140, 80)));
    // Nothing is hit at the toast's own centre, so it lets touches through to what lies below.
    EXPECT_FALSE(HitTest::Front(HitTest::CentreOf(*toast)));
    RunSeconds(0.5);
    EXPECT_FALSE(toast);
}

TEST_F(OverlaysTest, ALongToastWrapsToStayOnTheScreen) {
    Tips::Show(Sentences(5));
    const Ref<Text> text = Find("Text")->Get<Text>();
    const Vec2 plate = text->GetNode().Parent()->Size();
    EXPECT_LT(plate.x, Screen::CanvasSize().x);
    // The plate has to grow with the wrapped lines, where a toast of one line is 80 high.
    EXPECT_GT(plate.y, text->PreferredHeight());
    EXPECT_FALSE(text->Overflows());
}

TEST_F(OverlaysTest, AMessageBoxScrollsItsTextUntilItIsConfirmed) {
    MessageBox::Create(Sentences(200));
    RunSeconds(kAnimationSeconds);
    const Ref<Node> content = Find("Content");
    // The scrolled content is the height of the text plus 100 units of margin. Were it shorter,
    // the end of a long text could not be reached.
    EXPECT_FLOAT_EQ(content->Size().y, Find("Text")->Get<Text>()->PreferredHeight() + 100);
    mFinger.Drag(Find("Viewport"), Find("Ribbon"));
    EXPECT_GT(content->AnchoredPosition().y, 100);
    mFinger.Tap(Find("confirm"));
    EXPECT_FALSE(content);
}

// Lines of a Thai text differ in height, for stacked marks make a line taller than one without.
TEST_F(OverlaysTest, AMessageBoxEndsItsWindowAfterAWholeLine) {
    std::string terms;
    for (int line = 0; line < 40; ++line)
        terms += line % 3 == 0 ? "ที่นี่ผู้ใหญ่ซื้อน้ำ\n" : "กา มา นา\n";
    MessageBox::Create(terms);
    RunSeconds(kAnimationSeconds);
    const Node& window = *Find("Viewport");
    const Node& textNode = *Find("Text");
    // Takes a height in the text's own coordinates to those of the window, so that glyphs can be
    // compared with its lower edge.
    const auto heightOf = [&](float y) { return window.ToLocal(textNode.ToWorld({0, y})).y; };
    const float bottom = window.LocalRect().min.y;
    std::set<std::size_t> cut;
    // A glyph is cut when it crosses the edge by more than the slack on both sides. With the edge
    // at 0, a box from -3 to 20 is cut, while one from -0.3 to 20 counts as whole.
    for (const GlyphBox& glyph : textNode.Get<Text>()->Layout().glyphBoxes)
        if (heightOf(glyph.box.min.y) < bottom - kEdgeSlack && bottom + kEdgeSlack < heightOf(glyph.box.max.y))
            cut.insert(glyph.line);
    EXPECT_THAT(cut, IsEmpty());
}

TEST_F(OverlaysTest, TheWaitOverlayBlocksTouchesAcrossScenesUntilItIsHidden) {
    // Hiding must also be harmless when nothing has been shown.
    WaittingDialog::Hide();
    WaittingDialog::Show();
    const Ref<Node> overlay = WaittingDialog::instance->GetNode();
    // Showing again straight after hiding must keep the overlay that is about to leave. The
    // reference taken before this line proves it, as it must outlive both the hiding and the
    // change of scene.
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
