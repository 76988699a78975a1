#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

#include <memory>

class b2Body;
class b2World;

// Lets its node collide, in the shape of the node's BoxCollider. A dynamic body falls and moves its node; a static one
// stays where its node is. Code may still place the node at any time, and the body follows.
class RigidBody : public Behaviour {
public:
    enum class Kind { Dynamic, Static };

    // A body that is not simulated neither moves nor is in anything's way. It starts again from rest.
    bool IsSimulated() const { return mIsSimulated; }
    void SetSimulated(bool isSimulated);

    void Read(Attributes& in) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class Physics;

    // In the world.
    struct Pose {
        Vec2 position{0};
        float degrees = 0;

        bool operator==(const Pose&) const = default;
    };

    static RigidBody& Of(b2Body& body);

    Pose NodePose() const;
    Pose BodyPose() const;
    void Enter(std::shared_ptr<b2World> world);
    void AddShape();
    void Leave();
    void FollowNode();
    void PrepareStep();
    void Show(float stepFraction);

    Kind mKind = Kind::Dynamic;
    float mGravityScale = 1;
    bool mIsSimulated = true;

    // The world lasts as long as there is a body in it.
    std::shared_ptr<b2World> mWorld;
    b2Body* mBody = nullptr;
    Pose mBeforeStep;
    // Where the node was left. If it is anywhere else, somebody has moved it.
    Pose mShown;
};
