/*
 * Stamps either the brush's picture or a row of stickers into the paint layer, after turning each
 * UV into a pixel of the layer and each size into layer pixels.
 */
#include "diy/canvas/RawImageDecorateCanvas.h"

#include "diy/canvas/RawImageDecoration.h"

bool RawImageDecorateCanvas::Paint(Vec2 uv) {
    if (CanPaint())
        RenderToTexture(*mPaintRenderTexture, *brush.brushTexture, PixelAt(*mPaintRenderTexture, uv));
    return true;
}

void RawImageDecorateCanvas::RenderToTexture(RenderTexture& dest, Texture& src, Vec2 posInPixel) {
    Stamp(dest, src, posInPixel, Vec2(src.Size()) * brush.brushScale);
}

bool RawImageDecorateCanvas::PaintDecoration(std::span<const Ref<RawImageDecoration>> rawImageDecorationList) {
    if (!mPaintRenderTexture)
        return true;
    // Sizes go by way of canvas units, because a sticker and the picture need not be drawn equally finely.
    const Vec2 pixelsPerUnit = Vec2(Picture().Size()) / Picture().NativeSize();
    // A picture 1000 pixels wide that shows 500 units wide has 2 pixels to the unit, so a sticker
    // of 60 units covers 120 pixels at a brush scale of 1.
    for (const Ref<RawImageDecoration>& sticker : rawImageDecorationList) {
        if (const std::shared_ptr<Texture>& texture = sticker->rawImage->GetTexture())
            Stamp(*mPaintRenderTexture, *texture, PixelAt(*mPaintRenderTexture, sticker->canvasUvPos),
                  texture->NativeSize() * pixelsPerUnit * brush.brushScale);
    }
    return true;
}
