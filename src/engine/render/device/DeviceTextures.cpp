// How textures get onto the device: premultiplied, bottom row first, and only when they are drawn.

#include "engine/render/device/Device.h"

#include <GLES3/gl3.h>

namespace {

// Half and quarter size. In a smaller copy the neighbours on an atlas page would run into one another.
constexpr int kReducedCopies = 2;

Bitmap ForDevice(Bitmap bitmap) {
    for (Pixel& pixel : bitmap.Pixels())
        if (pixel.a != Pixel::kFull)
            pixel = pixel.a == 0 ? Pixel{} : pixel.Premultiplied();
    bitmap.FlipVertically();
    return bitmap;
}

void SendBlock(const Bitmap& whole, IVec2 topLeft, IVec2 size) {
    const Bitmap block = ForDevice(whole.Cropped(topLeft, size));
    glTexSubImage2D(GL_TEXTURE_2D, 0, topLeft.x, whole.Height() - topLeft.y - size.y, size.x, size.y, GL_RGBA,
                    GL_UNSIGNED_BYTE, block.Pixels().data());
}

} // namespace

void Device::BindTextures(const Material& material, const Batch& batch) {
    int unit = 0;
    for (std::size_t i = 0; i < material.Values().size(); ++i) {
        if (material.GetShader().Properties()[i].type != Shader::Type::Texture)
            continue;
        const bool isMain = unit == 0;
        Texture* texture = isMain && batch.texture ? batch.texture : material.Values()[i].texture.get();
        BindTexture(texture ? *texture : isMain ? mWhite : mClear, unit++, isMain && batch.isReduced);
    }
}

void Device::BindTexture(Texture& texture, int unit, bool isReduced) {
    glActiveTexture(GL_TEXTURE0 + unit);
    if (!texture.mName)
        Create(texture);
    glBindTexture(GL_TEXTURE_2D, texture.mName.Get());
    if (const std::optional<Rect> changed = std::exchange(texture.mChanged, std::nullopt))
        SendBlock(texture.mBitmap, changed->min, changed->Size());

    // Choosing among the copies is slow on a software renderer, so only the batches that need it do so, and they read
    // the nearest copy alone.
    const bool usesCopies = isReduced && texture.mIsSteady;
    if (usesCopies && !std::exchange(texture.mHasReducedCopies, true))
        glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, usesCopies ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void Device::Create(Texture& texture) {
    const Bitmap pixels = ForDevice(texture.mBitmap.IsEmpty() ? texture.Fetch() : texture.mBitmap);
    GLuint name = 0;
    glGenTextures(1, &name);
    texture.mName = DeviceName(name, [](unsigned old) { glDeleteTextures(1, &old); });
    texture.mChanged.reset();
    texture.mHasReducedCopies = false;

    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kReducedCopies);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.Width(), pixels.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.Pixels().data());
}
