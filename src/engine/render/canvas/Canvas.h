#pragma once

#include "engine/render/canvas/Camera.h"

// Gives the nodes below it a camera and a place in the drawing order. They are neither drawn nor hit while the canvas
// is disabled or its node lies on a layer that the camera does not see.
class Canvas : public Behaviour {
public:
    // The outermost canvas around this one, or itself.
    Ref<Canvas> Root();

    // The root canvas's. None is the default camera.
    Ref<Camera> GetCamera() { return Root()->mCamera; }
    void SetCamera(Ref<Camera> camera) { mCamera = camera; }

    // A canvas inside another is drawn in that one's order unless it overrides it. One that does is free of the masks
    // above it, too.
    bool OverridesSorting() const { return mOverridesSorting; }
    void SetOverrideSorting(bool overrides) { mOverridesSorting = overrides; }
    // The order that it is drawn in: higher is in front.
    int SortingOrder() const;
    void SetSortingOrder(int order) { mSortingOrder = order; }

    void Read(Attributes& in) override;
    DrawRole Role() const final { return DrawRole::Canvas; }

private:
    Ref<Canvas> Outer() const;

    Ref<Camera> mCamera;
    int mSortingOrder = 0;
    bool mOverridesSorting = false;
};
