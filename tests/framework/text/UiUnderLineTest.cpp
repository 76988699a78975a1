/*
 * Draws a red word with its underline and reads pixels around the letters to find where the line
 * lies.
 */
#include "framework/text/UiUnderLine.h"

#include "engine/text/Text.h"
#include "support/PixelTest.h"

using UiUnderLineTest = PixelTest;

TEST_F(UiUnderLineTest, LiesJustBelowTheLowestLetterInTheTextsColour) {
    const Ref<Text> text =
        BuildOnCanvas(R"(<node name="Link"><Text text="Privacy" color="#FF0000"/></node>)")->GetBelow<Text>();
    text->GetNode().Add<GameFramework::UiUnderLine>();
    const Rect ink = text->Layout().ink;
    // This moves the lower left corner of the ink to the origin, so the rows below count down from
    // the letters: a gap, two red rows, then black again.
    text->GetNode().SetAnchoredPosition(-ink.min);
    DrawFrame();

    const Pixel red{255, 0, 0, 255}, black{0, 0, 0, 255};
    for (const int x : {1, static_cast<int>(ink.Width()) - 1}) {
        EXPECT_THAT(PixelAt(x, -2), LooksLike(black));
        EXPECT_THAT(PixelAt(x, -3), LooksLike(red));
        EXPECT_THAT(PixelAt(x, -4), LooksLike(red));
        EXPECT_THAT(PixelAt(x, -5), LooksLike(black));
    }
    // The line does not reach out to the left of the ink.
    EXPECT_THAT(PixelAt(-2, -3), LooksLike(black));
}
