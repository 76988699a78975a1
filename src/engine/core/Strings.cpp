/*
 * Cuts, trims and lowers text byte by byte. Split and ToLowerAscii return copies, but Trim returns
 * a view into the caller's text, which has to outlive it.
 */
#include "engine/core/Strings.h"

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty) {
    std::vector<std::string> parts;
    while (true) {
        const std::size_t end = text.find(separator);
        // After the last separator end is npos, and substr then takes all that is left.
        const std::string_view part = text.substr(0, end);
        // With Keep, "a,,b" split at "," gives "a", "" and "b", and an empty text gives one empty
        // part.
        if (!part.empty() || empty == EmptyParts::Keep)
            parts.emplace_back(part);
        if (end == std::string_view::npos)
            return parts;
        text.remove_prefix(end + separator.size());
    }
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower)
        if (letter >= 'A' && letter <= 'Z')
            letter += 'a' - 'A';
    return lower;
}
