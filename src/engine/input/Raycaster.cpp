/*
 * Walks from the node up to the root, because a disabled raycaster further up overrules an enabled
 * one below.
 */
#include "engine/input/Raycaster.h"

bool Raycaster::Admits(const Node& node) {
    bool isFound = false;
    for (const Node* above = &node; above; above = above->Parent().Get()) {
        const Ref<Raycaster> raycaster = above->Get<Raycaster>();
        if (raycaster && !raycaster->IsEnabled())
            return false;
        isFound = isFound || raycaster;
    }
    return isFound;
}
