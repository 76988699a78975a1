/*
 * Paints a texture, or plain colour without one, across the node's rectangle. The texture is in
 * place before FillInMissingSize and TellPreferredSizeChanged are called, because PreferredSize
 * answers from it.
 */
#include "engine/render/graphics/RawImage.h"

#include "engine/render/graphics/Painter.h"
#include "engine/resources/Attributes.h"

void RawImage::Read(Attributes& in) {
    Graphic::Read(in);
    in.Read("texture", mTexture);
    FillInMissingSize();
}

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
    mTexture = std::move(texture);
    TellPreferredSizeChanged();
}

void RawImage::SetNativeSize() {
    if (mTexture)
        GetNode().SetSize(mTexture->NativeSize());
}

void RawImage::Draw(Painter& painter) {
    painter.DrawQuad(mTexture.get(), GetNode().LocalRect(), Texture::kWhole, GetColor());
}
