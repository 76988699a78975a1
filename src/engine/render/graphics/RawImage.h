#pragma once

#include "engine/render/graphics/Graphic.h"
#include "engine/render/pictures/Texture.h"

// Stretches a whole texture over its node's rectangle: a painted picture, a snapshot, a film. Without a texture it is
// plain colour.
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return mTexture; }
    void SetTexture(std::shared_ptr<Texture> texture);
    // Gives the node the texture's own size.
    void SetNativeSize();

    void Draw(Painter& painter) override;
    Vec2 PreferredSize() override { return mTexture ? mTexture->NativeSize() : Vec2(0); }
    void Read(Attributes& in) override;

private:
    std::shared_ptr<Texture> mTexture;
};
