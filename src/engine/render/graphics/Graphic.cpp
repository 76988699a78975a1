/*
 * Reads the settings that graphics share, and ties a graphic's preferred size to its node and to
 * the layout around it.
 */
#include "engine/render/graphics/Graphic.h"

#include "engine/render/materials/Material.h"
#include "engine/resources/Attributes.h"

void Graphic::Read(Attributes& in) {
    in.Read("color", mColor);
    // Read after the colour, so that an alpha given by itself replaces the colour's own.
    in.Read("alpha", mColor.a);
    in.Read("material", mMaterial);
    in.Read("raycast", mIsRaycastTarget);
    in.Read("order", mSortingOrder);
    in.Read("maskable", mIsMaskable);
}

void Graphic::FillInMissingSize() {
    Node& node = GetNode();
    Vec2 size = node.SizeDelta();
    // Anchors that differ stretch the node, so a zero there is left alone.
    for (const int axis : {0, 1})
        if (size[axis] == 0 && node.AnchorMin()[axis] == node.AnchorMax()[axis])
            size[axis] = PreferredSize()[axis];
    node.SetSizeDelta(size);
}

void Graphic::TellPreferredSizeChanged() {
    if (!IsRunning())
        return;
    for (const auto& behaviour : GetNode().Behaviours())
        behaviour->OnChildrenChanged();
    if (const Ref<Node> parent = GetNode().Parent())
        for (const auto& behaviour : parent->Behaviours())
            behaviour->OnChildrenChanged();
}
