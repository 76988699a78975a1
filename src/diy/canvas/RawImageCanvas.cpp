/*
 * Gives an image its own copy of its material and a layer to draw on, stamps a brush's dabs into
 * that layer, and composes picture and layer into a texture for saving. OnCreated has to run
 * first, because it finds the image and makes the material that InitRenderTexture then binds the
 * layer to. Saving starts from a copy of that same material, so the result is composed from what
 * the canvas shows.
 */
#include "diy/canvas/RawImageCanvas.h"

#include "engine/core/errors/Failure.h"

namespace {

constexpr auto kLayerProperty = "_DrawTrackTex";

} // namespace

void RawImageCanvas::OnCreated() {
    mRawImage = GetNode().Get<RawImage>();
    // Read fills in only the shader's name, so the material is made here unless the brush already
    // has one.
    if (!brush.brushMat)
        brush.RefreshMaterial();
    InitCanvasMaterial();
}

void RawImageCanvas::InitCanvasMaterial() {
    if (!mRawImage->GetMaterial())
        throw Failure("{} has no material that could show its layer", GetNode().Path());
    // With a copy, the layer and keywords set for this canvas stay out of the material that the
    // image came with.
    mCanvasMaterial = mRawImage->GetMaterial()->Copy();
    mRawImage->SetMaterial(mCanvasMaterial);
}

Texture& RawImageCanvas::Picture() const {
    if (!mRawImage->GetTexture())
        throw Failure("{} has no picture", GetNode().Path());
    return *mRawImage->GetTexture();
}

void RawImageCanvas::InitRenderTexture() {
    mPaintRenderTexture = CreateRenderTexture(Picture());
    if (mCanvasMaterial)
        mCanvasMaterial->SetTexture(kLayerProperty, mPaintRenderTexture);
}

void RawImageCanvas::UninitRenderTexture() {
    // Unbound first, so that the material no longer refers to the layer when this canvas lets go
    // of it.
    if (mCanvasMaterial)
        mCanvasMaterial->SetTexture(kLayerProperty, nullptr);
    ReleaseRenderTexture(mPaintRenderTexture);
}

std::shared_ptr<RenderTexture> RawImageCanvas::CreateRenderTexture(const Texture& baseTex) const {
    auto layer = std::make_shared<RenderTexture>(baseTex.Size());
    ClearRenderTexture(layer.get());
    return layer;
}

void RawImageCanvas::ClearRenderTexture(RenderTexture* rt) const {
    if (rt)
        rt->Fill(nullptr, brush.brushMat.get(), RawImagePaintBrush::kClearPass);
}

void RawImageCanvas::Stamp(RenderTexture& dest, Texture& src, Vec2 centre, Vec2 size, int pass) const {
    brush.brushMat->SetColor(brush.brushColor);
    // The area is given by its corner: a centre of (100, 50) and a size of (20, 10) start it at
    // (90, 45).
    dest.Draw(&src, Rect::At(centre - size / 2.f, size), brush.brushMat.get(), pass);
}

void RawImageCanvas::Stamp(RenderTexture& dest, Texture& src, std::span<const Vec2> centres, Vec2 size) const {
    mDabAreas.clear();
    for (const Vec2 centre : centres)
        mDabAreas.push_back(Rect::At(centre - size / 2.f, size));
    brush.brushMat->SetColor(brush.brushColor);
    dest.Draw(&src, mDabAreas, brush.brushMat.get(), RawImagePaintBrush::kColorPass);
}

void RawImageCanvas::SaveResultToTexture(Texture& savedTexture) const {
    Material material = *mCanvasMaterial;
    // One and Zero write the composed colour as it is, whatever the new target held before. Only
    // the local copy changes, so the canvas on screen keeps its own blending.
    material.SetInt("_SrcBlendC", static_cast<int>(BlendFactor::One));
    material.SetInt("_DstBlendC", static_cast<int>(BlendFactor::Zero));
    PrepareForSaving(material);

    RenderTexture result(Picture().Size());
    result.Fill(&Picture(), &material);
    savedTexture.Update(result.Pixels());
}

std::shared_ptr<Texture> RawImageCanvas::MakeResult() const {
    auto result = std::make_shared<Texture>(Bitmap(Picture().Size()));
    result->SetNativeSize(Picture().NativeSize());
    SaveResultToTexture(*result);
    return result;
}
