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

// A glyph's contours as short straight pieces, in pixels from the lower left corner of its image.
class GlyphEdges {
public:
    struct Edge {
        Vec2 from;
        Vec2 to;
    };

    void MoveTo(Vec2 point) { mPen = point; }
    void LineTo(Vec2 point);
    void CurveTo(Vec2 control, Vec2 point);
    void CurveTo(Vec2 firstControl, Vec2 secondControl, Vec2 point);

    const std::vector<Edge>& All() const { return mEdges; }

private:
    std::vector<Edge> mEdges;
    Vec2 mPen{0};
};

// A glyph filled in, with what its spread still needs.
struct FilledGlyph {
    GlyphImage image;
    GlyphEdges edges;
    float spread = 0;
};

// How a font is matched to the others in a line.
struct FontBalance {
    float scale = 1;
    float weightShare = 1; // of a style's extra weight; dense scripts would clog with all of it
};

struct hb_buffer_t;

// What shaping works in, for whoever shapes often to keep from one text to the next. One thread uses it at a time.
class ShapingRoom {
public:
    ShapingRoom();

private:
    friend class Font;
    struct Release {
        void operator()(hb_buffer_t* buffer) const;
    };

    std::unique_ptr<hb_buffer_t, Release> mBuffer;
};

// One face of a font file: turns letters into glyphs, and glyphs into pixels.
class Font {
public:
    // A Failure when the file is not a font.
    Font(const std::string& file, int faceIndex, FontBalance balance);
    ~Font();

    float WeightShare() const { return mBalance.weightShare; }
    bool Has(char32_t codePoint) const;
    // Shapes a part of the text; the rest is its context. The second form works in the room given and puts the glyphs
    // into the vector in place of what it held, so that both serve again without new memory.
    std::vector<ShapedGlyph> Shape(std::string_view text, std::size_t begin, std::size_t end) const;
    void Shape(std::string_view text, std::size_t begin, std::size_t end, ShapingRoom& room,
               std::vector<ShapedGlyph>& glyphs) const;
    // The spread grows the glyph by that many pixels on every side, with round corners.
    GlyphImage Rasterise(unsigned glyph, float pixelSize, float spread) const {
        return Spread(Filled(glyph, pixelSize, spread));
    }
    // The two steps of that. Only the first needs the font, which one thread at a time may use; the second, which takes
    // longer, may run on any thread.
    FilledGlyph Filled(unsigned glyph, float pixelSize, float spread) const;
    static GlyphImage Spread(FilledGlyph glyph);

private:
    struct Handles;

    std::unique_ptr<Handles> mHandles;
    FontBalance mBalance;
};
