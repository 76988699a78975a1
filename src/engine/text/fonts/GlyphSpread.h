#pragma once

// Grows a glyph evenly on every side, for extra weight and for outlines. It goes by each pixel's distance from the
// glyph's edges, because a stroked path leaves pinholes wherever a loop is tighter than the pen, as in most of Thai.

#include "engine/text/fonts/Font.h"

// The image holds the filled glyph and has room for the spread.
void SpreadGlyph(GlyphImage& image, const GlyphEdges& edges, float spread);
