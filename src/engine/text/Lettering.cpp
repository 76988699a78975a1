#include "engine/text/Lettering.h"

#include "engine/render/graphics/Painter.h"
#include "engine/text/fonts/Font.h"
#include "engine/text/fonts/GlyphPages.h"
#include "engine/text/layout/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kLargestStretch = 1.25f;
constexpr float kSmallestZoom = 0.5f;
constexpr float kOversampling = 0.5f;
constexpr float kMostExtraPixels = 20;
constexpr float kSmallestPixelSize = 4;
constexpr float kLargestPixelSize = 320;

// A node's scale counts only in powers of two, so text that pops in or breathes keeps using the same glyphs.
float ZoomFor(float nodeScale) {
    return std::exp2(std::ceil(std::log2(std::max(nodeScale / kLargestStretch, kSmallestZoom))));
}

// Glyphs lie anywhere between the window's pixels. A somewhat finer picture keeps them sharp all the same, and lets
// them move smoothly, which snapping them to the pixels would not.
int PixelSizeFor(float shownPixels) {
    const float pixels = shownPixels + std::min(shownPixels * kOversampling, kMostExtraPixels);
    return std::lround(std::clamp(pixels, kSmallestPixelSize, kLargestPixelSize));
}

} // namespace

void Lettering::Paint(Painter& painter, const TextLayout& layout, const Color& color, float windowPixelsPerUnit) const {
    const float zoom = ZoomFor(painter.PixelsPerUnit() / windowPixelsPerUnit);
    const int pixelSize = PixelSizeFor(layout.fontSize * windowPixelsPerUnit * zoom);
    const auto draw = [&](const PlacedGlyph& glyph, float spread, Vec2 offset, const Color& ink) {
        const PagedGlyph& paged =
            GlyphPages::Find(*glyph.font, glyph.id, pixelSize, weight * glyph.font->WeightShare() + spread);
        const Rect area =
            Rect::At(glyph.origin + (paged.area.min + offset) * layout.fontSize, paged.area.Size() * layout.fontSize);
        const float alpha = ink.a * color.a * (glyph.color ? glyph.color->a : 1);
        if (paged.page && alpha > 0)
            painter.DrawQuad(paged.page, area, paged.uv, ink.WithAlpha(alpha));
    };

    // Layer by layer, or each outline would cut into the letter before it.
    if (shadow != Vec2(0))
        for (const PlacedGlyph& glyph : layout.glyphs)
            draw(glyph, outline, shadow, shadowColor.value_or(outlineColor));
    if (outline > 0)
        for (const PlacedGlyph& glyph : layout.glyphs)
            draw(glyph, outline, Vec2(0), outlineColor);
    for (const PlacedGlyph& glyph : layout.glyphs)
        draw(glyph, 0, Vec2(0), glyph.color.value_or(color).WithAlpha(1));
}
