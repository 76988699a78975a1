#pragma once

// How values are spelled in content files. Each function answers whether the text was understood. Another type joins
// in by declaring a ParseValue of its own beside itself.

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "engine/resources/Resources.h"

bool ParseValue(std::string_view text, bool& value);
bool ParseValue(std::string_view text, int& value);
bool ParseValue(std::string_view text, float& value);
bool ParseValue(std::string_view text, std::string& value);

// Numbers between commas. One number stands for all components.
bool ParseValue(std::string_view text, Vec2& value);
bool ParseValue(std::string_view text, Vec3& value);
bool ParseValue(std::string_view text, Vec4& value);

// "#RRGGBB", "#RRGGBBAA", or a name of the game's palette such as "ink" or "deep-rose".
bool ParseValue(std::string_view text, Color& value);

// A point of a rectangle, by name or as two fractions.
struct Spot {
    Vec2 fraction{0.5f};
};

bool ParseValue(std::string_view text, Spot& spot);

// A resource's path.
template <class Resource>
requires requires {
    Resource::kExtension;
}
bool ParseValue(std::string_view text, std::shared_ptr<Resource>& value) {
    value = Resources::Find<Resource>(text);
    return value != nullptr;
}

// Values between blanks.
template <class T>
bool ParseValue(std::string_view text, std::vector<T>& values) {
    values.clear();
    for (const std::string& word : Split(text, " "))
        if (!ParseValue(word, values.emplace_back()))
            return false;
    return true;
}

template <class T>
bool ParseValue(std::string_view text, std::optional<T>& value) {
    return ParseValue(text, value.emplace());
}
