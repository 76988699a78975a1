/*
 * Each late tick moves the node to its target's world position plus an offset, both of which come
 * from Init; without a target the node stays where it is.
 */
#pragma once

#include "engine/scene/Node.h"

class Camera;

namespace GameFramework {

// Keeps its node on something in the world.
class BillboardUi : public Behaviour {
public:
    virtual void Init(Ref<Camera> camera, Ref<Node> target, Vec2 offset) {
        mCamera = camera;
        mTarget = target;
        mOffset = offset;
    }

    void LateTick() override {
        if (mTarget)
            GetNode().SetWorldPosition(mTarget->WorldPosition() + mOffset);
    }

protected:
    Ref<Camera> mCamera;
    Ref<Node> mTarget;
    Vec2 mOffset{0};
};

} // namespace GameFramework
