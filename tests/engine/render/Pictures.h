#pragma once

// Small pictures whose every pixel is known.

#include "engine/render/pictures/Bitmap.h"

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kWhite{255, 255, 255, 255};
constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kNothing{};

// Red and green above, blue and white below.
inline Bitmap Quarters(int side) {
    const int half = side / 2;
    Bitmap bitmap(IVec2(side), kWhite);
    bitmap.Paste(Bitmap(IVec2(half), kRed), {0, 0});
    bitmap.Paste(Bitmap(IVec2(half), kGreen), {half, 0});
    bitmap.Paste(Bitmap(IVec2(half), kBlue), {0, half});
    return bitmap;
}

// A square within a border.
inline Bitmap Framed(int side, int border, Pixel outside, Pixel inside) {
    Bitmap bitmap(IVec2(side), outside);
    bitmap.Paste(Bitmap(IVec2(side - 2 * border), inside), IVec2(border));
    return bitmap;
}
