#pragma once

#include "engine/render/pictures/Texture.h"

#include <span>

class Material;

// A texture that can be drawn into, clear at first. Its pixels live on the graphics device: where there is none,
// drawing does nothing and it stays clear.
class RenderTexture : public Texture {
public:
    explicit RenderTexture(IVec2 size, Keeps keeps = Keeps::Colour) : Texture(size, keeps) {}

    void Clear(Color color = Color::Clear());
    // Draws the source into an area given in pixels from the top left, y growing downwards. Without a source the
    // material's "_MainTex" is drawn, or else plain white.
    void Draw(Texture* source, const Rect& area, const Material* material = nullptr, int pass = 0) {
        Draw(source, std::span(&area, 1), material, pass);
    }
    // The same into each area, one after another, in one draw call.
    void Draw(Texture* source, std::span<const Rect> areas, const Material* material = nullptr, int pass = 0);
    // The same over the whole texture.
    void Fill(Texture* source, const Material* material = nullptr, int pass = 0);

    // Reads the pixels back from the device, which is slow.
    const Bitmap& Pixels() override;

private:
    friend class Device;

    DeviceName mFramebuffer;
    DeviceName mStencil;
    Bitmap mReadBack;
};
