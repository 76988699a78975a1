#pragma once

#include "engine/ui/Axes.h"
#include "engine/ui/Layout.h"

// Keeps its node at the size that the node's layout group, or else its graphic, prefers.
class SizeFitter final : public LayoutRule {
public:
    void Read(Attributes& in) override;

private:
    Vec2 PreferredSize() const;
    void Apply() override;

    Axes mAxes = Axes::Both;
    Vec2 mSmallest{0};
};
