/*
 * Resizes its node, one chosen axis after the other, to the preferred size but not below a set
 * minimum.
 */
#include "engine/ui/SizeFitter.h"

#include "engine/render/graphics/Graphic.h"
#include "engine/resources/Attributes.h"
#include "engine/ui/LayoutGroup.h"

void SizeFitter::Read(Attributes& in) {
    in.Read("axis", mAxes, {"x", "y", "both"});
    in.Read("min", mSmallest);
}

Vec2 SizeFitter::PreferredSize() const {
    if (const Ref<LayoutGroup> group = GetNode().Get<LayoutGroup>())
        return group->PreferredSize();
    const Ref<Graphic> graphic = GetNode().Get<Graphic>();
    return graphic ? graphic->PreferredSize() : GetNode().Size();
}

void SizeFitter::Apply() {
    // The width first, since the height of a text or a grid depends on it.
    for (const int axis : {kAxisX, kAxisY}) {
        if (!Includes(mAxes, axis))
            continue;
        Vec2 size = GetNode().Size();
        // The preferred size is asked for on each pass, so the height already answers to the new
        // width. A preferred 30 with a minimum of 50 gives 50.
        size[axis] = std::max(PreferredSize()[axis], mSmallest[axis]);
        Resize(GetNode(), size);
    }
}
