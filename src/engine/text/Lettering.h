#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <optional>

class Painter;
struct TextLayout;

// How letters are dressed. Lengths are fractions of the font size, so they grow and shrink with the text.
struct Lettering {
    float weight = 0;  // added to every side of a stroke
    float outline = 0; // beyond the weight
    Color outlineColor = Color::Black();
    Vec2 shadow{0};                   // how far the outlined shape is repeated behind
    std::optional<Color> shadowColor; // the outline's unless given

    // The colour fills the letters; its alpha also fades outline, shadow and tagged colours.
    void Paint(Painter& painter, const TextLayout& layout, const Color& color, float windowPixelsPerUnit) const;

    bool operator==(const Lettering&) const = default;
};
