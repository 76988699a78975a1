/*
 * Stacks the children along one axis and aligns each of them across it. BlockSize measures the
 * block that Apply then fills, so both must use the same members and the same gaps.
 */
#include "engine/ui/LineLayout.h"

#include "engine/resources/Attributes.h"

#include <algorithm>

void LineLayout::SetSpacing(float spacing) {
    mSpacing = spacing;
    MarkNodeOutdated();
}

void LineLayout::Read(Attributes& in) {
    LayoutGroup::Read(in);
    in.Read("spacing", mSpacing);
}

Vec2 LineLayout::BlockSize() const {
    const std::vector<Ref<Node>> members = Members();
    Vec2 size(0);
    for (const Ref<Node>& child : members) {
        // A gap precedes each child but the first: lengths of 10, 20 and 30 with a spacing of 5
        // make 70.
        size[mAlong] += child->Size()[mAlong] + (child == members.front() ? 0 : mSpacing);
        if (!IsStretched(*child, mAcross))
            size[mAcross] = std::max(size[mAcross], child->Size()[mAcross]);
    }
    return size;
}

void LineLayout::Apply() {
    std::vector<Ref<Node>> members = Members();
    // The y axis points up, so a column is stacked from its last child.
    if (mAlong == kAxisY)
        std::ranges::reverse(members);

    const Rect block = BlockRect();
    float edge = block.min[mAlong];
    for (const Ref<Node>& child : members) {
        // Across the line, a child 40 wide in a block from 0 to 100 starts at 30 when the
        // alignment is 0.5.
        Vec2 corner = block.PointAt(Alignment()) - child->Size() * Alignment();
        corner[mAlong] = edge;
        Vec2 position = corner + child->Size() * child->Pivot();
        if (IsStretched(*child, mAcross))
            position[mAcross] = child->LocalPosition()[mAcross];
        child->SetLocalPosition(position);
        edge += child->Size()[mAlong] + mSpacing;
    }
}
