#pragma once

#include "engine/ui/Axes.h"
#include "engine/ui/Layout.h"

// What rows, columns and grids share: they place the active children as one block within the node's padding.
class LayoutGroup : public LayoutRule {
public:
    // The size that holds the children and the padding exactly.
    Vec2 PreferredSize() const { return BlockSize() + PaddingSize(); }

    void Read(Attributes& in) override;

protected:
    static bool IsStretched(const Node& child, int axis) { return child.AnchorMin()[axis] != child.AnchorMax()[axis]; }

    // The active children, but for those that stretch with the node along these axes, such as a backdrop.
    std::vector<Ref<Node>> Members(Axes flow) const;
    Rect InnerRect() const;
    // Where the children's block lies in the node.
    Rect BlockRect() const;
    // The fractions of the spare room that lie to the left of and below the block.
    Vec2 Alignment() const { return mAlignment; }
    // After a setting has changed, which a size fitter beside the group must hear of as well.
    void MarkNodeOutdated();

private:
    virtual Vec2 BlockSize() const = 0;
    Vec2 PaddingSize() const { return {mPadding[0] + mPadding[2], mPadding[1] + mPadding[3]}; }

    Vec4 mPadding{0}; // left, top, right, bottom
    Vec2 mAlignment{0.5f};
};
