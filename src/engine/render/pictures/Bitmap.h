#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

// A colour in four bytes, as it lies in a picture.
struct Pixel {
    static constexpr int kFull = 255;

    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    // Every quad's tint comes through here, and min and max make fewer instructions of it than a test of each bound.
    // What is no number becomes 0.
    static std::uint8_t ToByte(float channel) {
        return static_cast<std::uint8_t>(std::min(1.0f, std::max(0.0f, channel)) * kFull + 0.5f);
    }
    static Pixel From(const Color& color) {
        return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    }
    Color ToColor() const;
    Pixel Premultiplied() const;
    Pixel Unpremultiplied() const;

    bool operator==(const Pixel&) const = default;
};

// A picture in main memory, with straight alpha. Its rows run from the top down, as they do in a file.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(IVec2 size, Pixel fill = {});
    // For a decoder that writes every pixel, since filling a large picture first costs a pass over its memory. Until
    // then the pixels are undefined.
    static Bitmap Unfilled(IVec2 size);

    IVec2 Size() const { return mSize; }
    int Width() const { return mSize.x; }
    int Height() const { return mSize.y; }
    bool IsEmpty() const { return mPixels.empty(); }

    // A place outside the picture is a Failure.
    Pixel& At(int x, int y) { return mPixels[IndexOf(x, y)]; }
    Pixel At(int x, int y) const { return mPixels[IndexOf(x, y)]; }
    std::span<Pixel> Pixels() { return mPixels; }
    std::span<const Pixel> Pixels() const { return mPixels; }

    // The colour between the four nearest pixels. (0, 0) is the lower left corner and (1, 1) the upper right one.
    Color SampleBilinear(Vec2 uv) const;

    // Whatever of the region lies outside the picture comes out clear.
    Bitmap Cropped(IVec2 topLeft, IVec2 size) const;
    // Replaces the pixels under the other picture; what hangs over the edge is dropped.
    void Paste(const Bitmap& other, IVec2 topLeft);
    void FlipVertically();

    bool operator==(const Bitmap&) const = default;

private:
    std::size_t IndexOf(int x, int y) const;

    // Pixels that are made without a value are left as they are, which only Unfilled asks for.
    template <class T>
    struct Allocator : std::allocator<T> {
        template <class U>
        struct rebind {
            using other = Allocator<U>;
        };
        template <class U, class... Values>
        void construct(U* place, Values&&... values) {
            if constexpr (sizeof...(Values) > 0)
                ::new (static_cast<void*>(place)) U(std::forward<Values>(values)...);
        }
    };

    IVec2 mSize{0};
    std::vector<Pixel, Allocator<Pixel>> mPixels;
};
