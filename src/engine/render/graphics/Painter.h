#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/pictures/Bitmap.h"
#include "engine/render/pictures/Sprite.h"

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <span>

class Material;
class Texture;
class VertexStream;

struct PaintVertex {
    Vec2 position{0};
    Vec2 uv{0};
    Color color;
};

// What a graphic draws with. Places are in the space of the graphic's node, colours have straight alpha, and no
// texture means plain colour. The painter applies the canvas groups' alpha, the masks and the graphic's material; the
// graphic applies its own colour. Textures and materials must live until the frame has been drawn.
class Painter {
public:
    // Only a quad that covers more than this share of the screen is drawn without blending, where it is opaque.
    static constexpr float kLeastOpaqueShareOfScreen = 0.1f;

    Painter(VertexStream& stream, const Affine& toPixels, float alpha, const Material* material)
        : mStream(stream), mToPixels(toPixels), mAlpha(alpha), mMaterial(material) {}

    // Paints for another graphic, as a new painter would, but keeps the tint that it worked out last: most graphics
    // are drawn in the colour of the one before.
    void Restart(const Affine& toPixels, float alpha, const Material* material) {
        if (std::bit_cast<std::uint32_t>(alpha) != std::bit_cast<std::uint32_t>(mAlpha) || mIsAdditive || mIsShaded) {
            mKnowsTint = false;
            mIsAdditive = false;
            mIsShaded = false;
            mLeastCopy = 0;
            mShade = Color::White();
        }
        mToPixels = toPixels;
        mAlpha = alpha;
        mMaterial = material;
    }

    float PixelsPerUnit() const { return glm::length(mToPixels.yAxis); }

    // Blends even what is opaque, which comes out the same pixel for pixel, so that the scissor may cut it: the
    // software renderer fills an opaque picture in a way of its own, which rounds differently once it is scissored.
    void BlendEverything() { mBlendsEverything = true; }
    // Cuts each plain colour that follows into its parts within those rectangles, in whole pixels of the target, as
    // the scissor would, but in the triangles themselves, so that all the parts share a draw call. A plain colour
    // comes out the same in any triangles whose edges lie where its own did or on whole pixels. Only plain
    // rectangles, drawn upright, may follow; anything else throws, but for a whole sprite, which is drawn without a
    // call of its own.
    void CutPlainColourTo(const std::array<Rect, 4>& pieces) { mCut = pieces; }
    // What follows adds its light to what lies beneath. Switching costs no draw call.
    void SetAdditive(bool isAdditive);
    // Draws pictures from their smallest copy, which the texture's filtering spreads into a soft blur that costs no
    // more than a sharp picture, and darkens every colour by the shade's.
    void SetSoftAndShaded(const Color& shade);

    void DrawQuad(Texture* texture, const Rect& area, const Rect& uv, const Color& color);
    // The area is moved, turned and scaled by the placement first.
    void DrawQuad(Texture* texture, const Affine& placement, const Rect& area, const Rect& uv, const Color& color);
    // Every three indices make a triangle.
    void DrawTriangles(Texture* texture, std::span<const PaintVertex> vertices, std::span<const std::uint16_t> indices);

    void FillRect(const Rect& area, const Color& color);
    // Stretches the sprite's whole frame over the area. Most images are drawn this way, so it costs no call of its own.
    void DrawSprite(const Sprite& sprite, const Rect& area, const Color& color) {
        AddQuad(sprite.texture.get(), mToPixels, sprite.DrawnIn(area), sprite.uv, color, sprite.isOpaque);
    }
    // At its own size, with its pivot at the placement's origin.
    void DrawSprite(const Sprite& sprite, const Affine& placement, const Color& color);
    // One piece of a sprite, by its coordinates on the texture.
    void DrawSpritePart(const Sprite& sprite, const Rect& area, const Rect& uv, const Color& color);

private:
    // Answers where the whole picture lies on the texture that the batch draws with.
    Rect JoinBatch(Texture* texture, int copy, bool isOpaque);
    // For a picture from the cache.
    Rect JoinCachedBatch(Texture* texture, int copy, bool isOpaque);
    // The area comes by value, so that an image whose last step is its quad can leave the call to it.
    void AddQuad(Texture* texture, const Affine& toPixels, Rect area, const Rect& part, const Color& color,
                 bool isOpaque);
    void AddCutPlainQuad(const Rect& area, const Color& color);
    void RefuseWhenCut() const;
    Pixel VertexColor(const Color& color);
    Pixel TintOf(const Color& color) const;

    VertexStream& mStream;
    Affine mToPixels;
    float mAlpha;
    const Material* mMaterial;
    bool mIsAdditive = false;
    bool mBlendsEverything = false;
    int mLeastCopy = 0;
    Color mShade = Color::White();
    bool mIsShaded = false;
    std::optional<std::array<Rect, 4>> mCut;
    // The last colour turned into a tint, and that tint.
    bool mKnowsTint = false;
    Color mTinted;
    Pixel mTint;
};
