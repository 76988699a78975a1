#pragma once

#include "content/build/pictures/PictureSettings.h"
#include "content/build/pictures/Pixels.h"

#include <map>

namespace Content {

// A change of a colour's hue, in degrees, and of its saturation and value, each from -1 to 1 the share of the way to
// none or to full: what the doll's skin material does (UI/Shaders/ChangeHSV.shader), which this follows exactly.
struct HsvShift {
    double hue = 0;
    double saturation = 0;
    double value = 0;

    bool operator==(const HsvShift&) const = default;
    // The pixel has premultiplied alpha, as cairo keeps it.
    uint32_t Shifted(uint32_t premultipliedArgb) const;
};

// Expanded SVG texts that share a frame, back to front.
struct Drawing {
    std::vector<std::string> layers;
    Box frame;
    Place place;
    // The layers, by their index, that are drawn by themselves and shifted before they are laid over the others.
    std::map<size_t, HsvShift> shifts;

    // The whole frame, at about this many pixels to a unit.
    Pixels Render(double density) const;
    // One part of the frame, as large as it fits, in the middle of a square of pixels.
    Pixels RenderFitted(const Box& part, int side) const;
};

} // namespace Content
