#pragma once

#include "engine/core/Math.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One glyph of a shaped run. Lengths are fractions of the font size.
struct ShapedGlyph {
    unsigned id = 0;
    std::size_t position = 0; // of the first byte that it stands for
    float advance = 0;
    Vec2 offset{0};
    Rect ink; // from the pen, with the offset counted in
};

// How much of each pixel a glyph covers, in rows from the top.
struct GlyphImage {
    IVec2 size{0};
    IVec2 corner{0}; // the lower left one, in pixels from the glyph's origin
    std::vector<std::uint8_t> coverage;
};

// How a font is matched to the others in a line.
struct FontBalance {
    float scale = 1;
    float weightShare = 1; // of a style's extra weight; dense scripts would clog with all of it
};

// One face of a font file: turns letters into glyphs, and glyphs into pixels.
class Font {
public:
    // A Failure when the file is not a font.
    Font(const std::string& file, int faceIndex, FontBalance balance);
    ~Font();

    float WeightShare() const { return mBalance.weightShare; }
    bool Has(char32_t codePoint) const;
    // Shapes a part of the text; the rest is its context.
    std::vector<ShapedGlyph> Shape(std::string_view text, std::size_t begin, std::size_t end) const;
    // The spread grows the glyph by that many pixels on every side, with round corners.
    GlyphImage Rasterise(unsigned glyph, float pixelSize, float spread) const;

private:
    struct Handles;

    std::unique_ptr<Handles> mHandles;
    FontBalance mBalance;
};
