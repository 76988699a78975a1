#pragma once

#include "engine/core/Color.h"
#include "engine/text/layout/Markup.h"
#include "engine/text/layout/TextFormat.h"

class Font;
struct ShapedText;

// The room that one character takes: as wide as its step and as high as its line.
struct GlyphBox {
    Rect box;
    std::size_t sourceBegin = 0; // bytes of the text as it was given, tags counted
    std::size_t sourceEnd = 0;
    std::size_t line = 0;
};

struct QuadBox {
    Rect box;
    InlineQuad quad;
};

struct PlacedGlyph {
    const Font* font = nullptr;
    unsigned id = 0;
    Vec2 origin{0};
    std::optional<Color> color; // of the tag around it
};

// A text set in a box: where everything ended up, in the box's own coordinates.
struct TextLayout {
    // A box of this width or height is only a place to align to.
    static constexpr float kNoLimit = 0;

    // The margin, a fraction of the font size, is kept free on every side; it makes room for an outline.
    static TextLayout From(const ShapedText& text, const TextFormat& format, const Rect& box, float margin = 0);
    // The same in place of what this one held, so that a text laid out again and again needs no new room.
    void Refill(const ShapedText& text, const TextFormat& format, const Rect& box, float margin = 0);
    // What the text needs at its full size when it is given this much width.
    static Vec2 PreferredSize(const ShapedText& text, const TextFormat& format, float width, float margin = 0);

    float fontSize = 0; // after shrinking
    std::size_t lineCount = 0;
    bool overflows = false;
    Rect ink;                         // around the bare glyphs
    std::vector<GlyphBox> glyphBoxes; // of quads and spaces too, but not of the blanks that end a line
    std::vector<QuadBox> quadBoxes;
    std::vector<PlacedGlyph> glyphs;
};
