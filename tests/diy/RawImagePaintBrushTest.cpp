/*
 * Checks that SetRamp reads a mode, colour stops, a repeat flag and a length from one text, and
 * that RampColor then gives the colour at a distance along the stroke.
 */
#include "diy/canvas/RawImagePaintBrush.h"

#include "engine/core/errors/Failure.h"
#include "support/PixelTest.h"

TEST(RawImagePaintBrushTest, ARampGivesTheColourOfEachLengthOfStroke) {
    // Three stops over 300 lie 150 apart, so 75 is half red and half green. With the flag at 1 the
    // ramp runs back: 375 is the same place as 225, between green and blue.
    constexpr auto kThereAndBack = "1|255,0,0;0,255,0;0,0,255|1|300";
    constexpr auto kRestarting = "1|255,0,0;0,255,0;0,0,255|0|300";
    // Here 100 of 800 is an eighth of 360, a hue of 45.
    constexpr auto kRainbow = "0|0,100,100;360,100,100|1|800";
    const struct {
        const char* ramp;
        float distance;
        Pixel color;
    } cases[] = {
        {kThereAndBack, 0, {255, 0, 0, 255}},
        {kThereAndBack, 75, {128, 128, 0, 255}},
        {kThereAndBack, 300, {0, 0, 255, 255}},
        {kThereAndBack, 375, {0, 128, 128, 255}},
        {kThereAndBack, 600, {255, 0, 0, 255}},
        {kRestarting, 300, {255, 0, 0, 255}},
        {kRainbow, 100, {255, 191, 0, 255}},
        // A hue of a whole turn is red again.
        {kRainbow, 800, {255, 0, 0, 255}},
        {"1|0,0,255|0|50", 70, {0, 0, 255, 255}},
        // An unknown mode keeps the brush's white.
        {"7|x|0|50", 20, {255, 255, 255, 255}},
    };
    for (const auto& [ramp, distance, color] : cases) {
        RawImagePaintBrush brush;
        brush.SetRamp(ramp);
        EXPECT_THAT(Pixel::From(brush.RampColor(distance)), LooksLike(color)) << ramp << " at " << distance;
    }
}

TEST(RawImagePaintBrushTest, ATextThatMakesNoRampIsRefusedAndTheOldRampStays) {
    RawImagePaintBrush brush;
    brush.SetRamp("1|0,0,255|0|50");
    // In turn: no length, a length of zero, mode 0 with a single stop, and a stop that is no
    // number.
    for (const char* ramp : {"1|255,0,0|0", "1|255,0,0|0|0", "0|0,100,100|0|50", "1|red|0|50"}) {
        EXPECT_THROW(brush.SetRamp(ramp), Failure) << ramp;
        EXPECT_EQ(brush.RampColor(10), (Color{0, 0, 1, 1})) << ramp;
    }
}
