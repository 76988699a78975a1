#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Content {

// A rectangle of pixels, measured from the top left.
struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
};

// Alpha is straight.
struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

// A picture in memory, top row first. A new one is clear.
class Pixels {
public:
    Pixels(int width, int height) : mWidth(width), mHeight(height), mPixels(static_cast<size_t>(width) * height) {}

    static Pixels FromPng(std::string_view png);
    std::string ToPng() const;
    // The bytes of the pixels as Zstandard frames of whole rows, one after another, which the game reads several times
    // faster than a PNG. Together they are one stream, and each can also be unpacked alone.
    std::string Compressed() const;

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    Pixel& At(int x, int y) { return mPixels[static_cast<size_t>(y) * mWidth + x]; }
    const Pixel& At(int x, int y) const { return mPixels[static_cast<size_t>(y) * mWidth + x]; }

    // What is not clear, and one pixel more all round where there is room, so that edges stay smooth when turned.
    Area DrawnArea() const;
    bool IsOpaque() const;
    // The largest upright rectangle of opaque pixels, less the margin all round; empty when there is none.
    Area OpaqueArea(int margin) const;
    Pixels Cropped(const Area& area) const;
    // A line drawing of the picture in soft ink on pale paper, with its outline and everything drawn inside it: ink
    // where a pixel is darker than those around it, as outlines are, and paper elsewhere.
    Pixels Sketched() const;
    // Half as wide and high, rounded up.
    Pixels Halved() const;

private:
    int mWidth;
    int mHeight;
    std::vector<Pixel> mPixels;
};

} // namespace Content
