/*
 * Adds an off-screen window to the engine fixture, so that tests can draw a frame and compare its
 * colours. DrawFrame keeps the picture it reads back, and PixelAt looks only at that copy, so it
 * must follow a DrawFrame.
 */
#include "support/PixelTest.h"

#include "engine/core/Screen.h"

namespace {

MATCHER_P2(IsCloseTo, expected, tolerance, "") {
    // The channel that is furthest off decides: with tolerance 2, 253 passes for 255 and 252 does
    // not.
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b),
                     std::abs(arg.a - expected.a)}) <= tolerance;
}

} // namespace

PixelTest::PixelTest(IVec2 windowSize) {
    mWindow.emplace(WindowOptions{.size = windowSize, .isOffScreen = true});
    // Replaces the size that the base fixture has set.
    Screen::SetWindowSize(windowSize);
}

Ref<Node> PixelTest::BuildOnCanvas(std::string_view nodes) {
    return Build(fmt::format(
        R"(<node name="Canvas"><Canvas/><CanvasScaler/><Image color="#000000" raycast="false"/>{}</node>)", nodes));
}

const Bitmap& PixelTest::DrawFrame() {
    mEngine->RunFrame(kFrame, true);
    return mFrame = Renderer::ReadWindow();
}

Pixel PixelTest::PixelAt(int x, int y) const {
    // Bitmap rows count downwards, so y is subtracted: at 768 x 1280 the point (0, 0) is column
    // 384, row 639, and (0, 1) is row 638.
    return mFrame.At(mFrame.Width() / 2 + x, mFrame.Height() / 2 - 1 - y);
}

testing::Matcher<Pixel> LooksLike(Pixel expected, int tolerance) {
    return IsCloseTo(expected, tolerance);
}

void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << fmt::format("rgba({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}
