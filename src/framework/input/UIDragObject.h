#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/tween/Tween.h"

#include <any>

namespace GameFramework {

// Moves its node under the finger, and on release back to where it was pressed. What a drop means is up to the owner,
// who hears of every step and can take some of them over.
class UIDragObject : public Behaviour, public PressHandler, public ClickHandler, public DragHandler {
public:
    // The event is null for OnGoBackFinish only.
    using UIDragObjectEvent = Delegate<void(PointerEvent* eventData, UIDragObject& sender)>;
    using UIDragObjectOvrrideEvent = Delegate<bool(PointerEvent* eventData, UIDragObject& sender)>;
    using UIDragLimitEvent = Delegate<bool(PointerEvent* eventData, UIDragObject& sender)>;

    // Only after a release that the owner has taken over, and not after a drag that could move the node.
    UIDragObjectEvent OnClick;
    UIDragObjectEvent OnTouchBegin;
    // True: the node stays where it was dropped.
    UIDragObjectOvrrideEvent OnTouchEnd;
    UIDragObjectEvent OnDragBegin;
    // True: the owner has placed the node for this step.
    UIDragObjectOvrrideEvent OnDraging;
    UIDragObjectEvent OnDragEnd;
    UIDragObjectEvent OnGoBackFinish;
    // True: this step is ignored. It is asked first, and even when the node cannot move.
    UIDragLimitEvent OnDragLimit;

    // What the press effect adds: pixels to the finger's position, and scale and degrees to the node's own.
    Vec2 TouchEffectAnchoredPositionBy{0};
    Vec2 TouchEffectScaleBy{0.1f};
    float TouchEffectRotationBy = 0;
    // The seconds of the return. The press effect takes half of them.
    float EffectDuration = 0.3f;
    Ease TouchEffectEaseType = Ease::Linear;
    bool CanDragMove = true;
    bool TouchEffect = true;
    bool IsSmoothMove = false;
    std::any DynamicData;

    // How the node lay at the press, which is where it returns to.
    Vec2 StartWorldPos{0};
    float StartRotation = 0;
    Vec2 StartScale{1};
    // The finger's latest place in the world.
    Vec2 RealWorldPos{0};

    Ref<Node> UiRectTransform() const { return GetNode(); }

    void DoTouchEffect(const PointerEvent& event);
    void ReturnToOrigin();
    void GobackFinish();

    void Read(Attributes& in) override;
    void OnPointerClick(PointerEvent& event) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override { OnDragBegin(&event, *this); }
    void OnEndDrag(PointerEvent& event) override { OnDragEnd(&event, *this); }
    void OnDrag(PointerEvent& event) override;

private:
    Vec2 FingerInWorld(const PointerEvent& event) const;
    void FollowFinger();
    void SetTouchable(bool isTouchable);

    Ref<Tween> mMoveToPress;
};

} // namespace GameFramework
