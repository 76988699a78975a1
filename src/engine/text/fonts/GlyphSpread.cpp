/*
 * Turns a glyph's outline into straight edges and grows its filled picture by how near each pixel
 * lies to them. GlyphEdges collects the edges as a pen moves, cutting curves into short lines.
 * SpreadGlyph then measures the distances once for the whole image and rewrites its coverage in
 * place.
 */
#include "engine/text/fonts/GlyphSpread.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kHalfPixel = 0.5f;
constexpr float kFullCoverage = 255;

// Measured from the pixels' centres, in rows from the bottom. Distances beyond the reach are not worked out.
std::vector<float> SquaredDistances(IVec2 size, const GlyphEdges& edges, float reach) {
    // A pixel that no edge comes near keeps the full reach as its distance, which SpreadGlyph
    // turns into a growth of 0.
    std::vector<float> distances(size.x * size.y, reach * reach);
    for (const auto& [from, to] : edges.All()) {
        const Vec2 along = to - from;
        // Divided by the squared length, so that a dot product gives the fraction of the way along
        // the edge. An edge without length would divide by zero; LineTo adds none.
        const Vec2 projection = along / glm::dot(along, along);
        const IVec2 first = glm::max(IVec2(glm::min(from, to) - reach), 0);
        const IVec2 last = glm::min(IVec2(glm::max(from, to) + reach), size - 1);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const Vec2 pixel = Vec2(x, y) + kHalfPixel - from;
                const Vec2 gap = pixel - along * std::clamp(glm::dot(pixel, projection), 0.f, 1.f);
                float& nearest = distances[y * size.x + x];
                nearest = std::min(nearest, glm::dot(gap, gap));
            }
        }
    }
    return distances;
}

} // namespace

void GlyphEdges::LineTo(Vec2 point) {
    if (point != mPen)
        mEdges.push_back({mPen, point});
    mPen = point;
}

void GlyphEdges::CurveTo(Vec2 control, Vec2 point) {
    // A curve with one control point is exactly the curve with two that lie two thirds of the way
    // from either end to it.
    constexpr float kTowardsControl = 2.f / 3;
    CurveTo(glm::mix(mPen, control, kTowardsControl), glm::mix(point, control, kTowardsControl), point);
}

void GlyphEdges::CurveTo(Vec2 firstControl, Vec2 secondControl, Vec2 point) {
    const Vec2 start = mPen;
    // The way by the control points is never shorter than the curve. A length of 100 gives 11
    // pieces.
    const float length = glm::distance(start, firstControl) + glm::distance(firstControl, secondControl) +
                         glm::distance(secondControl, point);
    // A piece's error falls with the square of their number.
    const int pieces = 1 + static_cast<int>(std::sqrt(length));
    for (int piece = 1; piece <= pieces; ++piece) {
        const float t = static_cast<float>(piece) / pieces;
        const float s = 1 - t;
        LineTo(s * s * s * start + 3 * s * t * (s * firstControl + t * secondControl) + t * t * t * point);
    }
}

void SpreadGlyph(GlyphImage& image, const GlyphEdges& edges, float spread) {
    const float reach = spread + kHalfPixel;
    const std::vector<float> distances = SquaredDistances(image.size, edges, reach);
    for (int y = 0; y < image.size.y; ++y) {
        for (int x = 0; x < image.size.x; ++x) {
            // The image's rows run from the top, the distances' from the bottom.
            std::uint8_t& pixel = image.coverage[(image.size.y - 1 - y) * image.size.x + x];
            const float filled = pixel / kFullCoverage;
            const bool isInside = filled >= kHalfPixel;
            // With a spread of 2 the reach is 2.5, so an outside pixel whose centre is 2 from an
            // edge gets half coverage. The clamp below never takes away coverage that the pixel
            // had.
            const float grown = isInside ? filled + spread : reach - std::sqrt(distances[y * image.size.x + x]);
            pixel = std::lround(std::clamp(grown, filled, 1.f) * kFullCoverage);
        }
    }
}
