/*
 * Lifts a tutorial target out of its panel and puts it back later. Init notes the node's parent,
 * place and camera, then moves it onto a carrier under the guide layer. FollowOrigin, called each
 * frame, matches the carrier to the real parent again and renews the click handler. UnInit undoes
 * both and must run before the element is destroyed.
 */
#include "data/guide/GuideElement.h"

#include "data/guide/GuideSystem.h"
#include "data/guide/ShiftInto.h"
#include "engine/render/canvas/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "framework/input/CustomButton.h"
#include "framework/input/UiEvent.h"

using namespace GameFramework;

namespace {

// So much of a target, around its middle, is kept on the screen for a finger to hit.
constexpr Vec2 kTappableSize{88};

// Falls back to the target's own camera when no active node has the name or that node has no
// Camera.
Ref<Camera> FindCamera(std::string_view name, const Node& target) {
    const Ref<Node> node = World::FindActive(name);
    const Ref<Camera> camera = node ? node->Get<Camera>() : nullptr;
    return camera ? camera : Camera::Of(target);
}

// The Contains test matters because hooking is repeated every frame: without it the handlers would
// pile up and one tap would try to end the step many times.
template <class Event>
void SetListening(Event& event, const typename Event::Entry& handler, bool listens) {
    if (!listens)
        event -= handler;
    else if (!event.Contains(handler))
        event += handler;
}

} // namespace

void GuideElement::Init(Row<GuideTemplate> step, Ref<Node> guideParentRt) {
    Node& node = GetNode();
    guideTemplate = step;
    // The camera, parent, position and sibling index are read before SetParent, which would
    // otherwise make them those of the carrier.
    mOriginCamera = FindCamera(step->CameraStr, node);
    mOriginParentTf = node.Parent();
    mOriginPosition = node.AnchoredPosition();
    mOriginSiblingIndex = node.SiblingIndex();

    mCarrier = Node::Create("Carrier", guideParentRt);
    mCarrier->SetSize(mOriginParentTf->Size());
    node.SetParent(mCarrier);
    node.SetActive(true);
    FollowOrigin();
}

void GuideElement::UnInit() {
    SetHooked(false);
    // If the real parent is gone, the node stays on the carrier and is destroyed with it below.
    if (mOriginParentTf) {
        Node& node = GetNode();
        node.SetParent(mOriginParentTf);
        node.SetSiblingIndex(mOriginSiblingIndex);
        node.SetAnchoredPosition(mOriginPosition);
    }
    mCarrier->Destroy();
}

void GuideElement::FollowOrigin() {
    if (!mOriginParentTf) {
        mCarrier->Destroy();
        return;
    }
    PlaceCarrier();
    // Again and again, because a panel that is shown anew replaces the handlers of its buttons.
    mIsHooked = guideTemplate->GuideExecuteType == GuideExecuteType::Click && SetHooked(true);
}

// Ending the step makes the layer unhook and destroy this element before the call returns, so
// nothing may touch the element afterwards.
void GuideElement::ClickCallBack() {
    GuideSystem::Instance().EndGuideStep(guideTemplate->key);
}

void GuideElement::PlaceCarrier() {
    const Node& origin = *mOriginParentTf;
    const Node& layer = *mCarrier->Parent();
    const Rect originView = Camera::ViewOf(mOriginCamera);
    const Rect layerView = Camera::ViewOf(Camera::Of(layer));

    mCarrier->SetPivot(origin.Pivot());
    mCarrier->SetSize(origin.Size());
    mCarrier->SetRotation(origin.WorldRotation());
    // The ratio of the views makes up for cameras of different size: with equal world scales, a
    // layer view of 10 and an origin view of 20 give a carrier scale of 0.5.
    mCarrier->SetScale(origin.WorldScale() / layer.WorldScale() * layerView.Size() / originView.Size());
    // A parent a quarter of the way across its own view lands a quarter of the way across the
    // layer's.
    mCarrier->SetWorldPosition(layerView.PointAt(originView.FractionOf(origin.WorldPosition())));

    // The mask keeps the player from scrolling to a target that is out of sight.
    const Rect middle = Rect::At(GetNode().LocalRect().Centre() - kTappableSize / 2.0f, kTappableSize);
    mCarrier->SetWorldPosition(mCarrier->WorldPosition() + ShiftInto(layer, GetNode(), middle));
}

// Takes the first of the three components it finds, in the same order for hooking and unhooking,
// so the handler is removed from where it was added.
bool GuideElement::SetHooked(bool isHooked) {
    if (const Ref<CustomButton> button = GetNode().Get<CustomButton>())
        SetListening(button->onClick, {this, &GuideElement::ClickCallBack}, isHooked);
    else if (const Ref<Button> plainButton = GetNode().Get<Button>())
        SetListening(plainButton->onClick, {this, &GuideElement::ClickCallBack}, isHooked);
    else if (const Ref<UiEvent> events = GetNode().Get<UiEvent>())
        SetListening(events->onClick, {this, &GuideElement::OnPointerClick}, isHooked);
    else
        return false;
    return true;
}
