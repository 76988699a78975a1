// The radial fill of an image.

#include "engine/render/graphics/Image.h"
#include "engine/render/graphics/Painter.h"

#include <array>
#include <cmath>

namespace {

constexpr float kHalfTurn = 180;
constexpr float kQuarterTurn = 90;
// A rectangle that is cut twice has six corners at most.
constexpr int kMostCorners = 6;
constexpr std::uint16_t kFan[] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5};

struct Polygon {
    std::array<Vec2, kMostCorners> corners{};
    int count = 0;

    void Add(Vec2 corner) {
        if (count < kMostCorners)
            corners[count++] = corner;
    }
};

// The part to the left of a line that runs through the point at that angle.
Polygon LeftOf(const Polygon& polygon, Vec2 point, float degrees) {
    const Vec2 leftwards(-std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
    Polygon kept;
    for (int i = 0; i < polygon.count; ++i) {
        const Vec2 from = polygon.corners[i];
        const Vec2 to = polygon.corners[(i + 1) % polygon.count];
        const float fromSide = glm::dot(from - point, leftwards);
        const float toSide = glm::dot(to - point, leftwards);
        if (fromSide >= 0)
            kept.Add(from);
        if (fromSide * toSide < 0)
            kept.Add(glm::mix(from, to, fromSide / (fromSide - toSide)));
    }
    return kept;
}

} // namespace

void Image::DrawSector(Painter& painter, const Rect& area, const Rect& uv) const {
    const Polygon whole{{area.min, Vec2(area.max.x, area.min.y), area.max, Vec2(area.min.x, area.max.y)}, 4};
    const Vec2 centre = SpriteFrame(GetNode().LocalRect()).Centre();
    const float sweep = 2 * kHalfTurn * mFillAmount;
    const float start = kHalfTurn + kQuarterTurn * static_cast<int>(mFillOrigin) - (mIsClockwise ? sweep : 0);

    // Two lines can cut out half a turn at most.
    for (float done = 0; done < sweep; done += kHalfTurn) {
        const float end = start + std::min(done + kHalfTurn, sweep);
        const Polygon wedge = LeftOf(LeftOf(whole, centre, start + done), centre, end + kHalfTurn);
        if (wedge.count < 3)
            continue;
        std::array<PaintVertex, kMostCorners> vertices;
        for (int i = 0; i < wedge.count; ++i)
            vertices[i] = {wedge.corners[i], uv.PointAt(area.FractionOf(wedge.corners[i])), GetColor()};
        painter.DrawTriangles(mSprite ? mSprite->texture.get() : nullptr, std::span(vertices).first(wedge.count),
                              std::span(kFan).first(3 * (wedge.count - 2)));
    }
}
