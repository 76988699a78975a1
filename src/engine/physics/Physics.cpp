#include "engine/physics/Physics.h"

#include "engine/core/errors/Failure.h"
#include "engine/physics/ContactHandler.h"
#include "engine/physics/RigidBody.h"

#include <box2d/box2d.h>

namespace {

constexpr float kGravity = -9.81f;
// More than usual, because tall stacks sag and shiver with fewer.
constexpr int kVelocityIterations = 16;
constexpr int kPositionIterations = 6;

std::weak_ptr<b2World> sWorld;

std::shared_ptr<b2World> SharedWorld() {
    std::shared_ptr<b2World> world = sWorld.lock();
    if (!world)
        sWorld = world = std::make_shared<b2World>(b2Vec2(0, kGravity));
    return world;
}

// Any handler may destroy either node, or change the behaviours of its own.
void TellContact(Ref<Node> node, Ref<Node> other) {
    if (!node)
        return;
    std::vector<Ref<Behaviour>> behaviours;
    for (const auto& behaviour : node->Behaviours())
        behaviours.emplace_back(behaviour.get());
    for (const Ref<Behaviour>& behaviour : behaviours)
        if (auto* handler = dynamic_cast<ContactHandler*>(behaviour.Get()); handler && behaviour->IsRunning() && other)
            Guarded([&] { handler->OnContactBegin({other}); });
}

} // namespace

// Box2D reports in the middle of a step, when nothing may be changed, so the contacts wait here until it is over.
class Physics::ContactQueue final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override {
        mPairs.emplace_back(RigidBody::Of(*contact->GetFixtureA()->GetBody()).GetNode(),
                            RigidBody::Of(*contact->GetFixtureB()->GetBody()).GetNode());
    }

    void Deliver() const {
        for (const auto& [first, second] : mPairs) {
            TellContact(first, second);
            TellContact(second, first);
        }
    }

private:
    std::vector<std::pair<Ref<Node>, Ref<Node>>> mPairs;
};

int Physics::BodyCount() {
    const std::shared_ptr<b2World> world = sWorld.lock();
    return world ? world->GetBodyCount() : 0;
}

void Physics::Step(float seconds) {
    // A body enters as late as this, so that whoever made its node has had time to place it.
    for (const Ref<RigidBody>& body : sBodies) {
        if (body->mBody)
            body->PrepareStep();
        else if (body->IsSimulated())
            body->Enter(SharedWorld());
    }
    const std::shared_ptr<b2World> world = sWorld.lock();
    if (!world)
        return;

    ContactQueue contacts;
    world->SetContactListener(&contacts);
    world->Step(seconds, kVelocityIterations, kPositionIterations);
    world->SetContactListener(nullptr);
    contacts.Deliver();
}

void Physics::Show(float stepFraction) {
    for (const Ref<RigidBody>& body : sBodies)
        body->Show(stepFraction);
}

void Physics::Add(RigidBody& body) {
    sBodies.emplace_back(body);
}

void Physics::Remove(RigidBody& body) {
    std::erase_if(sBodies, [&](const Ref<RigidBody>& listed) { return !listed || listed.Get() == &body; });
}
