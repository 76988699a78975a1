#pragma once

#include "engine/render/device/DeviceName.h"
#include "engine/render/pictures/Bitmap.h"
#include "engine/resources/Resources.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

struct StoredPicture;

// A picture that can be drawn. It reaches the graphics device, and a file is read, only when it is first drawn, so a
// game that nobody watches needs neither. Texture coordinates run from (0, 0), lower left, to (1, 1), upper right.
class Texture {
public:
    static constexpr std::string_view kExtension = ".png";
    static constexpr Rect kWhole{{0, 0}, {1, 1}};

    // Fetches the pixels when they are needed; answers none, having logged why, when they cannot be had.
    using Source = std::function<std::optional<Bitmap>()>;

    explicit Texture(Bitmap bitmap);
    Texture(IVec2 size, Source source);
    explicit Texture(std::shared_ptr<const StoredPicture> stored);
    virtual ~Texture() { --sCount; }

    // What the device keeps of each pixel: its colour, or only its coverage, in a quarter of the room. Coverage is
    // drawn as white that covers so much. What is sent or cleared keeps its alpha; drawing into a texture of coverage
    // keeps the red of what is drawn, which is the same only for white.
    enum class Keeps { Colour, Coverage };

    // How many there are, on the device or not.
    static int Count() { return sCount; }

    IVec2 Size() const { return mSize; }
    int Width() const { return mSize.x; }
    int Height() const { return mSize.y; }
    Keeps KeptOnDevice() const { return mKeeps; }
    // How large it is meant to be shown, in canvas units: one to a pixel unless set.
    Vec2 NativeSize() const { return mNativeSize; }
    void SetNativeSize(Vec2 size) { mNativeSize = size; }
    // The texture coordinates of a block of pixels.
    Rect UvOf(IVec2 topLeft, IVec2 size) const;

    // Replaces a block of pixels.
    void Update(const Bitmap& block, IVec2 topLeft = {0, 0});
    // The pixels, which stay in main memory from then on.
    virtual const Bitmap& Pixels();
    // Whether a copy of the pixels is kept in main memory, beside the one on the device.
    bool HoldsPixels() const { return !mBitmap.IsEmpty(); }

    // Set for a sprite's picture as long as it is unchanged. Graphics then draw it from the picture cache.
    const std::shared_ptr<const StoredPicture>& Stored() const { return mStored; }

protected:
    // A texture whose pixels are made on the device.
    explicit Texture(IVec2 size, Keeps keeps = Keeps::Colour);

private:
    friend class Device;
    friend class PictureCache;

    Bitmap Fetch() const;

    // A start reads its icon on a second thread while the first frame makes its own textures.
    static inline std::atomic<int> sCount = 0;

    IVec2 mSize;
    Vec2 mNativeSize;
    Keeps mKeeps = Keeps::Colour;
    Source mSource;
    std::shared_ptr<const StoredPicture> mStored;
    Bitmap mBitmap;

    DeviceName mName;
    // The pixels that the device has not seen yet, from the top left.
    std::optional<Rect> mChanged;
    // Reduced copies are not worth making of a texture that keeps changing.
    bool mIsSteady = true;
    bool mHasReducedCopies = false;
    // Where the picture cache last found this picture, which it checks before it looks the picture up: most frames
    // draw each picture where it was the frame before.
    mutable const void* mFoundInCache = nullptr;
    mutable std::uint64_t mFoundInEra = 0;
};

// The path or name of a sprite loads its whole frame as a texture of its own.
template <>
bool Resources::Exists<Texture>(std::string_view path);
template <>
std::shared_ptr<Texture> Resources::Find<Texture>(std::string_view path);
