#pragma once

#include "engine/scene/Node.h"

// The behaviours that blueprints may name.
class BehaviourTypes {
public:
    template <class T>
    static void Register(std::string name) {
        Register(std::move(name), [](Node& node) -> Ref<Behaviour> { return node.Add<T>(); });
    }

    // Empty when no behaviour has that name.
    static Ref<Behaviour> AddTo(Node& node, std::string_view name);

private:
    using Adder = Ref<Behaviour> (*)(Node&);

    static void Register(std::string name, Adder add);
};

// Registers a behaviour under the name of its class, which a blueprint gives, so that the two cannot differ.
#define REGISTER_BEHAVIOUR(Type) BehaviourTypes::Register<Type>(#Type)
