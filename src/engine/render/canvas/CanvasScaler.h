#pragma once

#include "engine/scene/Behaviour.h"

// Keeps a root canvas as large as the screen and in front of its camera.
class CanvasScaler : public Behaviour {
public:
    // Already while the blueprint is read, because the nodes below are created first and may ask for their size.
    void Read(Attributes&) override { Fit(); }
    void OnEnabled() override;
    void LateTick() override { Fit(); }
    void OnDisabled() override;

private:
    void Fit();
};
