/*
 * Holds a picture's size and, once needed, its pixels in main memory. The other constructors pass
 * through the one that checks the size and counts the texture. Pixels and Update fetch the bitmap
 * on first need, and Update also records what the device has yet to see.
 */
#include "engine/render/pictures/Texture.h"

#include "engine/core/errors/Failure.h"
#include "engine/render/pictures/StoredPicture.h"

Texture::Texture(IVec2 size, Keeps keeps) : mSize(size), mNativeSize(size), mKeeps(keeps), mIsSteady(false) {
    if (size.x <= 0 || size.y <= 0)
        throw Failure("A texture cannot have the size {} x {}", size.x, size.y);
    ++sCount;
}

Texture::Texture(Bitmap bitmap) : Texture(bitmap.Size(), nullptr) {
    mBitmap = std::move(bitmap);
}

Texture::Texture(IVec2 size, Source source) : Texture(size) {
    mSource = std::move(source);
    mIsSteady = true;
}

// The source keeps its own hold on the stored picture, which outlasts the reset of mStored in
// Update.
Texture::Texture(std::shared_ptr<const StoredPicture> stored)
    : Texture(stored->size, [stored] { return stored->Read(0); }) {
    mStored = std::move(stored);
}

Rect Texture::UvOf(IVec2 topLeft, IVec2 size) const {
    // In a texture 100 high, a block 30 high at 10 from the top has its lower edge at 60, so it
    // runs from 0.6 to 0.9.
    const Vec2 lowerLeft(topLeft.x, mSize.y - topLeft.y - size.y);
    return {lowerLeft / Vec2(mSize), (lowerLeft + Vec2(size)) / Vec2(mSize)};
}

void Texture::Update(const Bitmap& block, IVec2 topLeft) {
    // Fetched first, or the pixels around the block would be lost.
    if (mBitmap.IsEmpty())
        mBitmap = Fetch();
    mBitmap.Paste(block, topLeft);
    mIsSteady = false;
    mStored.reset();
    const Rect changed = Rect::At(topLeft, block.Size()).Intersection({Vec2(0), mSize});
    // One rectangle covers all changes, so two distant blocks also mark what lies between them.
    if (!changed.IsEmpty())
        mChanged = mChanged.value_or(changed).Union(changed);
}

const Bitmap& Texture::Pixels() {
    if (mBitmap.IsEmpty())
        mBitmap = Fetch();
    return mBitmap;
}

// What cannot be had is clear.
Bitmap Texture::Fetch() const {
    std::optional<Bitmap> bitmap = mSource ? mSource() : std::nullopt;
    return bitmap && bitmap->Size() == mSize ? std::move(*bitmap) : Bitmap(mSize);
}
