#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Node.h"
#include "framework/geometry/Geometry2D.h"

#include <span>

class Bitmap;
class Camera;
class Canvas;
class SkinnedMesh;

namespace GameFramework {

// Finding, making and placing nodes, and a few conversions. A look-up that finds nothing answers an empty reference.
class ZelkUtils : public Geometry2D {
public:
    static Ref<Node> FindNodeByName(Ref<Node> parent, std::string_view name) {
        return parent ? parent->FindChild(name) : nullptr;
    }
    static Ref<Node> FindNodeByNameInAllChildren(Ref<Node> parent, std::string_view name) {
        return parent ? parent->Find(name) : nullptr;
    }
    template <class T>
    static Ref<T> FindComponent(Ref<Node> node, std::string_view name) {
        const Ref<Node> found = FindNodeByNameInAllChildren(node, name);
        return found ? found->Get<T>() : nullptr;
    }
    // That of the first active node named "Canvas".
    static Ref<Canvas> RootCanvas();

    // A missing blueprint is a logged error, and the answer is empty.
    static Ref<Node> Instantiate(std::string_view path, Ref<Node> parent = nullptr);
    static Ref<Node> Instantiate(std::string_view path, Ref<Node> parent, Vec2 localPos, float localRotation,
                                 Vec2 localScale);
    static Ref<Node> AddChild(Ref<Node> child, Ref<Node> parent, Vec2 localPos = Vec2(0), float localRotation = 0,
                              Vec2 localScale = Vec2(1));
    static Ref<Node> CreateNode(std::string name, Ref<Node> parent, Vec2 localPos = Vec2(0), float localRotation = 0,
                                Vec2 localScale = Vec2(1));
    static Ref<Node> CreateTransform(std::string name, Ref<Node> parent) { return CreateNode(std::move(name), parent); }

    // The fractions of the screen that are covered at each edge.
    static float safeAreaLeft();
    static float safeAreaTop();
    static float safeAreaRight();
    static float safeAreaBottom();

    // What the camera sees, in so many pixels.
    static Bitmap Snapshoot(Camera& camera, int w, int h);
    // The mask of those layers. An unknown name counts as the hidden layer.
    static std::uint32_t NameToLayer(std::initializer_list<std::string_view> layerNames);
    static void SetAllRenderersLayer(Ref<Node> node, std::string_view layerName);
    // Takes the mesh out of a freshly made object, ties it to the bones of the same names, and destroys the rest.
    static Ref<SkinnedMesh> Skin2Skeleton(Ref<Node> newSkinObject, std::span<const Ref<Node>> targetBones);

    // Hue in degrees, saturation and value. Black has the hue -1.
    static Vec3 RGB2HSV(const Color& rgb);
    // Any hue will do; its sign is dropped.
    static Color HSV2RGB(float h, float s, float v, float alpha);

    // A file that is shipped with the game, by its resource path and extension. None when it is missing or empty.
    static std::optional<std::string> ReadStreamingAssets(std::string_view path);
};

} // namespace GameFramework
