/*
 * Inverts a transform through its determinant, then finds the origin that undoes the move.
 */
#include "engine/core/Math.h"

#include <cmath>

std::optional<Affine> Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    // Turns away infinite, NaN and subnormal determinants as well as zero.
    if (!std::isnormal(determinant))
        return std::nullopt;
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}
