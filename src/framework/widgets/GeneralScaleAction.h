#pragma once

#include "engine/scene/Node.h"

namespace GameFramework {

// A node that pops in, breathes while it is there, and pops out. It starts out scaled to nothing.
class GeneralScaleAction : public Behaviour {
public:
    void Show(float delay = 0);
    void Hide();

    void OnCreated() override;

private:
    enum class State { Initial, Shown, Hidden };

    State mState = State::Initial;
};

} // namespace GameFramework
