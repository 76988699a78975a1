#pragma once

#include "engine/core/Math.h"
#include "engine/core/objects/Delegate.h"

// The part of the window that shows the game. A screen point is in pixels from that part's lower left corner.
class Screen {
public:
    static constexpr Vec2 kSmallestCanvas{768, 1280};
    static constexpr float kUnitsPerWorldUnit = 100;

    static inline Delegate<void()> onResized;

    // The window's size in pixels.
    static IVec2 WindowSize();
    static void SetWindowSize(IVec2 pixels);

    // Where the game lies in the window: all of it, or its middle when the window is wider than 3:4.
    static IVec2 Corner();
    static IVec2 Size();
    static Rect Area() { return {Vec2(0), Size()}; }
    // Between screen points and fractions of the window from its top left corner, which is how pointers are reported.
    static Vec2 FromWindowFraction(Vec2 fraction);
    static Vec2 ToWindowFraction(Vec2 screenPoint);

    // The screen in canvas units: the smallest canvas, grown along one axis.
    static Vec2 CanvasSize();
    static float PixelsPerUnit();

    // The part of the screen, in pixels, that no notch or system bar covers.
    static Rect SafeArea();
    // The covered pixels at the left, top, right and bottom.
    static void SetCoveredEdges(Vec4 pixels);
};
