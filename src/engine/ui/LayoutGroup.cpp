#include "engine/ui/LayoutGroup.h"

#include "engine/resources/Attributes.h"

void LayoutGroup::Read(Attributes& in) {
    in.Read("padding", mPadding);
    if (Spot spot; in.Read("align", spot))
        mAlignment = spot.fraction;
}

std::vector<Ref<Node>> LayoutGroup::Members(Axes flow) const {
    std::vector<Ref<Node>> members = GetNode().ChildRefs();
    std::erase_if(members, [flow](const Ref<Node>& child) {
        const auto stretchesAlong = [&](int axis) { return Includes(flow, axis) && IsStretched(*child, axis); };
        return !child->IsActive() || stretchesAlong(kAxisX) || stretchesAlong(kAxisY);
    });
    return members;
}

Rect LayoutGroup::InnerRect() const {
    const Rect rect = GetNode().LocalRect();
    return Rect::At(rect.min + Vec2(mPadding[0], mPadding[3]), rect.Size() - PaddingSize());
}

Rect LayoutGroup::BlockRect() const {
    const Vec2 size = BlockSize();
    return Rect::At(InnerRect().PointAt(mAlignment) - size * mAlignment, size);
}

void LayoutGroup::MarkNodeOutdated() {
    for (const auto& behaviour : GetNode().Behaviours())
        if (auto* rule = dynamic_cast<LayoutRule*>(behaviour.get()))
            rule->MarkOutdated();
}
