#pragma once

#include "engine/platform/Window.h"
#include "support/EngineTest.h"

// An engine with a window that needs no display, 768 x 1280 unless told otherwise: one pixel to a canvas unit.
class PixelTest : public EngineTest {
protected:
    explicit PixelTest(IVec2 windowSize = {768, 1280});

    // Puts the nodes on a black canvas that fills the screen, and answers that canvas's node.
    static Ref<Node> BuildOnCanvas(std::string_view nodes);

    // Runs one frame, draws it and reads it back.
    const Bitmap& DrawFrame();
    // Of the frame drawn last, in pixels from the window's centre with y up, as nodes are placed.
    Pixel PixelAt(int x, int y) const;

    std::optional<Window> mWindow;

private:
    Bitmap mFrame;
};

// EXPECT_THAT(PixelAt(0, 0), LooksLike(Pixel{255, 0, 0, 255})); allows for rounding.
testing::Matcher<Pixel> LooksLike(Pixel expected, int tolerance = 2);

void PrintTo(const Pixel& pixel, std::ostream* out);
