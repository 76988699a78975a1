/*
 * Blends three half-transparent pictures over the whole window, each a BareQuads with a single
 * quad at the centre, and waits for the device at the end of each draw.
 */
#include "bench/measuring/ThreeLayers.h"

#include "bench/measuring/Measuring.h"
#include "engine/render/Renderer.h"

ThreeLayers::ThreeLayers(IVec2 size) {
    for (const Color& color : {Color{1, 0, 0, 0.5f}, Color{0, 1, 0, 0.5f}, Color{0, 0, 1, 0.5f}})
        mLayers.emplace_back(Bitmap(size, Pixel::From(color)), 1, size).Place(0, size / 2, 0);
    // The first time compiles the shaders.
    Draw();
}

void ThreeLayers::Draw() {
    BareQuads::BeginFrame(Renderer::kBarColor);
    for (BareQuads& layer : mLayers)
        layer.Draw();
    BareQuads::FinishFrame();
}
