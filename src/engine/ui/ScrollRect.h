#pragma once

#include "engine/core/objects/Delegate.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Axes.h"
#include "engine/ui/ScrollAxis.h"

// Lets a finger or the wheel slide a content node about within its parent, the viewport. Content that is smaller than
// the viewport rests at the side of its pivot.
class ScrollRect : public Behaviour, public DragHandler, public WheelHandler {
public:
    // With the normalized position, late in every frame in which the content has moved, whoever moved it.
    Delegate<void(Vec2)> onValueChanged;

    Ref<Node> Content() const { return mContent; }
    void SetContent(Ref<Node> content) { mContent = content; }
    Ref<Node> Viewport() const { return mContent->Parent(); }

    bool IsHorizontal() const { return mScrolls[kAxisX]; }
    bool IsVertical() const { return mScrolls[kAxisY]; }
    void SetHorizontal(bool scrolls) { mScrolls[kAxisX] = scrolls; }
    void SetVertical(bool scrolls) { mScrolls[kAxisY] = scrolls; }

    // From (0, 0), which shows the content's lower left end, to (1, 1); beyond those while an end is overdrawn, and 0
    // where everything fits. Setting it stops the inertia and leaves an axis that does not scroll alone.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 normalized);

    // Canvas units a second.
    Vec2 Velocity() const { return mVelocity; }
    void StopInertia() { mVelocity = Vec2(0); }

    // A tile that takes drags itself may pass them on to these.
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    void OnGrab(PointerEvent& event) override;
    void OnWheel(PointerEvent& event) override;
    void Read(Attributes& in) override;
    void LateTick() override;
    void OnDisabled() override;

private:
    enum class Ends { Elastic, Clamped };

    bool Accepts(const PointerEvent& event) const;
    Vec2 InViewport(Vec2 screenPoint) const;
    ScrollAxis Along(int axis) const;
    // Gives each scrolling axis the position that the function answers for it.
    template <class PositionAlong>
    void MoveContent(PositionAlong positionAlong);
    void MeasureVelocity(float seconds);
    void Coast(float seconds);

    Ref<Node> mContent;
    bool mScrolls[2] = {false, true};
    Ends mEnds = Ends::Elastic;
    bool mHasInertia = true;

    bool mIsDragged = false;
    // From the finger to where it would have the content, in the viewport.
    Vec2 mGrip{0};
    Vec2 mVelocity{0};
    Vec2 mLastPosition{0};
};
