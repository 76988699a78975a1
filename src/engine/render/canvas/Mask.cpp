/*
 * Loads the one setting of a mask, which starts out true.
 */
#include "engine/render/canvas/Mask.h"

#include "engine/resources/Attributes.h"

void Mask::Read(Attributes& in) {
    in.Read("showGraphic", mShowsGraphic);
}
