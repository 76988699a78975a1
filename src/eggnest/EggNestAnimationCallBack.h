#pragma once

#include "engine/scene/Behaviour.h"

#include <string_view>

// Stands beside an egg's animator, and tells the nests when that egg has landed.
class EggNestAnimationCallBack : public Behaviour {
public:
    // The event's arguments are what has happened, and the nest.
    static constexpr std::string_view EggNestEvent = "EggNestEvent";
    static constexpr std::string_view EggDrop = "EggDrop";

    EggNestAnimationCallBack();

private:
    void EggDropAnimationEnd();
};
