#pragma once

#include "diy/canvas/RawImagePaintBrush.h"
#include "engine/render/graphics/RawImage.h"
#include "engine/render/pictures/RenderTexture.h"

// What the paint canvas and the decorate canvas have in common: a picture, a layer of its size that a brush draws into,
// and a material that shows the two together. A UV runs from (0, 0), the picture's lower left corner, to (1, 1).
class RawImageCanvas : public Behaviour {
public:
    RawImagePaintBrush brush;

    static bool IsOnPicture(Vec2 uv) { return uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1; }
    // Beyond 0 to 1 for a point beside the picture.
    Vec2 UvAt(Vec2 worldPoint) const { return GetNode().LocalRect().FractionOf(GetNode().ToLocal(worldPoint)); }

    // This canvas's own copy of its image's material.
    const std::shared_ptr<Material>& CanvasMaterial() const { return mCanvasMaterial; }
    virtual void InitCanvasMaterial();

    void InitRenderTexture();
    void UninitRenderTexture();
    std::shared_ptr<RenderTexture> CreateRenderTexture(const Texture& baseTex) const;
    void ReleaseRenderTexture(std::shared_ptr<RenderTexture>& rt) const { rt.reset(); }
    void ClearRenderTexture(RenderTexture* rt) const;
    // The first makes a new layer, the second wipes the one that there is.
    void ResetPaint() { InitRenderTexture(); }
    void CleanPaint() { ClearRenderTexture(mPaintRenderTexture.get()); }

    // Composes the picture with all that lies on it into a texture of the picture's size. This reads from the graphics
    // device, which is slow.
    void SaveResultToTexture(Texture& savedTexture) const;
    // The same into a new texture, which shows as large as the picture does.
    std::shared_ptr<Texture> MakeResult() const;

    void Read(Attributes& in) override { brush.Read(in); }
    void OnCreated() override;
    void OnFirstFrame() override { InitRenderTexture(); }
    void OnDestroyed() override { UninitRenderTexture(); }

protected:
    // Pixels count from the top left.
    static Vec2 PixelAt(const Texture& texture, Vec2 uv) { return Vec2(uv.x, 1 - uv.y) * Vec2(texture.Size()); }

    Texture& Picture() const;
    bool CanPaint() const { return brush.brushTexture && mPaintRenderTexture; }
    // Draws the source in the brush's colour, about a pixel of the target and in a size of so many pixels.
    void Stamp(RenderTexture& dest, Texture& src, Vec2 centre, Vec2 size,
               int pass = RawImagePaintBrush::kColorPass) const;
    // The same at each of those centres, in one draw call.
    void Stamp(RenderTexture& dest, Texture& src, std::span<const Vec2> centres, Vec2 size) const;
    // Makes a copy of the canvas's material fit for saving.
    virtual void PrepareForSaving(Material&) const {}

    std::shared_ptr<RenderTexture> mPaintRenderTexture;

private:
    Ref<RawImage> mRawImage;
    // Kept from stroke to stroke.
    mutable std::vector<Rect> mDabAreas;
    std::shared_ptr<Material> mCanvasMaterial;
};
