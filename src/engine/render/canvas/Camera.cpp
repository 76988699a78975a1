/*
 * Works out which part of the world a camera shows, and converts points between the screen, the
 * world and a node's own space. ViewOf is the base of it: ScreenToWorld takes a point's fraction
 * of the screen and finds that place in the view, WorldToScreen goes the other way, and
 * ScreenToLocal adds the node's inverse transform for the hit test. A null camera gives a view
 * around the origin.
 */
#include "engine/render/canvas/Camera.h"

#include "engine/core/Screen.h"
#include "engine/core/errors/Failure.h"
#include "engine/render/Renderer.h"
#include "engine/render/canvas/Canvas.h"
#include "engine/resources/Attributes.h"

namespace {

Vec2 ScreenInWorldUnits() {
    return Screen::CanvasSize() / Screen::kUnitsPerWorldUnit;
}

} // namespace

void Camera::Read(Attributes& in) {
    in.Read("depth", mDepth);
    // A refused size is cleared again, so that Size falls back to the screen's canvas.
    if (in.Read("size", mSize) && *mSize <= 0) {
        in.Report("a camera's size must be above 0");
        mSize.reset();
    }
    if (std::vector<std::string> names; in.Read("layers", names)) {
        // A list replaces the default mask instead of adding to it. Layers 0 and 5 give 1 | 32 =
        // 33; if no name is known, the mask stays empty.
        mLayerMask = 0;
        for (const std::string& name : names) {
            if (const std::optional<int> layer = Layer::Named(name))
                mLayerMask |= 1u << *layer;
            else
                in.Report(fmt::format("there is no layer \"{}\"", name));
        }
    }
}

Ref<Camera> Camera::Of(const Node& node) {
    const Ref<Canvas> canvas = node.GetAbove<Canvas>();
    return canvas ? canvas->GetCamera() : nullptr;
}

Rect Camera::ViewOf(Ref<Camera> camera) {
    const Vec2 centre = camera ? camera->GetNode().WorldPosition() : Vec2(0);
    // With a size of 5 on a screen of 1600 by 800, the half is 10 by 5.
    const Vec2 half = camera ? camera->Size() * Vec2(camera->Aspect(), 1) : ScreenInWorldUnits() * 0.5f;
    return {centre - half, centre + half};
}

float Camera::Size() const {
    return mSize.value_or(ScreenInWorldUnits().y / 2);
}

void Camera::SetSize(float size) {
    // Written as a negation so that NaN is refused too.
    if (!(size > 0))
        throw Failure("The camera {} cannot have the size {}", GetNode().Path(), size);
    mSize = size;
}

float Camera::Aspect() const {
    return static_cast<float>(Screen::Size().x) / Screen::Size().y;
}

void Camera::RenderInto(RenderTexture& target) {
    Renderer::DrawInto(target, *this);
}

Vec2 ScreenToWorld(Vec2 screenPoint, Ref<Camera> camera) {
    return Camera::ViewOf(camera).PointAt(screenPoint / Vec2(Screen::Size()));
}

Vec2 WorldToScreen(Vec2 worldPoint, Ref<Camera> camera) {
    return Camera::ViewOf(camera).FractionOf(worldPoint) * Vec2(Screen::Size());
}

std::optional<Vec2> ScreenToLocal(Vec2 screenPoint, const Node& node, Ref<Camera> camera) {
    const std::optional<Affine> worldToLocal = node.LocalToWorld().Inverse();
    return worldToLocal ? std::optional(worldToLocal->Point(ScreenToWorld(screenPoint, camera))) : std::nullopt;
}

bool RectContainsScreenPoint(const Node& node, Vec2 screenPoint, Ref<Camera> camera) {
    const std::optional<Vec2> point = ScreenToLocal(screenPoint, node, camera);
    return point && !node.LocalRect().IsEmpty() && node.LocalRect().Contains(*point);
}
