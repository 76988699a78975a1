#include "diy/canvas/RawImagePaintCanvas.h"

#include <cmath>

namespace {

using BrushType = RawImagePaintBrush::BrushType;

constexpr auto kOutlineOnTop = "TOPFRAME_ON";

} // namespace

void RawImagePaintCanvas::InitCanvasMaterial() {
    RawImageCanvas::InitCanvasMaterial();
    CanvasMaterial()->SetKeyword(kOutlineOnTop, true);
}

// The outline comes back in the next step, where it has to lie over the decorations too.
void RawImagePaintCanvas::PrepareForSaving(Material& material) const {
    material.SetKeyword(kOutlineOnTop, false);
}

bool RawImagePaintCanvas::Paint(Vec2 uv) {
    if (CanPaint())
        RenderToTexture(*mPaintRenderTexture, *brush.brushTexture, uv);
    return true;
}

bool RawImagePaintCanvas::Paint(Vec2 beginUv, Vec2 endUv) {
    if (CanPaint())
        RenderToTexture(*mPaintRenderTexture, *brush.brushTexture, beginUv, endUv);
    return true;
}

void RawImagePaintCanvas::RenderToTexture(RenderTexture& dest, Texture& src, Vec2 uv) {
    if (!IsOnPicture(uv))
        return;
    const Vec2 size = Vec2(src.Size()) * brush.brushScale;
    const bool isPaper = brush.brushType == BrushType::UseTargetTexture;
    if (isPaper)
        AimAtPaper(dest, size, uv);
    if (brush.brushType == BrushType::UseRangeColor)
        AdvanceRamp(dest, uv);
    Stamp(dest, src, PixelAt(dest, uv), size,
          isPaper ? RawImagePaintBrush::kPaperPass : RawImagePaintBrush::kColorPass);
}

void RawImagePaintCanvas::RenderToTexture(RenderTexture& dest, Texture& src, Vec2 beginUv, Vec2 endUv) {
    const float step = brush.brushScale * src.Width() / dest.Width() / brush.brushPointLineCount;
    if (beginUv == endUv || !(step > 0))
        return;
    const int steps = static_cast<int>(std::ceil(glm::distance(beginUv, endUv) / step));
    const auto uvAt = [&](int i) { return beginUv + (endUv - beginUv) * (static_cast<float>(i) / steps); };
    // A brush whose dabs differ, in colour or in the paper under them, draws them one by one.
    if (brush.brushType == BrushType::UseRangeColor || brush.brushType == BrushType::UseTargetTexture) {
        for (int i = 0; i <= steps; ++i)
            RenderToTexture(dest, src, uvAt(i));
        return;
    }
    // The others draw them all in one call, where each would be a drawing of its own for the device.
    mDabCentres.clear();
    for (int i = 0; i <= steps; ++i)
        if (const Vec2 uv = uvAt(i); IsOnPicture(uv))
            mDabCentres.push_back(PixelAt(dest, uv));
    if (!mDabCentres.empty())
        Stamp(dest, src, mDabCentres, Vec2(src.Size()) * brush.brushScale);
}

void RawImagePaintCanvas::AdvanceRamp(const Texture& layer, Vec2 uv) {
    paintMoveDistance += glm::distance(PixelAt(layer, lastPaintUV), PixelAt(layer, uv));
    lastPaintUV = uv;
    brush.brushColor = brush.RampColor(paintMoveDistance);
}

void RawImagePaintCanvas::AimAtPaper(const Texture& layer, Vec2 dabSize, Vec2 uv) {
    const Vec2 share = dabSize / Vec2(layer.Size());
    brush.brushMat->SetFloat("_TargetU", uv.x);
    brush.brushMat->SetFloat("_TargetV", uv.y);
    brush.brushMat->SetFloat("_BrushAspect", share.y / share.x);
}
