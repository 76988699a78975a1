#pragma once

#include "engine/core/Math.h"

// What a text does when it is too large for its box.
enum class TextFit {
    WrapThenShrink, // words are broken only when even the smallest size is too large for them
    Shrink,         // lines end only where the text says so
    Wrap,
    None,
};

// How a text is set in its box.
struct TextFormat {
    static constexpr float kSmallestSize = 1;
    static constexpr float kLargestSize = 1000;

    float size = 32;
    float minSize = 12;
    Vec2 alignment{0.5f}; // (0, 0) is bottom left and (1, 1) top right
    float lineSpacing = 1;
    TextFit fit = TextFit::WrapThenShrink;

    bool operator==(const TextFormat&) const = default;
};
