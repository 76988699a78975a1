/*
 * A plain colour value whose arithmetic works on each channel alike, alpha included. Nothing is
 * clamped, so a sum or a difference can leave the range from 0 to 1.
 */
#pragma once

// A colour with channels from 0 to 1 and straight (not premultiplied) alpha. It is white unless told otherwise.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(const Color& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(const Color& other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    // Works as a tint: white leaves the other colour as it is.
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Fades alpha along with the rest, so half of white is 0.5 in all four channels.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};
