#pragma once

#include "engine/render/pictures/Bitmap.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Bitmaps to and from PNG. A picture that is missing, damaged or absurdly large reads as none; the caller says so.
class Png {
public:
    static std::optional<Bitmap> Decode(std::string_view bytes);
    // An empty bitmap is a Failure.
    static std::string Encode(const Bitmap& bitmap);

    static std::optional<Bitmap> Read(const std::filesystem::path& file);
    // Looks at the file's header only.
    static std::optional<IVec2> ReadSize(const std::filesystem::path& file);
    // For tools and screenshots. What the player saves is encoded and then written all or nothing.
    [[nodiscard]] static bool Write(const Bitmap& bitmap, const std::filesystem::path& file);
};
