#include "content/check/Check.h"
#include "content/check/Checks.h"
#include "engine/core/Strings.h"
#include "engine/text/fonts/Fonts.h"

namespace Content {
namespace {

std::set<int> Placeholders(std::string_view text) {
    std::set<int> positions;
    for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1))
        if (const std::size_t close = text.find('}', open); close != text.npos)
            if (const std::optional<int> position = ParseNumber<int>(text.substr(open + 1, close - open - 1)))
                positions.insert(*position);
    return positions;
}

void CheckText(const SheetRow& row, std::size_t language, Problems& problems) {
    const std::string& english = row.cells[1];
    const std::string& text = row.cells[1 + language];
    const std::string_view name = kLanguages[language];
    if (Trim(text).empty())
        problems.Add(row.place, "{} is missing in {}", row.Key(), name);
    else if (Placeholders(text) != Placeholders(english))
        problems.Add(row.place, "{} has other placeholders in {} than in English", row.Key(), name);
    if (const std::optional<char32_t> missing = Fonts::FirstMissing(text, kSpokenLanguages[language].language))
        problems.Add(row.place, "{} in {} holds U+{:04X}, which no font has", row.Key(), name, unsigned{*missing});
}

} // namespace

void CheckTexts(Check& check) {
    for (const SheetRow& row : check.RowsOf(kStringsSheet)) {
        if (!LooksLikeTextKey(row.Key()))
            check.problems.Add(row.place, "the key \"{}\" is not @ and four digits", row.Key());
        for (std::size_t language = 0; language < kLanguages.size(); ++language)
            CheckText(row, language, check.problems);
    }
}

} // namespace Content
