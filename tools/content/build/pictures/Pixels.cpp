#include "content/build/pictures/Pixels.h"

#include <png.h>
#include <zstd.h>

#include <algorithm>
#include <stdexcept>

namespace Content {
namespace {

// A colour counts as much as it is seen, so that clear pixels do not darken an edge.
Pixel MeanOf(std::initializer_list<Pixel> pixels) {
    int red = 0, green = 0, blue = 0, alpha = 0;
    for (const Pixel& pixel : pixels) {
        red += pixel.r * pixel.a;
        green += pixel.g * pixel.a;
        blue += pixel.b * pixel.a;
        alpha += pixel.a;
    }
    if (alpha == 0)
        return {};
    const auto rounded = [](int sum, int weight) { return static_cast<uint8_t>((sum + weight / 2) / weight); };
    return {rounded(red, alpha), rounded(green, alpha), rounded(blue, alpha), rounded(alpha, std::ssize(pixels))};
}

constexpr Pixel kInk{0x5B, 0x3A, 0x5E, 255};
constexpr Pixel kPaper{0xFF, 0xF8, 0xEC, 255};
// How far around a pixel the sketch looks for a lighter one, and how much darker it must be to be all ink.
constexpr int kLineReach = 2;
constexpr int kFullInk = 36;
// The paper lets the ground behind show through a little, so that the drawing reads as one not yet coloured in.
constexpr double kPaperAlpha = .6;

// Clear counts as white paper, so that the edge of a picture is drawn too.
int LightnessOf(const Pixel& pixel) {
    const int lightness = (pixel.r * 299 + pixel.g * 587 + pixel.b * 114) / 1000;
    return 255 - (255 - lightness) * pixel.a / 255;
}

uint8_t Mix(uint8_t from, uint8_t to, double share) {
    return static_cast<uint8_t>(from + (to - from) * share + .5);
}

} // namespace

Pixels Pixels::Sketched() const {
    Pixels sketch(mWidth, mHeight);
    for (int y = 0; y < mHeight; ++y) {
        for (int x = 0; x < mWidth; ++x) {
            const Pixel& pixel = At(x, y);
            if (pixel.a == 0)
                continue;
            int lightest = 0;
            for (int dy = -kLineReach; dy <= kLineReach; ++dy)
                for (int dx = -kLineReach; dx <= kLineReach; ++dx)
                    lightest = std::max(lightest, x + dx < 0 || y + dy < 0 || x + dx >= mWidth || y + dy >= mHeight
                                                      ? 255
                                                      : LightnessOf(At(x + dx, y + dy)));
            const double ink = std::clamp((lightest - LightnessOf(pixel)) / double{kFullInk}, 0., 1.);
            const double alpha = pixel.a / 255. * (kPaperAlpha + (1 - kPaperAlpha) * ink);
            sketch.At(x, y) = {Mix(kPaper.r, kInk.r, ink), Mix(kPaper.g, kInk.g, ink), Mix(kPaper.b, kInk.b, ink),
                               static_cast<uint8_t>(alpha * 255 + .5)};
        }
    }
    return sketch;
}

Pixels Pixels::FromPng(std::string_view png) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size()))
        throw std::runtime_error(image.message);
    image.format = PNG_FORMAT_RGBA;
    Pixels pixels(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, pixels.mPixels.data(), 0, nullptr))
        throw std::runtime_error(image.message);
    return pixels;
}

std::string Pixels::ToPng() const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(mWidth),
                    .height = static_cast<png_uint_32>(mHeight),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, mPixels.data(), 0, nullptr))
        throw std::runtime_error(image.message);
    return png.substr(0, size);
}

std::string Pixels::Compressed() const {
    constexpr int kLevel = 7;
    // About 256 KB of pixels, so that the game can unpack a large picture on all its cores at once.
    constexpr int kPixelsInBand = 1 << 16;
    const size_t rowBytes = static_cast<size_t>(mWidth) * sizeof(Pixel);
    const int bandRows = std::max(1, kPixelsInBand / std::max(1, mWidth));
    std::string packed;
    for (int top = 0; top < mHeight; top += bandRows) {
        const size_t byteCount = rowBytes * std::min(bandRows, mHeight - top);
        std::string band(ZSTD_compressBound(byteCount), '\0');
        const size_t size = ZSTD_compress(band.data(), band.size(), &At(0, top), byteCount, kLevel);
        if (ZSTD_isError(size))
            throw std::runtime_error(ZSTD_getErrorName(size));
        packed.append(band, 0, size);
    }
    return packed;
}

Area Pixels::DrawnArea() const {
    int left = mWidth, top = mHeight, right = -1, bottom = -1;
    for (int y = 0; y < mHeight; ++y) {
        for (int x = 0; x < mWidth; ++x) {
            if (At(x, y).a == 0)
                continue;
            left = std::min(left, std::max(x - 1, 0));
            top = std::min(top, std::max(y - 1, 0));
            right = std::max(right, std::min(x + 1, mWidth - 1));
            bottom = std::max(bottom, std::min(y + 1, mHeight - 1));
        }
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

bool Pixels::IsOpaque() const {
    return std::ranges::all_of(mPixels, [](const Pixel& pixel) { return pixel.a == UINT8_MAX; });
}

// Row by row, each column's run of opaque pixels ending in that row is a bar; the largest rectangle under the bars is
// found with a stack of the bars that are still rising.
Area Pixels::OpaqueArea(int margin) const {
    std::vector<int> heights(mWidth + 1, 0);
    std::vector<int> rising;
    Area best;
    for (int y = 0; y < mHeight; ++y) {
        for (int x = 0; x < mWidth; ++x)
            heights[x] = At(x, y).a == UINT8_MAX ? heights[x] + 1 : 0;
        rising.clear();
        for (int x = 0; x <= mWidth; ++x) {
            while (!rising.empty() && heights[rising.back()] >= heights[x]) {
                const int height = heights[rising.back()];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                if (const int width = x - left; width * height > best.width * best.height)
                    best = {left, y - height + 1, width, height};
            }
            rising.push_back(x);
        }
    }
    const Area inset{best.x + margin, best.y + margin, best.width - 2 * margin, best.height - 2 * margin};
    return inset.IsEmpty() ? Area{} : inset;
}

Pixels Pixels::Cropped(const Area& area) const {
    Pixels piece(area.width, area.height);
    for (int y = 0; y < area.height; ++y)
        std::copy_n(&At(area.x, area.y + y), area.width, &piece.At(0, y));
    return piece;
}

Pixels Pixels::Halved() const {
    Pixels half((mWidth + 1) / 2, (mHeight + 1) / 2);
    for (int y = 0; y < half.mHeight; ++y) {
        for (int x = 0; x < half.mWidth; ++x) {
            const int right = std::min(2 * x + 1, mWidth - 1);
            const int below = std::min(2 * y + 1, mHeight - 1);
            half.At(x, y) = MeanOf({At(2 * x, 2 * y), At(right, 2 * y), At(2 * x, below), At(right, below)});
        }
    }
    return half;
}

} // namespace Content
