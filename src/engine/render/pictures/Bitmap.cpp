/*
 * Converts colours between bytes and floats and between straight and premultiplied alpha, and
 * keeps pictures as one run of pixels, row after row from the top. Single pixels are reached
 * through IndexOf, which throws for a place outside.
 */
#include "engine/render/pictures/Bitmap.h"

#include "engine/core/errors/Failure.h"

#include <algorithm>

Color Pixel::ToColor() const {
    constexpr float kScale = kFull;
    return {r / kScale, g / kScale, b / kScale, a / kScale};
}

Pixel Pixel::Premultiplied() const {
    // Adding half of 255 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, so 100.
    const auto scaled = [this](int channel) { return static_cast<std::uint8_t>((channel * a + kFull / 2) / kFull); };
    return {scaled(r), scaled(g), scaled(b), a};
}

Pixel Pixel::Unpremultiplied() const {
    if (a == kFull)
        return *this;
    // Nothing is left of the colour at alpha 0, and the division below would be by zero.
    if (a == 0)
        return {};
    const auto scaled = [this](int channel) {
        // A channel above its alpha would overflow the byte: 200 at alpha 100 comes to 510 and is
        // held at 255.
        return static_cast<std::uint8_t>(std::min((channel * kFull + a / 2) / a, kFull));
    };
    return {scaled(r), scaled(g), scaled(b), a};
}

Bitmap::Bitmap(IVec2 size, Pixel fill) : mSize(glm::max(size, 0)), mPixels(std::size_t(mSize.x) * mSize.y, fill) {}

Bitmap Bitmap::Unfilled(IVec2 size) {
    Bitmap bitmap;
    bitmap.mSize = glm::max(size, 0);
    bitmap.mPixels.resize(std::size_t(bitmap.mSize.x) * bitmap.mSize.y);
    return bitmap;
}

Color Bitmap::SampleBilinear(Vec2 uv) const {
    if (IsEmpty())
        return Color::Clear();
    // Pixel centres lie at halves, and v is turned over because rows run downwards. At width 4, u
    // = 0.5 gives 1.5, midway between pixels 1 and 2.
    const Vec2 place = glm::clamp(Vec2(uv.x, 1 - uv.y) * Vec2(mSize) - 0.5f, Vec2(0), Vec2(mSize - 1));
    const IVec2 first(place);
    const IVec2 second = glm::min(first + 1, mSize - 1);
    const Vec2 share = place - Vec2(first);
    const auto row = [&](int y) {
        return At(first.x, y).ToColor() * (1 - share.x) + At(second.x, y).ToColor() * share.x;
    };
    return row(first.y) * (1 - share.y) + row(second.y) * share.y;
}

Bitmap Bitmap::Cropped(IVec2 topLeft, IVec2 size) const {
    Bitmap part(size);
    part.Paste(*this, -topLeft);
    return part;
}

void Bitmap::Paste(const Bitmap& other, IVec2 topLeft) {
    const IVec2 from = glm::max(topLeft, 0);
    const IVec2 to = glm::min(topLeft + other.mSize, mSize);
    // Without overlap in width the copy would start outside a row. Without overlap in height the
    // loop simply does not run.
    if (from.x >= to.x)
        return;
    for (int y = from.y; y < to.y; ++y)
        std::copy_n(&other.mPixels[other.IndexOf(from.x - topLeft.x, y - topLeft.y)], to.x - from.x, &At(from.x, y));
}

void Bitmap::FlipVertically() {
    const auto row = [this](int y) { return mPixels.begin() + std::ptrdiff_t(y) * mSize.x; };
    // Stops at the middle, or each pair would be swapped back; an odd middle row stays put.
    for (int y = 0; y < mSize.y / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(mSize.y - 1 - y));
}

std::size_t Bitmap::IndexOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= mSize.x || y >= mSize.y)
        throw Failure("The pixel ({}, {}) lies outside a picture of {} x {}", x, y, mSize.x, mSize.y);
    return std::size_t(y) * mSize.x + x;
}
