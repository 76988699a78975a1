#pragma once

#include "content/build/pictures/Cutout.h"

#include <array>

namespace Content {

// A rendered picture on its way into an atlas.
struct AtlasSprite {
    static constexpr int kCopyCount = 3;

    std::string feature;
    std::string path;
    Place place;
    PictureSettings settings;
    Cutout cutout;

    // Its pixels at full, half and quarter size, each compressed by itself.
    std::array<std::string, kCopyCount> copies;

    std::string Name() const { return path.substr(path.rfind('/') + 1); }
    void MakeCopies(Cache& cache);
};

// One feature's pictures, as the two files that the game reads. Any one of them can be read alone; the game packs those
// that it shows onto textures as it goes.
struct Atlas {
    Atlas();
    void Add(const AtlasSprite& sprite);

    // A row for each sprite, which tells where in the pixels its copies lie.
    std::string table;
    std::string pixels;
};

} // namespace Content
