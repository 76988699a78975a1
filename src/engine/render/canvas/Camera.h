#pragma once

#include "engine/scene/Node.h"

class RenderTexture;

// Looks at the world from its node's position and draws the canvases that name it. Wherever a camera is asked for,
// none stands for the default camera: at the origin, of depth 0, and seeing every layer but the hidden one.
class Camera : public Behaviour {
public:
    static constexpr std::uint32_t kAllVisibleLayers = ~(1u << Layer::kHidden);

    // The camera that draws the node.
    static Ref<Camera> Of(const Node& node);
    // The part of the world that a camera shows on the screen.
    static Rect ViewOf(Ref<Camera> camera);

    // A deeper camera draws over a shallower one.
    int Depth() const { return mDepth; }
    void SetDepth(int depth) { mDepth = depth; }
    std::uint32_t LayerMask() const { return mLayerMask; }

    // Half the height of the view, in world units. Unless it is set, the camera shows just the screen's canvas.
    float Size() const;
    void SetSize(float size);
    // Width by height.
    float Aspect() const;

    // Draws the view once. The target gets all of its height, and as much of its width as the target's shape holds.
    void RenderInto(RenderTexture& target);

    void Read(Attributes& in) override;

private:
    int mDepth = 0;
    std::uint32_t mLayerMask = kAllVisibleLayers;
    std::optional<float> mSize;
};

Vec2 ScreenToWorld(Vec2 screenPoint, Ref<Camera> camera);
Vec2 WorldToScreen(Vec2 worldPoint, Ref<Camera> camera);
// None when the node is scaled to nothing.
std::optional<Vec2> ScreenToLocal(Vec2 screenPoint, const Node& node, Ref<Camera> camera);
bool RectContainsScreenPoint(const Node& node, Vec2 screenPoint, Ref<Camera> camera);
