/*
 * Reads a box's size and surface from attributes and works out its rectangle in the node's own
 * units; RigidBody::AddShape applies the world scale.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/RigidBody.h"
#include "engine/resources/Attributes.h"
#include "engine/scene/Node.h"

Rect BoxCollider::LocalBox() const {
    const Vec2 extent = size.value_or(GetNode().Size());
    // With centre (0, 0), offset (10, 0) and extent (4, 2), the box starts at (8, -1).
    return Rect::At(GetNode().LocalRect().Centre() + offset - extent / 2.0f, extent);
}

void BoxCollider::Read(Attributes& in) {
    if (Vec2 given; in.Read("size", given))
        size = given;
    in.Read("offset", offset);
    in.Read("friction", friction);
    in.Read("bounce", bounce);
}

void BoxCollider::Check(const Attributes& in) {
    if (!GetNode().Get<RigidBody>())
        in.Report("a collider needs a RigidBody on its node");
}
