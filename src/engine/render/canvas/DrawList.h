#pragma once

#include "engine/render/canvas/Canvas.h"
#include "engine/render/graphics/Graphic.h"

// One mask in force, inside the mask of the index `outer`.
struct DrawMask {
    static constexpr int kNone = -1;

    Ref<Node> node;
    // None cuts along the node's rectangle.
    Ref<Graphic> shape;
    int outer = kNone;
};

// One shown graphic, with all that it inherits from the nodes above it.
struct DrawItem {
    Ref<Graphic> graphic;
    // The nearest canvas, if any, and the camera, where none is the default one.
    Ref<Canvas> canvas;
    Ref<Camera> camera;
    // Of the canvas groups together; the graphic's own colour is not in it.
    float alpha = 1;
    // No canvas group lets fingers pass through it.
    bool blocksRaycasts = true;
    // The innermost mask, as an index into the list's masks.
    int mask = DrawMask::kNone;
    // The nearest node with a bar backdrop, as an index into the list's backdrops.
    int backdrop = DrawMask::kNone;
    // Below a node that keeps out of the bars, where no backdrop below it counts either.
    bool isOutOfBars = false;

    int cameraDepth = 0;
    int sortingOrder = 0;
    int treeOrder = 0;
};

// The graphics that are shown, from back to front: by camera depth, then sorting order, then their place in the tree.
// Clear ones and those off screen are among them. It needs no graphics context; keep one and gather again, and it
// allocates nothing.
class DrawList {
public:
    // Looks at the world as it is now.
    void Gather();
    // Only what that camera sees, even if it is switched off.
    void GatherFor(Camera& camera);

    const std::vector<DrawItem>& Items() const { return mItems; }
    const std::vector<DrawMask>& Masks() const { return mMasks; }
    const std::vector<Ref<Node>>& Backdrops() const { return mBackdrops; }

    // Whether the point lies in the rectangle of the item's node and in those of all its masks.
    bool Covers(const DrawItem& item, Vec2 screenPoint) const;

private:
    void GatherRoots(Ref<Camera> only);
    void Visit(Node& node, const DrawItem& inherited);
    void VisitChildren(Node& node, const DrawItem& inherited);
    void VisitWithSettings(Node& node, DrawItem state);
    bool Enter(Canvas& canvas, DrawItem& state) const;
    void Add(Graphic& graphic, const DrawItem& state);

    std::vector<DrawItem> mItems;
    std::vector<DrawMask> mMasks;
    std::vector<Ref<Node>> mBackdrops;
    Ref<Camera> mOnlyCamera;
    // Whether what was gathered so far is already from back to front.
    bool mIsInOrder = true;
};
