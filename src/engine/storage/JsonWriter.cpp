/*
 * Turns a JSON tree into text through two functions that call each other: WriteValue picks the
 * form for a value, and WriteContainer writes the brackets and hands each entry back to it one
 * level deeper. All of them append to the one string that PrettyJson owns, so a number that fails
 * leaves the caller no half-written text.
 */
#include "engine/storage/Json.h"

#include "engine/core/errors/Failure.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <span>

namespace {

constexpr std::size_t kIndentWidth = 4;
constexpr std::size_t kEscapeDigits = 4;

std::string Quoted(const Json& text) {
    // Bytes that are not valid UTF-8 become the replacement character, where the default handler
    // would throw.
    std::string quoted = text.dump(-1, ' ', /*ensure_ascii=*/true, Json::error_handler_t::replace);
    // The library writes the digits of \u escapes in lower case.
    for (std::size_t at = quoted.find('\\'); at != std::string::npos; at = quoted.find('\\', at + 2))
        if (quoted[at + 1] == 'u')
            for (char& digit : std::span(quoted).subspan(at + 2, kEscapeDigits))
                digit = static_cast<char>(std::toupper(digit));
    return quoted;
}

std::string RealNumber(double number) {
    if (!std::isfinite(number))
        throw Failure("{} cannot be written as JSON", number);
    std::string text = fmt::format("{}", number);
    std::ranges::replace(text, 'e', 'E');
    // A whole number gets a fraction so that it reads back as a real one: 2 becomes "2.0", while
    // "1E+20" stays.
    return text.find_first_of(".E") == std::string::npos ? text + ".0" : text;
}

// Counts every byte but the continuation bytes, so a two-byte "é" is one column wide.
std::size_t CountCharacters(std::string_view utf8) {
    const auto beginsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
    return std::ranges::count_if(utf8, beginsCharacter);
}

void StartLine(std::string& text, std::size_t level) {
    text += '\n';
    text.append(level * kIndentWidth, ' ');
}

void WriteValue(std::string& text, const Json& value, std::size_t level);

void WriteContainer(std::string& text, const Json& container, std::size_t level) {
    text += container.is_object() ? '{' : '[';
    std::size_t longestName = 0;
    for (auto entry = container.begin(); entry != container.end(); ++entry) {
        if (entry != container.begin())
            text += ',';
        StartLine(text, level + 1);
        if (container.is_object()) {
            const std::size_t length = CountCharacters(entry.key());
            longestName = std::max(longestName, length);
            // The longest name already includes this one, so the padding is at least one space.
            // After "coins", a name "id" gets 1 + 5 - 2 = 4.
            text += fmt::format("{}{:{}}: ", Quoted(entry.key()), "", 1 + longestName - length);
        }
        WriteValue(text, *entry, level + 1);
    }
    // Runs for an empty container too, whose brackets then stand on two lines.
    StartLine(text, level);
    text += container.is_object() ? '}' : ']';
}

void WriteValue(std::string& text, const Json& value, std::size_t level) {
    if (value.is_structured())
        WriteContainer(text, value, level);
    else if (value.is_string())
        text += Quoted(value);
    else if (value.is_number_float())
        text += RealNumber(value.get<double>());
    else
        text += value.dump();
}

} // namespace

std::string PrettyJson(const Json& value) {
    std::string text = "\n";
    WriteValue(text, value, 0);
    return text;
}
