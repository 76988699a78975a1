/*
 * Turns drags, wheel notches and leftover speed into positions of the content. Every such move
 * goes through MoveContent, which asks Along for fresh limits, so a change of size needs no notice
 * here. During a drag the position follows from mGrip and LateTick only measures the speed; after
 * it, LateTick lets the content coast at that speed. LateTick also compares the position with the
 * last frame's to report a move.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/timing/Time.h"
#include "engine/input/Input.h"
#include "engine/render/canvas/Camera.h"
#include "engine/resources/Attributes.h"
#include "engine/ui/Layout.h"

#include <cmath>

namespace {

// Of the viewport's length.
constexpr float kElasticGive = 0.4f;
constexpr float kUnitsPerNotch = 80;
// A fling's speed is that of about this last stretch of the drag, so a finger that has paused flings nothing.
constexpr float kVelocitySeconds = 0.04f;

} // namespace

template <class PositionAlong>
void ScrollRect::MoveContent(PositionAlong positionAlong) {
    // Along reads the sizes of the viewport and the content, so the layout has to be settled
    // before it is asked.
    Layout::Settle();
    const Vec2 before = mContent->LocalPosition();
    Vec2 position = before;
    for (const int axis : {kAxisX, kAxisY})
        if (mScrolls[axis])
            position[axis] = positionAlong(axis, Along(axis), before[axis]);
    if (position != before)
        mContent->SetLocalPosition(position);
}

Vec2 ScrollRect::NormalizedPosition() const {
    Layout::Settle();
    Vec2 normalized(0);
    // The highest position counts as 0 and the lowest as 1: in a range from -300 to 0, a position
    // of -75 gives 0.25.
    for (const int axis : {kAxisX, kAxisY})
        if (const ScrollAxis range = Along(axis); range.lowest < range.highest)
            normalized[axis] = (range.highest - mContent->LocalPosition()[axis]) / (range.highest - range.lowest);
    return normalized;
}

void ScrollRect::SetNormalizedPosition(Vec2 normalized) {
    StopInertia();
    MoveContent([&](int axis, const ScrollAxis& range, float) {
        // Not clamped: 1.2 in a range from -300 to 0 gives -360, which the next Coast brings back
        // to the end.
        return std::lerp(range.highest, range.lowest, normalized[axis]);
    });
}

void ScrollRect::OnGrab(PointerEvent& event) {
    if (Accepts(event))
        StopInertia();
}

void ScrollRect::OnBeginDrag(PointerEvent& event) {
    if (!Accepts(event))
        return;
    mIsDragged = true;
    const Vec2 position = mContent->LocalPosition();
    // Undoing the resistance keeps content that is caught beyond an end from jumping. With a give
    // of 100, content 20 beyond counts as pulled by 50, and Resisted turns 50 into 20 again.
    const Vec2 pulledTo(Along(kAxisX).Unresisted(position.x), Along(kAxisY).Unresisted(position.y));
    // From the step that made it a drag and not from the press, or the content would start with a jerk.
    mGrip = pulledTo - InViewport(event.position - event.delta);
}

void ScrollRect::OnDrag(PointerEvent& event) {
    if (!mIsDragged || !Accepts(event))
        return;
    const Vec2 pulledTo = InViewport(event.position) + mGrip;
    MoveContent([&](int axis, const ScrollAxis& range, float) { return range.Resisted(pulledTo[axis]); });
}

void ScrollRect::OnEndDrag(PointerEvent& event) {
    if (Accepts(event))
        mIsDragged = false;
}

void ScrollRect::OnWheel(PointerEvent& event) {
    if (!Accepts(event))
        return;
    // Most mice have one wheel, which then also turns a row.
    const Vec2 notches = IsVertical() ? event.wheel : Vec2(event.wheel.x - event.wheel.y, 0);
    StopInertia();
    MoveContent([&](int axis, const ScrollAxis& range, float position) {
        // The wheel stops at the ends even where they are elastic. A notch of +1 lowers the
        // position by 80, towards the upper or right end.
        return range.Clamped(position - notches[axis] * kUnitsPerNotch);
    });
}

void ScrollRect::Read(Attributes& in) {
    mContent = GetNode().Find("Content");
    // The attribute is needed only if the search finds nothing, but it wins when both are there.
    if (!mContent || in.Has("content"))
        in.Require("content", mContent);
    if (Axes axes{}; in.Read("axis", axes, {"x", "y", "both"})) {
        SetHorizontal(Includes(axes, kAxisX));
        SetVertical(Includes(axes, kAxisY));
    }
    in.Read("ends", mEnds, {"elastic", "clamped"});
    in.Read("inertia", mHasInertia);
}

void ScrollRect::LateTick() {
    if (!mContent)
        return;
    // A tile that passed the drag on may have gone before it could pass on the end.
    mIsDragged = mIsDragged && Input::IsAnyPointerHeld();
    // MeasureVelocity divides by the seconds, so a frame in which no time passes is left out.
    if (const float seconds = Time::RealDelta(); seconds > 0)
        mIsDragged ? MeasureVelocity(seconds) : Coast(seconds);
    // Has to come after MeasureVelocity, which still needs the last frame's position.
    if (std::exchange(mLastPosition, mContent->LocalPosition()) != mContent->LocalPosition())
        onValueChanged(NormalizedPosition());
}

void ScrollRect::OnDisabled() {
    mIsDragged = false;
    StopInertia();
}

bool ScrollRect::Accepts(const PointerEvent& event) const {
    return IsRunning() && mContent && event.button == PointerButton::Left;
}

// The content's position is given in its parent's space, so the pointer is brought there before
// the two are combined.
Vec2 ScrollRect::InViewport(Vec2 screenPoint) const {
    return Viewport()->ToLocal(ScreenToWorld(screenPoint, Camera::Of(GetNode())));
}

ScrollAxis ScrollRect::Along(int axis) const {
    const Rect view = Viewport()->LocalRect();
    // The bounds leave out the content's position, so the differences below are themselves
    // positions. A view from -200 to 200 and content from -500 to 500 give a range from -300 to
    // 300.
    const Rect content = Affine::From(Vec2(0), 0, mContent->Scale()).Bounds(mContent->LocalRect());
    ScrollAxis range{.lowest = view.max[axis] - content.max[axis],
                     .highest = view.min[axis] - content.min[axis],
                     .give = mEnds == Ends::Elastic ? view.Size()[axis] * kElasticGive : 0};
    // Content that fits has its limits crossed, so both become one resting place: a pivot of 0
    // puts it at the view's lower or left side, 1 at the opposite one.
    if (range.lowest > range.highest)
        range.lowest = range.highest = std::lerp(range.highest, range.lowest, mContent->Pivot()[axis]);
    return range;
}

void ScrollRect::MeasureVelocity(float seconds) {
    const Vec2 velocity = (mContent->LocalPosition() - mLastPosition) / seconds;
    // The old speed's weight depends on the frame's length, so the smoothing is alike at any frame
    // rate: after 16 ms about two thirds of it remain.
    if (mHasInertia)
        mVelocity = glm::mix(velocity, mVelocity, std::exp(-seconds / kVelocitySeconds));
}

void ScrollRect::Coast(float seconds) {
    MoveContent([&](int axis, const ScrollAxis& range, float position) {
        // This runs without inertia as well, since it also springs the content back from beyond an
        // end.
        const ScrollAxis::Motion motion = range.Coast({position, mVelocity[axis]}, seconds);
        mVelocity[axis] = motion.velocity;
        return motion.position;
    });
}
