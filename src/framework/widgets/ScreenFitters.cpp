/*
 * Sets the offsets or the size of nodes from the screen's measures. Two of the behaviours inset
 * their node, one by a fixed share of the long side and one by the shares that ZelkUtils reports.
 * The third sizes a camera and its canvas together, and it alone listens for a resized window.
 */
#include "framework/widgets/ScreenFitters.h"

#include "engine/render/canvas/Camera.h"
#include "engine/render/canvas/Canvas.h"
#include "engine/resources/Attributes.h"
#include "framework/utils/ZelkUtils.h"

namespace GameFramework {

Ref<SafeAreaRefer> SafeAreaRefer::Create(Ref<Node> parent, UIOrientation orientation) {
    const Ref<Node> node = Node::Create("SafeAreaRefer", parent);
    node->Stretch();
    const Ref<SafeAreaRefer> refer = node->Add<SafeAreaRefer>();
    refer->uIOrientation = orientation;
    // The orientation is set only after Add, so the margins are worked out here from the chosen
    // one.
    refer->AdaptIphoneX();
    return refer;
}

void SafeAreaRefer::Read(Attributes& in) {
    in.Read("uIOrientation", uIOrientation, {"Portrait", "Landscape"});
}

void SafeAreaRefer::AdaptIphoneX() {
    constexpr float kNotchShare = 132.f / 2436;
    const Vec2 longSide = uIOrientation == UIOrientation::Portrait ? Vec2(0, 1) : Vec2(1, 0);
    // Only the long side is inset, and at both ends: a portrait screen of 1000 by 2436 gives a
    // margin of (0, 132).
    const Vec2 margin = Vec2(Screen::Size()) * longSide * kNotchShare;
    GetNode().SetOffsets({margin, -margin});
}

void ScreenAdapter::OnCreated() {
    const Vec2 size = GetNode().Size();
    GetNode().SetOffsets({size * Vec2(ZelkUtils::safeAreaLeft(), ZelkUtils::safeAreaBottom()),
                          -size * Vec2(ZelkUtils::safeAreaRight(), ZelkUtils::safeAreaTop())});
}

void CanvasScalerAdjust::Read(Attributes& in) {
    in.Read("Scale", Scale);
    in.Read("MinWidth", MinWidth);
    in.Read("MinHeight", MinHeight);
}

void CanvasScalerAdjust::OnCreated() {
    Screen::onResized += {this, &CanvasScalerAdjust::ResetCamera};
    ResetCamera();
}

void CanvasScalerAdjust::ResetCamera() {
    Camera& camera = *GetNode().Get<Canvas>()->GetCamera();
    // Takes the height at which the width just reaches MinWidth, unless MinHeight is larger. With
    // minimums of 600 by 1000 and an aspect of 0.5, 600 / 0.5 = 1200 wins, and the canvas is 600
    // wide.
    const float height = std::max(MinWidth / camera.Aspect(), MinHeight);
    camera.SetSize(height * Scale / 2);
    GetNode().SetScale(Scale);
    // Rounds to the nearest whole unit, so 1199.6 becomes 1200.
    GetNode().SetSize(glm::floor(Vec2(height * camera.Aspect(), height) + 0.5f));
}

} // namespace GameFramework
