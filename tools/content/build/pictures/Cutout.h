#pragma once

#include "content/build/Cache.h"
#include "content/build/pictures/Drawing.h"

namespace Content {

inline constexpr double kIconSize = 128;

// A rendered picture without the clear space around it.
struct Cutout {
    struct Shape {
        // The whole frame in pixels, and the part of it that is kept.
        int frameWidth = 0;
        int frameHeight = 0;
        Area kept;
        int isOpaque = 0;
        // Within the frame, where the picture hides all that lies beneath it, at every copy and however filtered.
        Area opaque;
    };

    // Both render only what the cache does not have.
    static Cutout OfPicture(const Drawing& drawing, const PictureSettings& settings, Cache& cache);
    static Cutout OfSketch(const Drawing& drawing, const PictureSettings& settings, Cache& cache);
    static Cutout OfIcon(const Drawing& drawing, const PictureSettings& settings, Cache& cache);

    Shape shape;
    std::string png;
    // Differs whenever the pixels may.
    std::string digest;
};

} // namespace Content
