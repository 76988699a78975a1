/*
 * Turns cell text into a flag or a number through the engine's ParseValue, with nullopt when that
 * fails; flags are trimmed and lowered first.
 */
#include "data/tables/reading/CellValues.h"

#include "engine/resources/Values.h"

std::optional<bool> ParseFlag(std::string_view text) {
    bool flag = false;
    return ParseValue(ToLowerAscii(Trim(text)), flag) ? std::optional(flag) : std::nullopt;
}

std::optional<float> ParseDecimal(std::string_view text) {
    float number = 0;
    return ParseValue(text, number) ? std::optional(number) : std::nullopt;
}
