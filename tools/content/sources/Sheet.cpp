#include "content/sources/Sheet.h"

#include "content/sources/Text.h"

namespace Content {
namespace {

std::string WithLineFeeds(std::string text) {
    constexpr std::string_view kEscape = "\\n";
    for (size_t at = text.find(kEscape); at != text.npos; at = text.find(kEscape, at))
        text.replace(at, kEscape.size(), 1, '\n');
    return text;
}

} // namespace

std::vector<SheetRow> ReadSheet(const Source& source) {
    std::vector<SheetRow> rows;
    int number = 0;
    for (std::string& line : Split(source.Read(), '\n')) {
        ++number;
        if (line.ends_with('\r'))
            line.pop_back();
        if (!line.empty() && !line.starts_with('#'))
            rows.push_back({source.At(number), Split(WithLineFeeds(line), '\t')});
    }
    return rows;
}

} // namespace Content
