#include "engine/render/graphics/Painter.h"

#include "engine/core/errors/Failure.h"
#include "engine/render/device/Device.h"
#include "engine/render/device/VertexStream.h"
#include "engine/render/pictures/Sprite.h"

#include <algorithm>

namespace {

// With more of the texture's pixels than this to one of the target's, some are passed over and the picture shimmers.
constexpr float kMostTexelsPerPixel = 2;
// Doing without blending costs a draw call, which only a large picture earns back.

bool IsReduced(Vec2 texels, Vec2 pixels) {
    return glm::dot(texels, texels) > kMostTexelsPerPixel * kMostTexelsPerPixel * glm::dot(pixels, pixels);
}

// Which copy of a picture is next larger than what is shown.
int CopyFor(Vec2 texels, Vec2 pixels) {
    int copy = 0;
    for (; copy + 1 < StoredPicture::kCopyCount && IsReduced(texels, pixels); texels /= 2)
        ++copy;
    return copy;
}

// The same, for texels along one of the picture's own axes, as every quad asks.
int CopyAlong(float texels, Vec2 pixels) {
    const float pixelsSquared = kMostTexelsPerPixel * kMostTexelsPerPixel * glm::dot(pixels, pixels);
    int copy = 0;
    for (; copy + 1 < StoredPicture::kCopyCount && texels * texels > pixelsSquared; texels /= 2)
        ++copy;
    return copy;
}

float AreaBetween(Vec2 a, Vec2 b) {
    return std::abs(a.x * b.y - a.y * b.x);
}

} // namespace

// A premultiplied colour without alpha hides nothing of what lies beneath, and so is added to it.
Pixel Painter::TintOf(const Color& color) const {
    const float alpha = std::clamp(color.a, 0.0f, 1.0f) * mAlpha;
    return Pixel::From(
        {color.r * mShade.r * alpha, color.g * mShade.g * alpha, color.b * mShade.b * alpha, mIsAdditive ? 0 : alpha});
}

// The same colour makes the same tint. A colour that is not a number is never the same, and is worked out each time.
inline Pixel Painter::VertexColor(const Color& color) {
    if (!mKnowsTint || !(color == mTinted)) {
        mTint = TintOf(color);
        mTinted = color;
        mKnowsTint = true;
    }
    return mTint;
}

void Painter::SetAdditive(bool isAdditive) {
    mKnowsTint &= isAdditive == mIsAdditive;
    mIsAdditive = isAdditive;
}

void Painter::SetSoftAndShaded(const Color& shade) {
    mLeastCopy = StoredPicture::kCopyCount - 1;
    mShade = shade;
    mIsShaded = true;
    mKnowsTint = false;
}

void Painter::DrawQuad(Texture* texture, const Rect& area, const Rect& uv, const Color& color) {
    if (mCut && !texture)
        return AddCutPlainQuad(area, color);
    RefuseWhenCut();
    AddQuad(texture, mToPixels, area, uv, color, !texture);
}

void Painter::DrawQuad(Texture* texture, const Affine& placement, const Rect& area, const Rect& uv,
                       const Color& color) {
    RefuseWhenCut();
    AddQuad(texture, mToPixels * placement, area, uv, color, !texture);
}

void Painter::FillRect(const Rect& area, const Color& color) {
    DrawQuad(nullptr, area, Texture::kWhole, color);
}

void Painter::DrawSprite(const Sprite& sprite, const Affine& placement, const Color& color) {
    RefuseWhenCut();
    const Rect area{sprite.drawn.min - sprite.pivot, sprite.drawn.max - sprite.pivot};
    AddQuad(sprite.texture.get(), mToPixels * placement, area, sprite.uv, color, sprite.isOpaque);
}

void Painter::DrawSpritePart(const Sprite& sprite, const Rect& area, const Rect& uv, const Color& color) {
    RefuseWhenCut();
    AddQuad(sprite.texture.get(), mToPixels, area, uv, color, sprite.isOpaque);
}

void Painter::DrawTriangles(Texture* texture, std::span<const PaintVertex> vertices,
                            std::span<const std::uint16_t> indices) {
    if (indices.empty())
        return;
    if (indices.size() % 3 != 0 || std::ranges::max(indices) >= vertices.size())
        throw Failure("{} indices make no triangles of {} vertices", indices.size(), vertices.size());
    RefuseWhenCut();

    const PaintVertex& from = vertices[indices[0]];
    const PaintVertex& to = vertices[indices[1]];
    const Vec2 texels = texture ? (to.uv - from.uv) * Vec2(texture->Size()) : Vec2(0);
    const int copy = std::max(mLeastCopy, CopyFor(texels, mToPixels.Direction(to.position - from.position)));
    const Rect whole = JoinBatch(texture, copy, false);

    const std::uint32_t first = mStream.VertexCount();
    std::ranges::transform(vertices, mStream.AddVertices(vertices.size()), [&](const PaintVertex& vertex) {
        return StreamVertex{mToPixels.Point(vertex.position), whole.PointAt(vertex.uv), VertexColor(vertex.color)};
    });
    std::ranges::transform(indices, mStream.AddIndices(indices.size()), [first](auto index) { return first + index; });
}

// Inlined, as the tint above is, since every quad comes this way.
inline Rect Painter::JoinBatch(Texture* texture, int copy, bool isOpaque) {
    if (texture && texture->Stored())
        return JoinCachedBatch(texture, copy, isOpaque);
    mStream.BatchFor(texture, mMaterial, isOpaque).isReduced |= copy > 0;
    return Texture::kWhole;
}

Rect Painter::JoinCachedBatch(Texture* texture, int copy, bool isOpaque) {
    const Material* baked = mMaterial && mMaterial->IsBaked() ? mMaterial : nullptr;
    const PictureCache::Place place = Device::Current()->Pictures().Find(*texture, copy, baked);
    mStream.BatchFor(place.texture, baked ? nullptr : mMaterial, isOpaque);
    return place.uv;
}

void Painter::AddQuad(Texture* texture, const Affine& toPixels, Rect area, const Rect& part, const Color& color,
                      bool isOpaque) {
    const Vec2 corner = toPixels.Point(area.min);
    const Vec2 across = toPixels.xAxis * area.Width();
    const Vec2 up = toPixels.yAxis * area.Height();
    const Pixel tint = VertexColor(color);

    const Rect& screen = mStream.Viewport();
    const bool needsNoBlending = isOpaque && !mBlendsEverything && tint.a == Pixel::kFull && !mMaterial &&
                                 AreaBetween(across, up) > kLeastOpaqueShareOfScreen * screen.Width() * screen.Height();
    // Squeezed along one axis only, as the middle of a narrow frame is, a picture is better left sharp. Most are not
    // squeezed at all, which the first axis tells.
    const Vec2 texels = texture ? part.Size() * Vec2(texture->Size()) : Vec2(0);
    int copy = CopyAlong(texels.x, across);
    if (copy > 0)
        copy = std::min(copy, CopyAlong(texels.y, up));
    copy = std::max(mLeastCopy, copy);
    // A texture of its own is drawn whole, where the part is its own place.
    Rect uv = part;
    if (texture && texture->Stored()) {
        const Rect whole = JoinCachedBatch(texture, copy, needsNoBlending);
        uv = {whole.PointAt(part.min), whole.PointAt(part.max)};
    } else {
        mStream.BatchFor(texture, mMaterial, needsNoBlending).isReduced |= copy > 0;
    }

    const std::uint32_t first = mStream.VertexCount();
    StreamVertex* vertex = mStream.AddVertices(4);
    vertex[0] = {corner, uv.min, tint};
    vertex[1] = {corner + across, {uv.max.x, uv.min.y}, tint};
    vertex[2] = {corner + across + up, uv.max, tint};
    vertex[3] = {corner + up, {uv.min.x, uv.max.y}, tint};
    std::uint32_t* index = mStream.AddIndices(6);
    index[0] = first;
    index[1] = first + 1;
    index[2] = first + 2;
    index[3] = first;
    index[4] = first + 2;
    index[5] = first + 3;
}

// Where it is not cut, each edge lies where AddQuad puts it, to the last bit, for a quad that is upright: its corners
// are worked out as there.
void Painter::AddCutPlainQuad(const Rect& area, const Color& color) {
    if (mToPixels.xAxis.y != 0 || mToPixels.yAxis.x != 0)
        throw Failure("Only an upright rectangle can be cut");
    const Vec2 corner = mToPixels.Point(area.min);
    const Vec2 across = mToPixels.xAxis * area.Width();
    const Vec2 up = mToPixels.yAxis * area.Height();
    const Vec2 opposite = corner + across + up;
    const Rect whole{glm::min(corner, opposite), glm::max(corner, opposite)};
    // A plain colour reads no picture, and so needs no places on one.
    const Pixel tint = VertexColor(color);
    for (const Rect& piece : *mCut) {
        const Rect cut = whole.Intersection(piece);
        if (cut.IsEmpty())
            continue;
        mStream.BatchFor(nullptr, mMaterial, false);
        const Vec2 corners[] = {cut.min, {cut.max.x, cut.min.y}, cut.max, {cut.min.x, cut.max.y}};
        const std::uint32_t first = mStream.VertexCount();
        std::ranges::transform(corners, mStream.AddVertices(4), [tint](Vec2 place) {
            return StreamVertex{place, Vec2(0), tint};
        });
        constexpr std::uint32_t kTriangles[] = {0, 1, 2, 0, 2, 3};
        std::ranges::transform(kTriangles, mStream.AddIndices(6),
                               [first](std::uint32_t index) { return first + index; });
    }
}

void Painter::RefuseWhenCut() const {
    if (mCut)
        throw Failure("Only a plain rectangle can be cut");
}
