/*
 * Turns the text of content files into typed values, with one overload for each type. The richer
 * types rest on the simpler ones: vectors are split into floats, palette names lead to hexadecimal
 * digits, and a spot without a name is read as a Vec2. After a false answer the value may already
 * have been changed.
 */
#include "engine/resources/Values.h"

#include <cmath>

namespace {

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"white", "#FFFFFF"},  {"black", "#000000"}, {"clear", "#FFFFFF00"},   {"ink", "#5B3A5E"},
    {"cream", "#FFF8EC"},  {"rose", "#FF8FB1"},  {"deep-rose", "#E85D8C"}, {"lilac", "#C7A6F2"},
    {"violet", "#8E6BD8"}, {"sky", "#A8E0FF"},   {"deep-sky", "#5BB6EE"},  {"mint", "#9BE3B8"},
    {"leaf", "#4FB477"},   {"sun", "#FFD86B"},   {"honey", "#F2A93B"},     {"wood", "#C98F5E"},
    {"bark", "#8A5A3C"},
};

template <class Vector>
bool ParseVector(std::string_view text, Vector& value) {
    // Empty parts are kept, so "1,,2" counts as three parts and is refused for a Vec2. "0.5" is
    // one part and gives (0.5, 0.5).
    const std::vector<std::string> parts = Split(text, ",", EmptyParts::Keep);
    if (parts.size() != 1 && std::ssize(parts) != Vector::length())
        return false;
    for (int i = 0; i < Vector::length(); ++i)
        if (!ParseValue(parts[parts.size() == 1 ? 0 : i], value[i]))
            return false;
    return true;
}

} // namespace

bool ParseValue(std::string_view text, bool& value) {
    value = text == "true";
    return value || text == "false";
}

bool ParseValue(std::string_view text, int& value) {
    const std::optional<int> number = ParseNumber<int>(text);
    value = number.value_or(0);
    return number.has_value();
}

bool ParseValue(std::string_view text, float& value) {
    const std::optional<float> number = ParseNumber<float>(text);
    value = number.value_or(0);
    // Infinity and NaN are refused, though value holds them by then.
    return number && std::isfinite(*number);
}

bool ParseValue(std::string_view text, std::string& value) {
    value = text;
    return true;
}

bool ParseValue(std::string_view text, Vec2& value) {
    return ParseVector(text, value);
}

bool ParseValue(std::string_view text, Vec3& value) {
    return ParseVector(text, value);
}

bool ParseValue(std::string_view text, Vec4& value) {
    return ParseVector(text, value);
}

bool ParseValue(std::string_view text, Color& value) {
    // The palette's digits start with "#" and match no name, so the inner call goes straight on to
    // read them.
    for (const auto& [name, digits] : kNamedColors)
        if (text == name)
            return ParseValue(digits, value);
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha))
        return false;
    std::uint32_t bits = 0;
    // The number must reach the end of the text, so "#12345G" fails at the G. At most eight digits
    // come here, which fit 32 bits.
    if (std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16).ptr != text.data() + text.size())
        return false;
    // "#FF8FB1" becomes 0xFF8FB1FF, which is opaque, and the shifts below then suit both lengths.
    if (!hasAlpha)
        bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    value = {channel(24), channel(16), channel(8), channel(0)};
    return true;
}

bool ParseValue(std::string_view text, Spot& spot) {
    constexpr std::string_view kNames[] = {"bottom-left", "bottom",   "bottom-right", "left",     "centre",
                                           "right",       "top-left", "top",          "top-right"};
    // The names must stay in rows of three from the bottom up: "top" has index 7, so column 1 and
    // row 2, which gives (0.5, 1).
    for (int i = 0; i < std::ssize(kNames); ++i) {
        if (text == kNames[i]) {
            spot.fraction = Vec2(i % 3, i / 3) * 0.5f;
            return true;
        }
    }
    return ParseValue(text, spot.fraction);
}
