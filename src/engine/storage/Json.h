#pragma once

// JSON trees, whose members keep the order in which they were added, and the text form of the save files.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

using Json = nlohmann::ordered_json;

// Copying or writing a tree recurses, so a text nested deeper than this is refused.
constexpr int kMaxJsonDepth = 64;

// None when the text is not JSON. Comments and single-quoted strings are accepted.
std::optional<Json> ParseJson(std::string_view text);

// The value is a whole number that an int can hold.
bool FitsInt(const Json& value);

// The layout of the save files: a leading line feed, one member or element a line, four spaces a level, colons lined up
// as far as the object has been written, and nothing but ASCII. Fails on a number that is not finite.
std::string PrettyJson(const Json& value);
