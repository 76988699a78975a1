#include "engine/render/pictures/StoredPicture.h"

#include "engine/core/errors/Log.h"

#include <zstd.h>

#include <fstream>

Bitmap StoredPicture::Read(int copy) const {
    std::string packed(offsets[copy + 1] - offsets[copy], '\0');
    std::ifstream stream(file->location, std::ios::binary);
    stream.seekg(offsets[copy]).read(packed.data(), std::ssize(packed));

    Bitmap bitmap(SizeOf(copy));
    const std::span<Pixel> pixels = bitmap.Pixels();
    if (stream &&
        ZSTD_decompress(pixels.data(), pixels.size_bytes(), packed.data(), packed.size()) == pixels.size_bytes())
        return bitmap;
    Log::Error("A picture in \"{}\" is damaged", file->path);
    return Bitmap(SizeOf(copy));
}
