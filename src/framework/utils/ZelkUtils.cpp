/*
 * Makes and places nodes, measures the safe area, renders snapshots, ties skinned meshes to other
 * skeletons, and converts colours and layer names. The methods that take a local position end in
 * AddChild, and layer names go through one look-up that falls back to the hidden layer. The colour
 * conversions wrap those of GameUtils and settle the hues and ranges that these leave open.
 */
#include "framework/utils/ZelkUtils.h"

#include "engine/core/Screen.h"
#include "engine/render/canvas/Camera.h"
#include "engine/render/canvas/Canvas.h"
#include "engine/render/graphics/SkinnedMesh.h"
#include "engine/render/pictures/RenderTexture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"
#include "framework/utils/GameUtils.h"

#include <cmath>

namespace GameFramework {

namespace {

int LayerOf(std::string_view name) {
    return Layer::Named(name).value_or(Layer::kHidden);
}

// The first target of that name wins; an empty bone or target matches nothing.
Ref<Node> Namesake(Ref<Node> bone, std::span<const Ref<Node>> targets) {
    const auto found =
        std::ranges::find_if(targets, [&](Ref<Node> it) { return bone && it && it->Name() == bone->Name(); });
    return found == targets.end() ? nullptr : *found;
}

} // namespace

Ref<Canvas> ZelkUtils::RootCanvas() {
    const Ref<Node> node = World::FindActive("Canvas");
    return node ? node->Get<Canvas>() : nullptr;
}

Ref<Node> ZelkUtils::Instantiate(std::string_view path, Ref<Node> parent) {
    return Blueprint::Instantiate(path, parent);
}

Ref<Node> ZelkUtils::Instantiate(std::string_view path, Ref<Node> parent, Vec2 localPos, float localRotation,
                                 Vec2 localScale) {
    const Ref<Node> node = Instantiate(path);
    return node ? AddChild(node, parent, localPos, localRotation, localScale) : nullptr;
}

Ref<Node> ZelkUtils::AddChild(Ref<Node> child, Ref<Node> parent, Vec2 localPos, float localRotation, Vec2 localScale) {
    // The parent comes first, so that the values below are relative to it.
    child->SetParent(parent);
    child->SetLocalPosition(localPos);
    child->SetRotation(localRotation);
    child->SetScale(localScale);
    return child;
}

Ref<Node> ZelkUtils::CreateNode(std::string name, Ref<Node> parent, Vec2 localPos, float localRotation,
                                Vec2 localScale) {
    return AddChild(Node::Create(std::move(name)), parent, localPos, localRotation, localScale);
}

float ZelkUtils::safeAreaLeft() {
    return Screen::SafeArea().min.x / Screen::Size().x;
}

// Heights count upwards from the bottom edge: with 1000 pixels and a safe area that ends at 950,
// the top share is 0.05.
float ZelkUtils::safeAreaTop() {
    return 1 - Screen::SafeArea().max.y / Screen::Size().y;
}

float ZelkUtils::safeAreaRight() {
    return 1 - Screen::SafeArea().max.x / Screen::Size().x;
}

float ZelkUtils::safeAreaBottom() {
    return Screen::SafeArea().min.y / Screen::Size().y;
}

Bitmap ZelkUtils::Snapshoot(Camera& camera, int w, int h) {
    RenderTexture target({w, h});
    camera.RenderInto(target);
    return target.Pixels();
}

std::uint32_t ZelkUtils::NameToLayer(std::initializer_list<std::string_view> layerNames) {
    std::uint32_t mask = 0;
    for (const std::string_view name : layerNames)
        mask |= 1u << LayerOf(name);
    return mask;
}

// Only nodes that carry a graphic are changed, and an unknown name puts them on the hidden layer.
void ZelkUtils::SetAllRenderersLayer(Ref<Node> node, std::string_view layerName) {
    for (const Ref<Graphic>& graphic : node->GetAllBelow<Graphic>())
        graphic->GetNode().SetLayer(LayerOf(layerName));
}

Ref<SkinnedMesh> ZelkUtils::Skin2Skeleton(Ref<Node> newSkinObject, std::span<const Ref<Node>> targetBones) {
    const Ref<SkinnedMesh> mesh = newSkinObject->GetBelow<SkinnedMesh>();
    mesh->GetNode().SetParent(newSkinObject->Parent(), Keep::World);

    for (SkinnedMesh::Bone& bone : mesh->bones)
        bone.node = Namesake(bone.node, targetBones);
    std::erase_if(mesh->bones, [](const SkinnedMesh::Bone& bone) { return !bone.node; });
    if (const Ref<Node> root = Namesake(mesh->rootBone, targetBones))
        mesh->rootBone = root;

    // When the mesh sits on the object itself, destroying the object would destroy the answer too.
    if (newSkinObject.Get() != &mesh->GetNode())
        newSkinObject->Destroy();
    return mesh;
}

Vec3 ZelkUtils::RGB2HSV(const Color& rgb) {
    constexpr float kSpreadOfGrey = 0.001f;
    Vec3 hsv = GameUtils::RGBConvertToHSV(rgb.r, rgb.g, rgb.b);
    // Saturation times value is the spread between the largest and the smallest channel. The
    // colour (0.5, 0.5, 0.4995) spreads by 0.0005, so its hue of 60 becomes 0. Black is tested
    // first, as its spread is 0 too.
    if (hsv.z == 0)
        hsv.x = -1;
    else if (std::abs(hsv.y * hsv.z) <= kSpreadOfGrey)
        hsv.x = 0;
    return hsv;
}

// The remainder keeps a hue of 360 or more from turning black: 420 becomes 60. As the sign is
// dropped first, -30 becomes 30, not 330.
Color ZelkUtils::HSV2RGB(float h, float s, float v, float alpha) {
    const Vec3 rgb =
        GameUtils::HSVConvertToRGB(std::fmod(std::abs(h), 360.f), std::clamp(s, 0.f, 1.f), std::clamp(v, 0.f, 1.f));
    return {rgb.r, rgb.g, rgb.b, alpha};
}

std::optional<std::string> ZelkUtils::ReadStreamingAssets(std::string_view path) {
    // Without a dot, rfind gives npos, which is cut to the length, so the whole path is the name
    // and the extension is empty.
    const std::size_t dot = std::min(path.rfind('.'), path.size());
    const std::optional<ResourceFile> file = Resources::Locate(path.substr(0, dot), path.substr(dot));
    std::optional<std::string> text = file ? Files::Read(file->location) : std::nullopt;
    return text == "" ? std::nullopt : text;
}

} // namespace GameFramework
