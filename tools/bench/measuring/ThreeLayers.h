#pragma once

#include "bench/measuring/BareQuads.h"

// The floor that the game's frames are measured against: bare OpenGL drawing three blended full-screen textures.
class ThreeLayers {
public:
    // As large as the window.
    explicit ThreeLayers(IVec2 size);

    // Returns when all is drawn.
    void Draw();

private:
    std::vector<BareQuads> mLayers;
};
