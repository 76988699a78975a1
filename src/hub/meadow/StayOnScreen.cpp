/*
 * Keeps a node within the screen by moving it, at each late tick, from its remembered home by the
 * shift that ShiftInto works out.
 */
#include "hub/meadow/StayOnScreen.h"

#include "data/guide/ShiftInto.h"
#include "engine/render/canvas/Canvas.h"

void StayOnScreen::OnCreated() {
    mHome = GetNode().AnchoredPosition();
}

void StayOnScreen::LateTick() {
    Node& node = GetNode();
    const Node& screen = node.GetAbove<Canvas>()->Root()->GetNode();
    // Back home first: otherwise the last shift would remain, and the node would not return once
    // its home is in view again.
    node.SetAnchoredPosition(mHome);
    node.SetWorldPosition(node.WorldPosition() + ShiftInto(screen, node, node.LocalRect()));
}
