#pragma once

#include "engine/core/Math.h"

#include <cstddef>

class Font;
class Texture;

// Where a glyph's picture lies. It is good until the frame has been drawn.
struct PagedGlyph {
    Texture* page = nullptr; // null for a glyph without ink
    Rect uv;
    Rect area; // from the glyph's origin, in fractions of the font size
};

// The textures that all texts share. A glyph is rasterised, in white, the first time it is asked for at a size.
class GlyphPages {
public:
    static constexpr std::size_t kUsualPageLimit = 4;

    // The spread is a fraction of the font size.
    static const PagedGlyph& Find(const Font& font, unsigned glyph, int pixelSize, float spread);

    // A frame is composed twice when it shows glyphs that are not here yet, as it is for new pictures. The first time,
    // Find only notes those and answers a glyph without ink; LoadNoted then rasterises them side by side, and answers
    // whether there were any.
    static void StartNoting();
    static bool LoadNoted();

    // Called between frames. Starts afresh when there are too many pages; the glyphs still in use come back as they
    // are drawn.
    static void Trim();
    static void Clear();

    static std::size_t PageCount();
    static std::size_t GlyphCount();
};
