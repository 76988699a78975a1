#include "engine/storage/Json.h"

#include <algorithm>
#include <utility>

namespace {

// Each Take function removes what it reads from the front of `rest`.
std::string_view Take(std::string_view& rest, std::size_t count) {
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(taken.size());
    return taken;
}

std::string_view TakeComment(std::string_view& rest) {
    const std::string_view end = rest.starts_with("//") ? "\n" : "*/";
    return Take(rest, std::min(rest.find(end, 2), rest.size()) + end.size());
}

// Answers the string in double quotes, whichever kind it stood in. One that is cut short stays so.
std::string TakeString(std::string_view& rest) {
    const std::string_view quote = Take(rest, 1);
    std::string quoted = "\"";
    while (!rest.empty()) {
        const std::string_view piece = Take(rest, rest.front() == '\\' ? 2 : 1);
        if (piece == quote)
            return quoted + '"';
        quoted += piece == "\\'" ? "'" : piece == "\"" ? "\\\"" : piece;
    }
    return quoted;
}

// The parser knows neither single quotes nor a limit to nesting; one pass ahead of it sees to both.
std::optional<std::string> MakeFitForParser(std::string_view rest) {
    std::string text;
    int depth = 0;
    while (!rest.empty()) {
        const char next = rest.front();
        if (next == '"' || next == '\'') {
            text += TakeString(rest);
        } else if (rest.starts_with("//") || rest.starts_with("/*")) {
            text += TakeComment(rest);
        } else {
            depth += (next == '{' || next == '[') - (next == '}' || next == ']');
            if (depth > kMaxJsonDepth)
                return std::nullopt;
            text += Take(rest, 1);
        }
    }
    return text;
}

} // namespace

std::optional<Json> ParseJson(std::string_view text) {
    const std::optional<std::string> fitText = MakeFitForParser(text);
    if (!fitText)
        return std::nullopt;
    Json value = Json::parse(*fitText, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
    if (value.is_discarded())
        return std::nullopt;
    return value;
}

bool FitsInt(const Json& value) {
    if (value.is_number_unsigned())
        return std::in_range<int>(value.get<std::uint64_t>());
    return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}
