#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/render/canvas/Canvas.h"

namespace GameFramework {

// Draws its node at an offset from another canvas's sorting order, normally its panel's.
class UIChildSortingOrder : public Behaviour {
public:
    Ref<Canvas> canvas;

    void SetSortingOrder(int order);
    // Takes effect at the next SetSortingOrder.
    void SetOffset(int offset) { mOffset = offset; }

    void Read(Attributes& in) override;
    void OnCreated() override { mCanvasSelf = GetNode().GetOrAdd<Canvas>(); }
    void OnFirstFrame() override;

private:
    int mOffset = 1;
    Ref<Canvas> mCanvasSelf;
};

// The same for the particle systems on its node and below it.
class UIParticleSortingOrder : public Behaviour {
public:
    Ref<Canvas> canvas;

    void SetSortingOrder(int order);
    // Takes effect at once when there is a canvas.
    void SetOffset(int offset);

    void Read(Attributes& in) override;
    void OnCreated() override { mRenders = GetNode().GetAllBelow<ParticleSystem>(); }
    void OnFirstFrame() override { SetSortingOrder(canvas ? canvas->SortingOrder() : 0); }

private:
    int m_Offset = 1;
    std::vector<Ref<ParticleSystem>> mRenders;
};

} // namespace GameFramework
