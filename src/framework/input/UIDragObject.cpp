/*
 * Lifts a node at the press, moves it with the finger and sends it home at the release. The press
 * stores the node's pose, and both the press effect and the return are reckoned from that pose. At
 * each step the owner's delegates are asked before the node is moved. While the node is on its way
 * home it takes no touches; GobackFinish ends that state and tells the owner.
 */
#include "framework/input/UIDragObject.h"

#include "engine/render/canvas/Camera.h"
#include "engine/render/graphics/Graphic.h"
#include "engine/resources/Attributes.h"

namespace GameFramework {

namespace {

constexpr float kSmoothMoveSeconds = 0.15f;

} // namespace

void UIDragObject::Read(Attributes& in) {
    in.Read("touchOffset", TouchEffectAnchoredPositionBy);
    in.Read("touchScale", TouchEffectScaleBy);
    in.Read("touchRotation", TouchEffectRotationBy);
    in.Read("duration", EffectDuration);
    in.Read("ease", TouchEffectEaseType);
    in.Read("canMove", CanDragMove);
    in.Read("touchEffect", TouchEffect);
    in.Read("smooth", IsSmoothMove);
}

void UIDragObject::OnPointerDown(PointerEvent& event) {
    // The pose must be stored before the press effect starts to change it, or the node would
    // return to the wrong place.
    StartWorldPos = RealWorldPos = GetNode().WorldPosition();
    StartRotation = GetNode().Rotation();
    StartScale = GetNode().Scale();
    if (TouchEffect)
        DoTouchEffect(event);
    OnTouchBegin(&event, *this);
}

void UIDragObject::OnDrag(PointerEvent& event) {
    // Updated before the owner is asked, so its handlers see the new place even for a step they
    // refuse.
    RealWorldPos = FingerInWorld(event);
    if (OnDragLimit(&event, *this) || !CanDragMove)
        return;
    // After a quick start the press effect would go on pulling the node to where the finger was.
    if (mMoveToPress)
        mMoveToPress->Kill();
    // The handler may have destroyed this object, so IsAlive has to come after the call.
    if (!OnDraging(&event, *this) && IsAlive())
        FollowFinger();
}

void UIDragObject::OnPointerUp(PointerEvent& event) {
    if (OnTouchEnd(&event, *this) || !IsAlive())
        return;
    // A press on the way home would store a halfway pose as the new home.
    SetTouchable(false);
    event.dragTarget = event.pressTarget = nullptr;
    ReturnToOrigin();
}

void UIDragObject::OnPointerClick(PointerEvent& event) {
    if (!(CanDragMove && event.isDragging))
        OnClick(&event, *this);
}

void UIDragObject::DoTouchEffect(const PointerEvent& event) {
    Node& node = GetNode();
    const float seconds = EffectDuration / 2;
    Tween::KillAll(node, Ending::Complete);
    RealWorldPos = FingerInWorld(event);
    // Counted from the stored pose, not the current one. A scale of 1 with the default 0.1 goes to
    // 1.1 in 0.15 seconds, half of the default duration.
    Tween::Rotate(node, StartRotation + TouchEffectRotationBy, seconds).SetEase(TouchEffectEaseType);
    Tween::Scale(node, StartScale + TouchEffectScaleBy, seconds).SetEase(TouchEffectEaseType);
    // Kept apart from the other two, so that a drag can stop the move and let the turning and
    // scaling finish.
    mMoveToPress = Tween::Move(node, RealWorldPos, seconds).SetEase(TouchEffectEaseType);
}

void UIDragObject::ReturnToOrigin() {
    Node& node = GetNode();
    // With smooth moves the node first jumps to where its last move was heading; otherwise it sets
    // off from where it is.
    Tween::KillAll(node, IsSmoothMove ? Ending::Complete : Ending::StayPut);
    Tween::Rotate(node, StartRotation, EffectDuration).SetEase(TouchEffectEaseType);
    Tween::Move(node, StartWorldPos, EffectDuration).SetEase(TouchEffectEaseType);
    // Last, so that the owner finds the node at home.
    Tween::Scale(node, StartScale, EffectDuration)
        .SetEase(TouchEffectEaseType)
        .OnComplete({this, &UIDragObject::GobackFinish});
}

void UIDragObject::GobackFinish() {
    // Touches are back on before the owner hears of it, so a handler that turns them off has the
    // last word.
    SetTouchable(true);
    OnGoBackFinish(nullptr, *this);
}

Vec2 UIDragObject::FingerInWorld(const PointerEvent& event) const {
    // The offset is in pixels and must be added before the conversion to world units.
    return ScreenToWorld(event.position + (TouchEffect ? TouchEffectAnchoredPositionBy : Vec2(0)), event.camera);
}

void UIDragObject::FollowFinger() {
    if (!IsSmoothMove)
        return GetNode().SetWorldPosition(RealWorldPos);
    // Completing the previous move puts the node at the finger's last place, so it lags by one
    // step at most. This also finishes what is left of the press effect.
    Tween::KillAll(GetNode(), Ending::Complete);
    Tween::Move(GetNode(), RealWorldPos, kSmoothMoveSeconds);
}

void UIDragObject::SetTouchable(bool isTouchable) {
    if (const Ref<Graphic> graphic = GetNode().Get<Graphic>())
        graphic->SetRaycastTarget(isTouchable);
}

} // namespace GameFramework
