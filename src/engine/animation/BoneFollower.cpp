/*
 * Places a node on a bone of a skeleton when it is enabled, given a new bone, or reached by
 * LateTick. Each time the skeleton is sought anew above the node, and the bone's placement is
 * carried over into the space of the node's parent.
 */
#include "engine/animation/BoneFollower.h"

#include "engine/animation/SkeletonGraphic.h"
#include "engine/core/errors/Log.h"
#include "engine/resources/Attributes.h"
#include "engine/scene/Node.h"

#include <cmath>

void BoneFollower::SetBone(std::string_view bone) {
    if (!CanFollow(bone))
        return Log::Error("No skeleton above {} has a bone \"{}\"", GetNode().Path(), bone);
    mBone = bone;
    Follow();
}

void BoneFollower::Read(Attributes& in) {
    in.Read("bone", mBone);
    in.Read("turns", mTurns);
}

void BoneFollower::Check(const Attributes& in) {
    if (!CanFollow(mBone))
        in.Report(fmt::format("no skeleton above has a bone \"{}\"", mBone));
}

Ref<SkeletonGraphic> BoneFollower::FindView() const {
    // Starting at the parent leaves out a skeleton on the node itself.
    const Ref<Node> parent = GetNode().Parent();
    return parent ? parent->GetAbove<SkeletonGraphic>() : nullptr;
}

bool BoneFollower::CanFollow(std::string_view bone) const {
    const Ref<SkeletonGraphic> view = FindView();
    return view && view->GetSkeleton().FindBone(bone);
}

void BoneFollower::Follow() {
    Node& node = GetNode();
    const Ref<SkeletonGraphic> view = FindView();
    const std::optional<Affine> bone = view ? view->BonePlacement(mBone) : std::nullopt;
    // A bone is found only if there is a parent, so Parent() needs no test of its own here.
    const std::optional<Affine> toParent = bone ? node.Parent()->LocalToWorld().Inverse() : std::nullopt;
    if (!toParent)
        return;
    // Read from right to left: from the bone to the skeleton's node, to the world, to the parent's
    // space.
    const Affine placement = *toParent * view->GetNode().LocalToWorld() * *bone;
    node.SetLocalPosition(placement.origin);
    // Only the direction of the x axis counts: (0, 2) gives 90 degrees, as (0, 1) does.
    if (mTurns)
        node.SetRotation(glm::degrees(std::atan2(placement.xAxis.y, placement.xAxis.x)));
}
