/*
 * Reads mirror by name, the names standing in the enum's order.
 */
#include "engine/render/canvas/BarBackdrop.h"

#include "engine/resources/Attributes.h"

void BarBackdrop::Read(Attributes& in) {
    in.Read("mirror", mirror, {"fading", "whole"});
}
