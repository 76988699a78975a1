#pragma once

// Cuts a shaped text into lines. Lengths are fractions of the font size.

#include "engine/text/layout/ShapedText.h"

struct TextLine {
    std::size_t first = 0; // its characters, without the blanks at its end
    std::size_t end = 0;
    float width = 0;
    float ascent = 0;
    float descent = 0;
    float baseline = 0; // down from the top of the first line
};

struct TextLines {
    std::vector<TextLine> lines;
    Vec2 size{0};
    bool hasBrokenWord = false;
};

// A word that is wider than a whole line is broken between its characters. The lines take the place of what the block
// held, in its room.
void BreakIntoLines(const ShapedText& text, float width, float lineSpacing, TextLines& block);
