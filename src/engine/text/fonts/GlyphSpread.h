#pragma once

// Grows a glyph evenly on every side, for extra weight and for outlines. It goes by each pixel's distance from the
// glyph's edges, because a stroked path leaves pinholes wherever a loop is tighter than the pen, as in most of Thai.

#include "engine/text/fonts/Font.h"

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

// The image holds the filled glyph and has room for the spread.
void SpreadGlyph(GlyphImage& image, const GlyphEdges& edges, float spread);
