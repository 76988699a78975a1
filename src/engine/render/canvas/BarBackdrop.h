#pragma once

#include "engine/scene/Behaviour.h"

// Marks a scene's backdrop, so that a window wider than the game shows it in the bars beside the game, softened and
// dimmed, in place of a flat colour. Where the node's rectangle reaches past the game, as a landscape that scrolls
// does, that part is shown as it is; beyond the rectangle, or the game's edge, the backdrop is mirrored, fading into
// the plain bar before the middle of the game would show again. Whatever a finger could touch is left out, since
// nothing in the bars answers a touch.
class BarBackdrop : public Behaviour {
public:
    enum class Mirror { Fading, Whole };

    // Whole for an open landscape, which has nothing in its middle that would read as a copy.
    Mirror mirror = Mirror::Fading;

    DrawRole Role() const final { return DrawRole::Backdrop; }
    void Read(Attributes& in) override;
};

// Keeps its node and all below it out of the bars, though they stand on a backdrop: a figure such as the heroine, whom
// the mirrored part of a bar would show again as a twin beside the game.
class NotInBars : public Behaviour {
public:
    DrawRole Role() const final { return DrawRole::NotInBars; }
};
