#pragma once

// Indexes into a Vec2.
constexpr int kAxisX = 0;
constexpr int kAxisY = 1;

// A choice of axes, which blueprints spell "x", "y" or "both".
enum class Axes { X, Y, Both };

constexpr bool Includes(Axes axes, int axis) {
    return axes == Axes::Both || static_cast<int>(axes) == axis;
}
