#pragma once

#include "engine/scene/Node.h"

namespace GameFramework {

// Removes its node a fixed time after its first frame.
class AutoDestroy : public Behaviour {
public:
    float Delay = 2;

    void DoDestroySelf() { GetNode().DestroyAfter(Delay); }

    void Read(Attributes& in) override;
    void OnFirstFrame() override;
};

// Removes an effect once its particle systems have run their course. With both bounds above zero, the effect first runs
// for a random time between them and is then put out: nothing more is born, and its behaviours hear "Extinguish".
class ParticleSystemAutoDestroy : public Behaviour {
public:
    float minDuration = -1;
    float maxDuration = -1;
    // Otherwise the node is only switched off.
    bool isReallyDestroy = true;
    // Being disabled ends the effect at once.
    bool isDisposeDisable = false;

    // Cuts the random running time short.
    void Stop() { m_EarlyStop = true; }

    void Read(Attributes& in) override;
    void OnFirstFrame() override { StartRoutine(RunCourse()); }
    void OnDisabled() override;

private:
    Routine RunCourse();
    void EndEffect();

    float m_MaxLifetime = 0;
    bool m_EarlyStop = false;
};

// Does nothing: the smallest behaviour that a blueprint can name, to start a new one from.
class ExampleScript : public Behaviour {};

} // namespace GameFramework
