/*
 * Reads and writes PNG files through libpng's simplified interface, with four bytes for each
 * pixel. Decode and Read differ only in where the bytes come from and share FinishReading; Write
 * stores what Encode returns. Damaged input gives no value, while a picture that cannot be encoded
 * throws.
 */
#include "engine/render/pictures/Png.h"

#include "engine/core/errors/Failure.h"

#include <png.h>

#include <fstream>

namespace {

// A damaged header must not make us ask for gigabytes.
constexpr unsigned kLongestSide = 8192;

// libpng wants the structure zeroed and its version set before the first call. The destructor
// releases its state on every early return.
struct PngImage : png_image {
    PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
    ~PngImage() { png_image_free(this); }

    bool HasSaneSize() const { return width <= kLongestSide && height <= kLongestSide; }
    IVec2 Size() const { return IVec2(width, height); }
};

std::optional<Bitmap> FinishReading(PngImage& image) {
    // The header is known by now, so the size is tested before memory is taken for the pixels.
    if (!image.HasSaneSize())
        return std::nullopt;
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(image.Size());
    if (!png_image_finish_read(&image, nullptr, bitmap.Pixels().data(), 0, nullptr))
        return std::nullopt;
    return bitmap;
}

} // namespace

std::optional<Bitmap> Png::Decode(std::string_view bytes) {
    PngImage image;
    return png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) ? FinishReading(image) : std::nullopt;
}

std::string Png::Encode(const Bitmap& bitmap) {
    if (bitmap.IsEmpty())
        throw Failure("An empty picture cannot be written as a PNG");
    PngImage image;
    image.width = bitmap.Width();
    image.height = bitmap.Height();
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound for the buffer; the call below puts the true length in its place, and the
    // string is cut to that.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(length, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &length, false, bitmap.Pixels().data(), 0, nullptr))
        throw Failure("A picture could not be written as a PNG: {}", image.message);
    bytes.resize(length);
    return bytes;
}

std::optional<Bitmap> Png::Read(const std::filesystem::path& file) {
    PngImage image;
    return png_image_begin_read_from_file(&image, file.c_str()) ? FinishReading(image) : std::nullopt;
}

std::optional<IVec2> Png::ReadSize(const std::filesystem::path& file) {
    PngImage image;
    if (!png_image_begin_read_from_file(&image, file.c_str()) || !image.HasSaneSize())
        return std::nullopt;
    return image.Size();
}

bool Png::Write(const Bitmap& bitmap, const std::filesystem::path& file) {
    // Encoding comes first, so that a failure there leaves an existing file untouched.
    const std::string bytes = Encode(bitmap);
    std::ofstream stream(file, std::ios::binary);
    stream << bytes;
    // Closing writes out what is still buffered, so an error there also shows in the result.
    stream.close();
    return stream.good();
}
