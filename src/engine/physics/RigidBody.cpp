/*
 * Ties a node to a Box2D body in both directions. Physics::Step calls Enter for a simulated body
 * that has no b2Body yet and PrepareStep for one that has; Physics::Show then writes a pose
 * between the last two steps back to the node. mShown keeps the pose the node was left in, which
 * is how FollowNode tells an outside move from the body's own. mBody and mWorld are set only from
 * Enter to Leave, and BodyPose, AddShape and FollowNode need them.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Attributes.h"
#include "engine/scene/Node.h"

#include <box2d/box2d.h>

namespace {

constexpr float kDensity = 1;

b2Vec2 ToB2(Vec2 vector) {
    return {vector.x, vector.y};
}

} // namespace

void RigidBody::SetSimulated(bool isSimulated) {
    mIsSimulated = isSimulated;
    // Switching on only sets the flag; the next Physics::Step sees that there is no b2Body and
    // calls Enter.
    if (!isSimulated)
        Leave();
}

void RigidBody::Read(Attributes& in) {
    in.Read("kind", mKind, {"dynamic", "static"});
    in.Read("gravityScale", mGravityScale);
    in.Read("simulated", mIsSimulated);
}

void RigidBody::OnEnabled() {
    Physics::Add(*this);
}

void RigidBody::OnDisabled() {
    Leave();
    Physics::Remove(*this);
}

RigidBody& RigidBody::Of(b2Body& body) {
    // Holds because Enter stores this object's address in the user data of the b2Body it creates.
    return *reinterpret_cast<RigidBody*>(body.GetUserData().pointer);
}

RigidBody::Pose RigidBody::NodePose() const {
    return {GetNode().WorldPosition(), GetNode().WorldRotation()};
}

RigidBody::Pose RigidBody::BodyPose() const {
    return {{mBody->GetPosition().x, mBody->GetPosition().y}, glm::degrees(mBody->GetAngle())};
}

void RigidBody::Enter(std::shared_ptr<b2World> world) {
    // Both poses start at the node, so a Show before the next step finds no outside move and
    // blends from the right place.
    mShown = mBeforeStep = NodePose();
    b2BodyDef definition;
    definition.type = mKind == Kind::Dynamic ? b2_dynamicBody : b2_staticBody;
    definition.position = ToB2(mShown.position);
    definition.angle = glm::radians(mShown.degrees);
    definition.gravityScale = mGravityScale;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    mWorld = std::move(world);
    mBody = mWorld->CreateBody(&definition);
    AddShape();
}

void RigidBody::AddShape() {
    const Ref<BoxCollider> collider = GetNode().Get<BoxCollider>();
    if (!collider)
        return;
    const Rect box = collider->LocalBox();
    const Vec2 scale = GetNode().WorldScale();
    // Box2D aborts on a shape without an area.
    const Vec2 half = glm::max(glm::abs(box.Size() * scale) / 2.0f, Vec2(b2_linearSlop));
    b2PolygonShape shape;
    // The scale is applied here because a Box2D body has none; a box 2 wide on a node scaled by 3
    // gets a half width of 3.
    shape.SetAsBox(half.x, half.y, ToB2(box.Centre() * scale), 0);

    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = kDensity;
    fixture.friction = collider->friction;
    fixture.restitution = collider->bounce;
    mBody->CreateFixture(&fixture);
}

void RigidBody::Leave() {
    // The body must go before the world is released, since the last reset destroys the world and
    // the bodies in it. A second call finds mBody null and does nothing.
    if (mBody)
        mWorld->DestroyBody(std::exchange(mBody, nullptr));
    mWorld.reset();
}

void RigidBody::FollowNode() {
    if (NodePose() == mShown)
        return;
    // Moving mBeforeStep too makes a placed node jump there, instead of gliding over from its old
    // pose.
    mShown = mBeforeStep = NodePose();
    mBody->SetTransform(ToB2(mShown.position), glm::radians(mShown.degrees));
    mBody->SetAwake(true);
    // What was asleep on it would otherwise be left hanging in the air.
    for (b2ContactEdge* edge = mBody->GetContactList(); edge; edge = edge->next)
        edge->other->SetAwake(true);
}

void RigidBody::PrepareStep() {
    FollowNode();
    // Taken after FollowNode, so the blend in Show starts from where the step really begins.
    mBeforeStep = BodyPose();
}

void RigidBody::Show(float stepFraction) {
    if (!mBody || mKind == Kind::Static)
        return;
    FollowNode();
    const Pose afterStep = BodyPose();
    // From 2 before the step to 3 after it, a fraction of 0.25 shows 2.25.
    GetNode().SetWorldPosition(glm::mix(mBeforeStep.position, afterStep.position, stepFraction));
    GetNode().SetWorldRotation(glm::mix(mBeforeStep.degrees, afterStep.degrees, stepFraction));
    // Read back from the node rather than kept from the blend, so that rounding in the node's
    // transform does not pass for an outside move.
    mShown = NodePose();
}
