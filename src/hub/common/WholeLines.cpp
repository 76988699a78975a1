#include "hub/common/WholeLines.h"

#include <algorithm>
#include <map>

namespace {

// The share of the text that may still lie below the window when the arrow goes.
constexpr float kNearlyAtEnd = 0.1f;

struct Band {
    float foot = 0;
    float top = 0;
};

// Each line's height in the window's own units. Lines differ in height: stacked marks, as Thai has, and pictures make
// a line taller than one without, so no single distance from line to line holds for a whole text.
std::map<std::size_t, Band> LinesIn(const Node& window, const Text& text) {
    const Node& textNode = text.GetNode();
    const auto heightOf = [&](float y) { return window.ToLocal(textNode.ToWorld({0, y})).y; };
    std::map<std::size_t, Band> lines;
    for (const GlyphBox& glyph : text.Layout().glyphBoxes) {
        const Band band{heightOf(glyph.box.min.y), heightOf(glyph.box.max.y)};
        const auto [line, isNew] = lines.try_emplace(glyph.line, band);
        if (!isNew)
            line->second = {std::min(line->second.foot, band.foot), std::max(line->second.top, band.top)};
    }
    return lines;
}

} // namespace

void FitToWholeLines(Node& window, const Text& text) {
    const float bottom = window.LocalRect().min.y;
    for (const auto& [number, line] : LinesIn(window, text)) {
        if (line.foot < bottom && bottom < line.top) {
            // The window ends where the cut line begins, and the line waits below for the child to scroll.
            Rect offsets = window.Offsets();
            offsets.min.y += line.top - bottom;
            window.SetOffsets(offsets);
            return;
        }
    }
}

bool IsMoreBelow(Vec2 scrolled) {
    return scrolled.y > kNearlyAtEnd;
}
