#pragma once

#include "content/build/pictures/PictureSettings.h"
#include "content/build/pictures/Pixels.h"

namespace Content {

// Expanded SVG texts that share a frame, back to front.
struct Drawing {
    std::vector<std::string> layers;
    Box frame;
    Place place;

    // The whole frame, at about this many pixels to a unit.
    Pixels Render(double density) const;
    // One part of the frame, as large as it fits, in the middle of a square of pixels.
    Pixels RenderFitted(const Box& part, int side) const;
};

} // namespace Content
