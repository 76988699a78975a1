// How textures get onto the device: premultiplied, bottom row first, and only when they are drawn.

#include "engine/render/device/Device.h"

#include <GLES3/gl3.h>

namespace {

// Half and quarter size, as sprites have.
constexpr int kReducedCopies = StoredPicture::kCopyCount - 1;

// Memory for up to this many pixels is kept from one picture to the next: fresh memory costs a page fault for every
// few kilobytes, and most of a screen's pictures arrive on one frame.
constexpr std::size_t kKeptPixels = 1024 * 1024;

// A picture premultiplied and with its bottom row first, converted in one pass. One at a time.
class DevicePixels {
public:
    explicit DevicePixels(const Bitmap& bitmap) {
        sConverted.resize(bitmap.Pixels().size());
        const std::size_t width = bitmap.Width();
        for (int y = 0; y < bitmap.Height(); ++y) {
            const Pixel* source = &bitmap.Pixels()[(bitmap.Height() - 1 - y) * width];
            Pixel* target = &sConverted[y * width];
            for (std::size_t x = 0; x < width; ++x)
                target[x] = source[x].a == Pixel::kFull ? source[x]
                            : source[x].a == 0          ? Pixel{}
                                                        : source[x].Premultiplied();
        }
    }
    ~DevicePixels() {
        if (sConverted.capacity() > kKeptPixels)
            sConverted = {};
    }
    DevicePixels(const DevicePixels&) = delete;
    DevicePixels& operator=(const DevicePixels&) = delete;

    const Pixel* Data() const { return sConverted.data(); }

private:
    static inline std::vector<Pixel> sConverted;
};

} // namespace

void Device::Send(const Bitmap& block, Texture& texture, IVec2 topLeft) {
    // The driver clears a texture that is made empty, which a whole picture need not wait for.
    if (!texture.mName && topLeft == IVec2(0) && block.Size() == texture.Size()) {
        Create(texture, DevicePixels(block).Data());
        return;
    }
    if (!texture.mName)
        Create(texture, nullptr);
    glBindTexture(GL_TEXTURE_2D, texture.mName.Get());
    const IVec2 size = block.Size();
    glTexSubImage2D(GL_TEXTURE_2D, 0, topLeft.x, texture.Height() - topLeft.y - size.y, size.x, size.y, GL_RGBA,
                    GL_UNSIGNED_BYTE, DevicePixels(block).Data());
}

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
        Create(texture,
               texture.mBitmap.IsEmpty() ? DevicePixels(texture.Fetch()).Data() : DevicePixels(texture.mBitmap).Data());
    glBindTexture(GL_TEXTURE_2D, texture.mName.Get());
    if (const std::optional<Rect> changed = std::exchange(texture.mChanged, std::nullopt))
        Send(texture.mBitmap.Cropped(changed->min, changed->Size()), texture, changed->min);

    // Choosing among the copies is slow on a software renderer, so only the batches that need it do so, and they read
    // the nearest copy alone.
    const bool usesCopies = isReduced && texture.mIsSteady;
    if (usesCopies && !std::exchange(texture.mHasReducedCopies, true)) {
        // Set any sooner, this would make the driver keep room for the copies of every texture.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kReducedCopies);
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, usesCopies ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void Device::Create(Texture& texture, const Pixel* pixels) {
    GLuint name = 0;
    glGenTextures(1, &name);
    texture.mName = DeviceName(name, [](unsigned old) { glDeleteTextures(1, &old); });
    texture.mChanged.reset();
    texture.mHasReducedCopies = false;

    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}
