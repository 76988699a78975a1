#include "engine/core/objects/Object.h"

#include <vector>

namespace {

struct Slots {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> unused;
};

// Never destroyed, because references held in statics are still read while the process winds down.
Slots& TheSlots() {
    static Slots* slots = new Slots;
    return *slots;
}

} // namespace

const std::uint32_t* ObjectId::sGenerations = nullptr;

Object::Object() {
    Slots& slots = TheSlots();
    if (slots.unused.empty()) {
        slots.unused.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        ObjectId::sGenerations = slots.generations.data();
    }
    mId = {slots.unused.back(), slots.generations[slots.unused.back()]};
    slots.unused.pop_back();
}

Object::~Object() {
    Expire();
}

void Object::Expire() {
    if (!IsAlive())
        return;
    Slots& slots = TheSlots();
    // A slot whose generations have run out is retired, so that no old id can come back to life.
    if (++slots.generations[mId.slot] != 0)
        slots.unused.push_back(mId.slot);
}
