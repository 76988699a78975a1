/*
 * Keeps a table of functions that add a behaviour to a node, filled by Register and searched by
 * AddTo.
 */
#include "engine/scene/BehaviourTypes.h"

#include "engine/core/Strings.h"

namespace {

StringMap<Ref<Behaviour> (*)(Node&)> sAdders;

} // namespace

void BehaviourTypes::Register(std::string name, Adder add) {
    // A later registration replaces an earlier one.
    sAdders[std::move(name)] = add;
}

Ref<Behaviour> BehaviourTypes::AddTo(Node& node, std::string_view name) {
    const auto found = sAdders.find(name);
    return found == sAdders.end() ? nullptr : found->second(node);
}
