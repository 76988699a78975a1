/*
 * Reads a canvas's camera and order, and finds its root and its order by climbing from one
 * enclosing canvas to the next.
 */
#include "engine/render/canvas/Canvas.h"

#include "engine/resources/Attributes.h"

void Canvas::Read(Attributes& in) {
    in.Read("camera", mCamera);
    mOverridesSorting = in.Read("order", mSortingOrder);
}

Ref<Canvas> Canvas::Root() {
    const Ref<Canvas> outer = Outer();
    return outer ? outer->Root() : Ref(this);
}

int Canvas::SortingOrder() const {
    const Ref<Canvas> outer = mOverridesSorting ? nullptr : Outer();
    return outer ? outer->SortingOrder() : mSortingOrder;
}

Ref<Canvas> Canvas::Outer() const {
    // Starts from the parent, so that the search cannot return this canvas and recurse without
    // end.
    const Ref<Node> parent = GetNode().Parent();
    return parent ? parent->GetAbove<Canvas>() : nullptr;
}
