#pragma once

#include "diy/canvas/RawImageCanvas.h"

// Paints dabs and strokes over a template, on the graphics device. It knows nothing of fingers or palettes.
class RawImagePaintCanvas : public RawImageCanvas {
public:
    // How far along its ramp a crayon is, in pixels, and where it last touched. Reset them for each gesture.
    float paintMoveDistance = 0;
    Vec2 lastPaintUV{0};

    // A dab and a stroke with the brush. Both answer true, even when there is nothing to paint with or on.
    bool Paint(Vec2 uv);
    bool Paint(Vec2 beginUv, Vec2 endUv);

    // A dab whose centre is off the picture is dropped. A stroke without length draws nothing.
    void RenderToTexture(RenderTexture& dest, Texture& src, Vec2 uv);
    void RenderToTexture(RenderTexture& dest, Texture& src, Vec2 beginUv, Vec2 endUv);

    void InitCanvasMaterial() override;

private:
    std::vector<Vec2> mDabCentres;

    void AdvanceRamp(const Texture& layer, Vec2 uv);
    void AimAtPaper(const Texture& layer, Vec2 dabSize, Vec2 uv);
    void PrepareForSaving(Material& material) const override;
};
