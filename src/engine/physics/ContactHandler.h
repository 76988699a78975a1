#pragma once

#include "engine/scene/Node.h"

// Two bodies have begun to touch.
struct Contact {
    Ref<Node> other;
};

// What a behaviour derives from in order to hear of the contacts of its node's body. The calls come after the step in
// which the bodies met, so a handler may move, stop or destroy any body, its own too.
class ContactHandler {
public:
    virtual void OnContactBegin(const Contact& contact) = 0;

protected:
    ~ContactHandler() = default;
};
