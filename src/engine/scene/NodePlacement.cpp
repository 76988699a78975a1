// A node's rectangle and where it lies in the world.

#include "engine/scene/Node.h"

#include <cmath>

namespace {

// What is left of turning the plane about x and then about y when depth is dropped.
Affine Flattened(Vec2 tilt) {
    const Vec2 sine = glm::sin(glm::radians(tilt));
    const Vec2 cosine = glm::cos(glm::radians(tilt));
    // Where the x and the y axis end up. The turn about x gives the y axis depth, and the turn
    // about y swings that depth sideways, hence sine.x * sine.y. A tilt of (0, 180) yields (-1, 0)
    // and (0, 1), which mirrors x.
    return {{cosine.y, 0}, {sine.x * sine.y, cosine.x}};
}

} // namespace

void Node::SetAnchors(Vec2 min, Vec2 max) {
    mAnchorMin = min;
    mAnchorMax = max;
    // FollowSize marks the node stale only when its size changes, but moving both anchors by the
    // same amount changes the place alone.
    Invalidate();
    FollowSize();
}

void Node::SetPivot(Vec2 pivot) {
    mPivot = pivot;
    // The children's anchor points are measured from this pivot, so they have to go stale as well.
    Invalidate();
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
    mSizeDelta = sizeDelta;
    FollowSize();
}

void Node::SetSize(Vec2 size) {
    // In a parent 800 wide with anchors at 0 and 1, a width of 600 is stored as a delta of -200.
    // If the parent grows to 1000, the width becomes 800.
    SetSizeDelta(size - AnchorSpan());
}

Rect Node::Offsets() const {
    return Rect::At(mAnchoredPosition - mSizeDelta * mPivot, mSizeDelta);
}

void Node::SetOffsets(const Rect& offsets) {
    SetAnchoredPosition(offsets.PointAt(mPivot));
    SetSizeDelta(offsets.Size());
}

void Node::Stretch() {
    SetAnchors(Vec2(0), Vec2(1));
    SetOffsets({});
}

void Node::SetTilt(Vec2 degrees) {
    mTilt = degrees;
    Invalidate();
}

Vec2 Node::ToLocal(Vec2 worldPoint) const {
    const std::optional<Affine> inverse = LocalToWorld().Inverse();
    return inverse ? inverse->Point(worldPoint) : Vec2(0);
}

void Node::SetWorldPosition(Vec2 position) {
    // A parent scaled to nothing has no inverse, and the node then stays where it is.
    if (const std::optional<Affine> inverse = mParent ? mParent->LocalToWorld().Inverse() : Affine())
        SetLocalPosition(inverse->Point(position));
}

float Node::WorldRotation() const {
    // A plain sum of degrees up the tree, not wrapped at 360 and without regard to tilt or scale.
    return mParent ? mParent->WorldRotation() + mRotation : mRotation;
}

void Node::SetWorldRotation(float degrees) {
    SetRotation(mParent ? degrees - mParent->WorldRotation() : degrees);
}

Vec2 Node::WorldScale() const {
    return mParent ? mParent->WorldScale() * mScale : mScale;
}

Vec2 Node::AnchorSpan() const {
    return mParent ? (mAnchorMax - mAnchorMin) * mParent->mSize : Vec2(0);
}

// Settles the children before this node's behaviours hear of the new size. A child whose anchors
// coincide keeps its size and ends the recursion, though its place may shift; the Invalidate above
// the loop covers that.
void Node::FollowSize() {
    const Vec2 size = AnchorSpan() + mSizeDelta;
    if (std::exchange(mSize, size) == size)
        return;
    Invalidate();
    for (const auto& child : mChildren)
        child->FollowSize();
    for (const auto& behaviour : mBehaviours)
        behaviour->OnResized();
    if (mParent)
        mParent->TellChildrenChanged();
}

void Node::Place() const {
    // Unturned, it keeps the plain scale that Affine::From gives, zeros and all.
    Affine local = mRotation == 0 ? Affine::From(Vec2(0), 0.0f, mScale) : Affine::From(Vec2(0), mTurn, mScale);
    if (mTilt != Vec2(0))
        local = Flattened(mTilt) * local;
    // Set after the tilt, which would otherwise move the origin too instead of turning the node
    // about its pivot.
    local.origin = LocalPosition();
    // Asking the parent places any stale ancestors first, so a node is never fresh below a stale
    // one. Invalidate relies on this when it stops early.
    mLocalToWorld = mParent ? mParent->LocalToWorld() * local : local;
    mIsStale = false;
}
