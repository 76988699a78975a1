/*
 * Loads colliders and bones from attributes, then steps every bone once per LateTick with the
 * skeleton's shared settings. OnFirstFrame takes the rest poses, so the nodes should stand at rest
 * by then. Bones run in the order they were read, which lets a child start from a joint its parent
 * has already moved.
 */
#include "framework/animation/SpringSkeleton.h"

#include "engine/core/timing/Time.h"
#include "engine/resources/Attributes.h"

#include <glm/gtc/noise.hpp>

namespace GameFramework {

void SpringSkeleton::Read(Attributes& in) {
    in.Read("gravity", Gravity);
    in.Read("randomGravity", RandomGravity);
    in.Read("randomGravitySpeed", RandomGravitySpeed);
    in.Read("stiffnessScale", StiffnessScale);
    in.Read("dynamicRatio", DynamicRatio);
    in.Read("dragScale", DragScale);
    in.ReadChildren("collider", [this](Attributes& element) {
        SpringCollider& collider = mSpringColliders.emplace_back();
        element.Require("node", collider.transform);
        element.Read("radius", collider.Radius);
    });
    in.ReadChildren("bone", [this](Attributes& element) {
        SpringBone bone;
        element.Require("node", bone.transform);
        element.Require("tip", bone.FixTransform);
        element.Read("stiffness", bone.Stiffness);
        element.Read("radius", bone.Radius);
        element.Read("drag", bone.Drag);
        element.Read("dynamicRatio", bone.DynamicRatio);
        // A bone without its node or tip is dropped, since Init needs both. A collider without a
        // node stays in the list and is skipped by SpringBone.
        if (bone.transform && bone.FixTransform)
            mSpringBones.push_back(bone);
    });
}

void SpringSkeleton::OnFirstFrame() {
    for (SpringBone& bone : mSpringBones)
        bone.Init();
}

void SpringSkeleton::LateTick() {
    // The noise runs from -1 to 1; a gust is half its strength to either side.
    const float gust = glm::perlin(Vec2(static_cast<float>(Time::Now()) * RandomGravitySpeed, 0)) / 2;
    // All bones share one gust: noise of 0.5 gives 0.25, so a quarter of RandomGravity is added to
    // Gravity.
    for (SpringBone& bone : mSpringBones)
        bone.UpdateSpring(DynamicRatio, Gravity + RandomGravity * gust, DragScale, StiffnessScale, mSpringColliders);
}

} // namespace GameFramework
