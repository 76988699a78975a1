#pragma once

// Small tools for texts that are data: paths, lists and numbers. None of them depends on the locale.

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

enum class EmptyParts { Drop, Keep };

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty = EmptyParts::Drop);
std::string_view Trim(std::string_view text);
std::string ToLowerAscii(std::string_view text);

// The number that the whole text spells, blanks around it aside.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

// A map that can be searched with a string_view.
template <class Value>
using StringMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;
