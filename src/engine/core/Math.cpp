#include "engine/core/Math.h"

#include <cmath>

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = glm::radians(degrees);
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 half = rect.Size() * 0.5f;
    const Vec2 reach = glm::abs(xAxis * half.x) + glm::abs(yAxis * half.y);
    const Vec2 centre = Point(rect.Centre());
    return {centre - reach, centre + reach};
}

std::optional<Affine> Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    if (!std::isnormal(determinant))
        return std::nullopt;
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}
