/*
 * Reads the group's fields, passing alpha through SetAlpha, which holds it within 0 to 1.
 */
#include "engine/render/canvas/CanvasGroup.h"

#include "engine/resources/Attributes.h"

void CanvasGroup::Read(Attributes& in) {
    if (float alpha = 0; in.Read("alpha", alpha))
        SetAlpha(alpha);
    in.Read("blocksRaycasts", mBlocksRaycasts);
}
