/*
 * Turns the raw touches of a draggable image into events that also name the sticker, and plays the
 * sticker's exit. After Create, Init has to be called before anything else, because it finds the
 * image and drag nodes that the other methods use.
 */
#include "diy/canvas/RawImageDecoration.h"

#include "framework/utils/ZelkUtils.h"

using namespace GameFramework;

namespace {

// From where the sticker lay, for one that leaves to the right.
constexpr Vec2 kHop{90, 100};
constexpr Vec2 kFall{180, -1300};
constexpr float kHopSeconds = 0.15f;
constexpr float kFallSecondsPerUnit = 0.0003f;

} // namespace

Ref<RawImageDecoration> RawImageDecoration::Create(Ref<Node> parent) {
    return ZelkUtils::Instantiate("UI/Blueprints/DiyDecoration", parent)->Add<RawImageDecoration>();
}

void RawImageDecoration::Init(std::string_view texturePath, Vec2 uv) {
    rawImage = GetNode().Get<RawImage>();
    SetTexture(texturePath);
    uiDrag = GetNode().Get<UIDragObject>();
    uiDrag->OnTouchBegin += {this, &RawImageDecoration::OnDecorationTouchBegin};
    uiDrag->OnClick += {this, &RawImageDecoration::OnDecorationClick};
    uiDrag->OnTouchEnd += {this, &RawImageDecoration::OnDecorationTouchEnd};
    canvasUvPos = uv;
}

void RawImageDecoration::SetTexture(std::string_view texturePath) {
    rawImage->SetTexture(Resources::Load<Texture>(texturePath));
    rawImage->SetNativeSize();
}

void RawImageDecoration::OnDecorationTouchBegin(PointerEvent* event, UIDragObject&) {
    onDecorationTouchBegin(*event, *this);
}

void RawImageDecoration::OnDecorationClick(PointerEvent* event, UIDragObject&) {
    onDecorationClick(*event, *this);
}

// Taking the drop keeps the sticker from gliding back to where it was picked up.
bool RawImageDecoration::OnDecorationTouchEnd(PointerEvent* event, UIDragObject&) {
    onDecorationTouchEnd(*event, *this);
    return true;
}

void RawImageDecoration::DeleteDecoration() {
    if (std::exchange(mIsFlyingOff, true))
        return;
    rawImage->SetRaycastTarget(false);
    Node& node = GetNode();
    const Vec2 start = node.AnchoredPosition();
    // A sticker at x = -200 gets (-1, 1), so it hops by (-90, 100) and falls towards (-180,
    // -1300); one on the right keeps the positive offsets.
    const Vec2 side(node.LocalPosition().x <= 0 ? -1 : 1, 1);
    // A sticker that lay higher falls for longer: from y = 200 it takes 1500 * 0.0003 = 0.45
    // seconds.
    const float fallSeconds = (start.y - kFall.y) * kFallSecondsPerUnit;
    Tween::MoveAnchored(node, start + kHop * side, kHopSeconds).SetEase(Ease::OutQuad);
    // Both targets count from the start, not from the top of the hop. The delay lets the fall
    // begin just as the hop ends.
    Tween::MoveAnchored(node, start + kFall * side, fallSeconds).SetEase(Ease::InQuad).SetDelay(kHopSeconds);
    node.DestroyAfter(kHopSeconds + fallSeconds);
}
