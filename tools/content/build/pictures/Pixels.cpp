#include "content/build/pictures/Pixels.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace Content {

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

// The fast form has no row filters, which also makes it the quickest for the game to decode.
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

Pixels Pixels::Cropped(const Area& area) const {
    Pixels piece(area.width, area.height);
    for (int y = 0; y < area.height; ++y)
        std::copy_n(&At(area.x, area.y + y), area.width, &piece.At(0, y));
    return piece;
}

void Pixels::Paste(const Pixels& piece, int x, int y, int border) {
    for (int row = -border; row < piece.mHeight + border; ++row) {
        const int sourceRow = std::clamp(row, 0, piece.mHeight - 1);
        for (int column = -border; column < piece.mWidth + border; ++column)
            At(x + column, y + row) = piece.At(std::clamp(column, 0, piece.mWidth - 1), sourceRow);
    }
}

} // namespace Content
