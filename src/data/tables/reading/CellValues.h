#pragma once

// How flags and numbers are spelled in table cells and constants. Blanks around a value are allowed.

#include <optional>
#include <string_view>

// "true" or "false" in any letter case.
std::optional<bool> ParseFlag(std::string_view text);
// A finite number with "." as its decimal point.
std::optional<float> ParseDecimal(std::string_view text);

// Fills the vector from the first pieces, and ignores further ones. None when there are too few or one is no number.
template <class Vector, class Pieces>
std::optional<Vector> ParseVector(const Pieces& pieces) {
    Vector vector{};
    for (int i = 0; i < Vector::length(); ++i) {
        const std::optional<float> number = i < std::ssize(pieces) ? ParseDecimal(pieces[i]) : std::nullopt;
        if (!number)
            return std::nullopt;
        vector[i] = *number;
    }
    return vector;
}
