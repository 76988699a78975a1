/*
 * Stores only the window's size and its covered edges, and works out the rest from them on each
 * call. Both setters store first and call onResized only on a real change, so listeners already
 * read the new values.
 */
#include "engine/core/Screen.h"

#include <algorithm>

namespace {

IVec2 sWindowSize{720, 1280};
Vec4 sCoveredEdges{0};

} // namespace

IVec2 Screen::WindowSize() {
    return sWindowSize;
}

void Screen::SetWindowSize(IVec2 pixels) {
    // At least one pixel each way keeps the divisions by these sizes away from zero.
    pixels = glm::max(pixels, IVec2(1));
    if (std::exchange(sWindowSize, pixels) != pixels)
        onResized();
}

IVec2 Screen::Corner() {
    return (sWindowSize - Size()) / 2;
}

IVec2 Screen::Size() {
    // A window of 1920 by 1080 gives 810 by 1080, with its corner at (555, 0).
    const int widest = std::max(1, sWindowSize.y * 3 / 4);
    return {std::min(sWindowSize.x, widest), sWindowSize.y};
}

Vec2 Screen::CanvasSize() {
    return Vec2(Size()) / PixelsPerUnit();
}

float Screen::PixelsPerUnit() {
    // The tighter axis decides: 720 by 1280 pixels fit 0.9375 and 1 times, so the canvas becomes
    // 768 by about 1365 units.
    const Vec2 fit = Vec2(Size()) / kSmallestCanvas;
    return std::min(fit.x, fit.y);
}

Rect Screen::SafeArea() {
    return {{sCoveredEdges.x, sCoveredEdges.w}, Vec2(Size()) - Vec2(sCoveredEdges.z, sCoveredEdges.y)};
}

void Screen::SetCoveredEdges(Vec4 pixels) {
    if (std::exchange(sCoveredEdges, pixels) != pixels)
        onResized();
}

Vec2 Screen::FromWindowFraction(Vec2 fraction) {
    return Vec2(fraction.x, 1 - fraction.y) * Vec2(WindowSize()) - Vec2(Corner());
}

Vec2 Screen::ToWindowFraction(Vec2 screenPoint) {
    const Vec2 fromBelow = (screenPoint + Vec2(Corner())) / Vec2(WindowSize());
    return {fromBelow.x, 1 - fromBelow.y};
}
