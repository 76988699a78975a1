// The ready-made tweens of a node's placement.

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

#include <cmath>

namespace {

constexpr int kX = 0;
constexpr int kY = 1;

// The other axis is left to whoever else moves the node meanwhile.
Tween& AlongAxis(Node& node, Vec2 (Node::*get)() const, void (Node::*set)(Vec2), int axis, float end, float seconds) {
    const auto setAxis = [&node, get, set, axis](float value) {
        Vec2 position = (node.*get)();
        position[axis] = value;
        (node.*set)(position);
    };
    return Tween::To(
        node, [&node, get, axis] { return (node.*get)()[axis]; }, setAxis, end, seconds);
}

} // namespace

Tween& Tween::Move(Ref<Node> node, Vec2 position, float seconds) {
    return Property(*node, &Node::WorldPosition, &Node::SetWorldPosition, position, seconds);
}

Tween& Tween::MoveLocal(Ref<Node> node, Vec2 position, float seconds) {
    return Property(*node, &Node::LocalPosition, &Node::SetLocalPosition, position, seconds);
}

Tween& Tween::MoveLocalX(Ref<Node> node, float x, float seconds) {
    return AlongAxis(*node, &Node::LocalPosition, &Node::SetLocalPosition, kX, x, seconds);
}

Tween& Tween::MoveLocalY(Ref<Node> node, float y, float seconds) {
    return AlongAxis(*node, &Node::LocalPosition, &Node::SetLocalPosition, kY, y, seconds);
}

Tween& Tween::MoveAnchored(Ref<Node> node, Vec2 position, float seconds) {
    return Property(*node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, position, seconds);
}

Tween& Tween::MoveAnchoredX(Ref<Node> node, float x, float seconds) {
    return AlongAxis(*node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, kX, x, seconds);
}

Tween& Tween::MoveAnchoredY(Ref<Node> node, float y, float seconds) {
    return AlongAxis(*node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, kY, y, seconds);
}

Tween& Tween::Scale(Ref<Node> node, Vec2 scale, float seconds) {
    return Property(*node, &Node::Scale, static_cast<void (Node::*)(Vec2)>(&Node::SetScale), scale, seconds);
}

Tween& Tween::Rotate(Ref<Node> node, float degrees, float seconds) {
    const auto nearestStart = [node, degrees] { return degrees + std::remainder(node->Rotation() - degrees, 360.f); };
    return To(
        *node, nearestStart, [node](float value) { node->SetRotation(value); }, degrees, seconds);
}

Tween& Tween::Spin(Ref<Node> node, float degrees, float seconds) {
    return Property(*node, &Node::Rotation, &Node::SetRotation, degrees, seconds);
}

Tween& Tween::Tilt(Ref<Node> node, Vec2 degrees, float seconds) {
    return Property(*node, &Node::Tilt, &Node::SetTilt, degrees, seconds);
}
