#include "engine/render/canvas/CanvasScaler.h"

#include "engine/core/Screen.h"
#include "engine/render/canvas/Camera.h"

void CanvasScaler::OnEnabled() {
    Screen::onResized += {this, &CanvasScaler::Fit};
    Fit();
}

void CanvasScaler::OnDisabled() {
    Screen::onResized -= {this, &CanvasScaler::Fit};
}

void CanvasScaler::Fit() {
    Node& node = GetNode();
    if (node.Size() != Screen::CanvasSize())
        node.SetSize(Screen::CanvasSize());

    // Any change makes every node below work out its place anew, so none is made without need.
    constexpr Vec2 kScale(1 / Screen::kUnitsPerWorldUnit);
    if (node.Scale() != kScale)
        node.SetScale(kScale);
    const Ref<Camera> camera = Camera::Of(node);
    const Vec2 centre = camera ? camera->GetNode().WorldPosition() : Vec2(0);
    if (node.WorldPosition() != centre)
        node.SetWorldPosition(centre);
}
