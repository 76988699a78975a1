#pragma once

#include "engine/scene/Behaviour.h"

class Painter;

namespace GameFramework {

// Draws a line under the text on its node, in the text's colour.
class UiUnderLine : public Behaviour {
public:
    void OnCreated() override;
    void Check(const Attributes& in) override;

private:
    void DrawLine(Painter& painter);
};

} // namespace GameFramework
