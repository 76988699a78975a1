/*
 * Works out how far in front a node is drawn and which part of the screen it covers, using its
 * camera and canvas.
 */
#include "playtest/nodes/Placement.h"

#include "engine/render/canvas/Canvas.h"
#include "engine/render/graphics/Graphic.h"

std::pair<int, int> DrawingRank(const Node& node) {
    const Ref<Camera> camera = Camera::Of(node);
    const Ref<Canvas> canvas = node.GetAbove<Canvas>();
    const Ref<Graphic> graphic = node.Get<Graphic>();
    const int canvasOrder = canvas ? canvas->SortingOrder() : 0;
    // Pairs compare camera depth first, and the order only within one depth. A graphic without an
    // order of its own takes its canvas's.
    return {camera ? camera->Depth() : 0, graphic ? graphic->SortingOrder().value_or(canvasOrder) : canvasOrder};
}

Rect ScreenRectOf(const Node& node, const Rect& localRect) {
    const Rect bounds = node.LocalToWorld().Bounds(localRect);
    const Ref<Camera> camera = Camera::Of(node);
    return {WorldToScreen(bounds.min, camera), WorldToScreen(bounds.max, camera)};
}
