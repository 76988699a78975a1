#pragma once

#include "engine/scene/Node.h"

class Camera;

namespace GameFramework {

// Shows a sparkle wherever the screen is pressed.
class TouchScreenEffect : public Behaviour {
public:
    // The effect is made once, under this node, whose origin is the canvas's middle.
    Ref<Node> effectPoint;
    // Its own node and the camera that draws it, unless others are given.
    Ref<Node> canvasRectTransform;
    Ref<Camera> canvasCamera;

    void Read(Attributes& in) override;
    void OnFirstFrame() override;
    void Tick() override;

private:
    void ShowAt(Vec2 point);
};

} // namespace GameFramework
