#include "hub/common/WholeLines.h"

#include <cmath>

namespace {

// The distance from one line to the next, or none for a text of one line.
float LinePitch(const TextLayout& layout) {
    const auto firstOf = [&](std::size_t line) { return std::ranges::find(layout.glyphBoxes, line, &GlyphBox::line); };
    const auto first = firstOf(0);
    const auto second = firstOf(1);
    if (first == layout.glyphBoxes.end() || second == layout.glyphBoxes.end())
        return 0;
    return std::abs(first->box.max.y - second->box.max.y);
}

} // namespace

void FitToWholeLines(Node& window, const Text& text) {
    const float pitch = LinePitch(text.Layout());
    if (pitch <= 0)
        return;
    const Node& textNode = text.GetNode();
    const float unit = window.ToWorld({0, 1}).y - window.ToWorld({0, 0}).y;
    const float windowTop = window.ToWorld({0, window.LocalRect().max.y}).y;
    const float textTop = textNode.ToWorld({0, textNode.LocalRect().max.y}).y;
    const float above = (windowTop - textTop) / unit;
    const float height = window.Size().y;
    const float whole = above + std::floor((height - above) / pitch) * pitch;
    Rect offsets = window.Offsets();
    offsets.min.y += height - whole;
    window.SetOffsets(offsets);
}
