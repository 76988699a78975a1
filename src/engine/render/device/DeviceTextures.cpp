// How textures get onto the device: premultiplied, bottom row first, and only when they are drawn.

#include "engine/render/device/Device.h"

#include "engine/core/Parallel.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// Half and quarter size, as sprites have.
constexpr int kReducedCopies = StoredPicture::kCopyCount - 1;

// About 256 KB of pixels, as the bands of stored pictures are; a picture of fewer than four is done on this thread.
constexpr int kPixelsInPiece = 1 << 16;
constexpr int kFewestPiecesToShare = 4;

void Premultiply(std::span<Pixel> row) {
    for (Pixel& pixel : row)
        if (pixel.a != Pixel::kFull)
            pixel = pixel.a == 0 ? Pixel{} : pixel.Premultiplied();
}

struct PixelLayout {
    GLint inside;
    GLenum given;
    std::size_t bytesInPixel;
};

// A texture of coverage keeps only the alpha of premultiplied pixels, a byte each, in rows that need not be a multiple
// of four bytes long.
PixelLayout LayoutOf(const Texture& texture) {
    return texture.KeptOnDevice() == Texture::Keeps::Colour ? PixelLayout{GL_RGBA8, GL_RGBA, sizeof(Pixel)}
                                                            : PixelLayout{GL_R8, GL_RED, 1};
}

// Gives the device's layout for the texture, and the pixels as it takes them: coverage is packed in place.
template <typename Give>
void InLayoutOf(const Texture& texture, std::span<Pixel> pixels, Give give) {
    const PixelLayout layout = LayoutOf(texture);
    if (texture.KeptOnDevice() == Texture::Keeps::Colour) {
        give(layout.inside, layout.given, static_cast<const void*>(pixels.data()));
        return;
    }
    // Each byte lands on a pixel that has been read already.
    auto* const coverage = reinterpret_cast<std::uint8_t*>(pixels.data());
    for (std::size_t i = 0; i < pixels.size(); ++i)
        coverage[i] = pixels[i].a;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    give(layout.inside, layout.given, pixels.empty() ? nullptr : static_cast<const void*>(coverage));
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

} // namespace

// A row and its mirror image are done together, so that each pixel is read and written once.
Bitmap Device::ForDevice(Bitmap bitmap) {
    const int width = bitmap.Width();
    const int height = bitmap.Height();
    const std::span<Pixel> pixels = bitmap.Pixels();
    const auto row = [&](int y) { return pixels.subspan(std::size_t(y) * width, width); };
    const int pairCount = (height + 1) / 2;
    const int pairsInPiece = std::max(1, kPixelsInPiece / std::max(1, 2 * width));
    const int pieceCount = (pairCount + pairsInPiece - 1) / pairsInPiece;
    const auto turn = [&](int piece) {
        for (int y = piece * pairsInPiece; y < std::min(pairCount, (piece + 1) * pairsInPiece); ++y) {
            Premultiply(row(y));
            if (const int mirror = height - 1 - y; mirror != y) {
                Premultiply(row(mirror));
                std::ranges::swap_ranges(row(y), row(mirror));
            }
        }
    };
    InParallel(pieceCount, turn, kFewestPiecesToShare);
    return bitmap;
}

void Device::SendReady(Bitmap block, Texture& texture, IVec2 topLeft) {
    // The driver clears a texture that is made empty, which a whole picture need not wait for.
    if (!texture.mName && topLeft == IVec2(0) && block.Size() == texture.Size()) {
        Create(texture, block.Pixels());
        return;
    }
    if (!texture.mName)
        Create(texture, {});
    glBindTexture(GL_TEXTURE_2D, texture.mName.Get());
    const IVec2 size = block.Size();
    InLayoutOf(texture, block.Pixels(), [&](GLint, GLenum given, const void* pixels) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, topLeft.x, texture.Height() - topLeft.y - size.y, size.x, size.y, given,
                        GL_UNSIGNED_BYTE, pixels);
    });
}

// Clear is all zeros, as much in colour as in coverage, and sent in the device's own layout, so that a page of
// coverage takes a quarter of what a picture of the same size would. A texture on the device already keeps its name,
// and any target made of it.
void Device::SendClear(Texture& texture) {
    const PixelLayout layout = LayoutOf(texture);
    const std::vector<std::uint8_t> clear(std::size_t(texture.Width()) * texture.Height() * layout.bytesInPixel);
    if (!texture.mName)
        Create(texture, {});
    glBindTexture(GL_TEXTURE_2D, texture.mName.Get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.Width(), texture.Height(), layout.given, GL_UNSIGNED_BYTE,
                    clear.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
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
        Create(texture, ForDevice(texture.mBitmap.IsEmpty() ? texture.Fetch() : texture.mBitmap).Pixels());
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

void Device::Create(Texture& texture, std::span<Pixel> pixels) {
    GLuint name = 0;
    glGenTextures(1, &name);
    texture.mName = DeviceName(name, [](unsigned old) { glDeleteTextures(1, &old); });
    texture.mChanged.reset();
    texture.mHasReducedCopies = false;

    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (texture.KeptOnDevice() == Texture::Keeps::Coverage)
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    InLayoutOf(texture, pixels, [&](GLint inside, GLenum given, const void* data) {
        glTexImage2D(GL_TEXTURE_2D, 0, inside, texture.Width(), texture.Height(), 0, given, GL_UNSIGNED_BYTE, data);
    });
}
