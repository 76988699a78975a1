/*
 * Two behaviours add their own offset to a base sorting order, one for a canvas on its node and
 * one for particle systems. On the first frame both take the base from the canvas they were given,
 * or 0 without one. They do not watch that canvas afterwards, so a later change of its order has
 * to be passed to SetSortingOrder.
 */
#include "framework/widgets/SortingOrders.h"

#include "engine/resources/Attributes.h"

namespace GameFramework {

void UIChildSortingOrder::Read(Attributes& in) {
    in.Read("canvas", canvas);
    in.Read("offset", mOffset);
}

void UIChildSortingOrder::OnFirstFrame() {
    mCanvasSelf->SetOverrideSorting(true);
    SetSortingOrder(canvas ? canvas->SortingOrder() : 0);
}

void UIChildSortingOrder::SetSortingOrder(int order) {
    if (mCanvasSelf)
        mCanvasSelf->SetSortingOrder(order + mOffset);
}

void UIParticleSortingOrder::Read(Attributes& in) {
    in.Read("canvas", canvas);
    in.Read("offset", m_Offset);
}

void UIParticleSortingOrder::SetSortingOrder(int order) {
    // Searches again only while the list is empty, which picks up systems that were added after
    // creation.
    if (mRenders.empty())
        mRenders = GetNode().GetAllBelow<ParticleSystem>();
    for (const Ref<ParticleSystem>& system : mRenders)
        if (system)
            system->SetSortingOrder(order + m_Offset);
}

void UIParticleSortingOrder::SetOffset(int offset) {
    m_Offset = offset;
    if (canvas)
        SetSortingOrder(canvas->SortingOrder());
}

} // namespace GameFramework
