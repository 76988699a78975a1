#include "content/check/Check.h"
#include "content/check/Checks.h"
#include "engine/core/Strings.h"
#include "engine/text/Utf8.h"
#include "engine/text/fonts/Fonts.h"

#include <algorithm>
#include <set>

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

constexpr std::string_view kThoughts = "ThinkBubbleTemplate";
// Its cell in a row of the sheet, which begins with the key.
constexpr std::size_t kKoreanCell = 1 + (std::ranges::find(kLanguages, "Korean") - kLanguages.begin());

bool IsHangul(char32_t syllable) {
    return syllable >= U'가' && syllable <= U'힣';
}

// A sentence that ends in plain -다, -자 or a question in -까 speaks as to a friend; the polite -니다 and -니까 do not.
// Single syllables such as 아! are cries rather than sentences.
bool EndsCasually(std::string_view korean) {
    const std::u32string text = Utf8::Decode(korean);
    for (std::size_t end = 2; end < text.size(); ++end) {
        const char32_t before = text[end - 2], last = text[end - 1];
        if (std::u32string_view(U"!?.~").find(text[end]) == std::u32string_view::npos || !IsHangul(before) ||
            !IsHangul(last))
            continue;
        if (last == U'자' || ((last == U'다' || last == U'까') && before != U'니'))
            return true;
    }
    return false;
}

// The heroine's own thoughts are the one place where Korean may be casual.
std::set<std::string, std::less<>> Thoughts(const Check& check) {
    std::set<std::string, std::less<>> keys;
    for (const SheetRow& row : check.RowsOf(kThoughts))
        keys.insert(check.CellOf(kThoughts, row, "Content"));
    return keys;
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
    const std::set<std::string, std::less<>> thoughts = Thoughts(check);
    for (const SheetRow& row : check.RowsOf(kStringsSheet)) {
        if (EndsCasually(row.cells[kKoreanCell]) && !thoughts.contains(row.Key()))
            check.problems.Add(row.place, "{} is casual in Korean, which only her own thoughts may be: end it in -요",
                               row.Key());
        if (!LooksLikeTextKey(row.Key()))
            check.problems.Add(row.place, "the key \"{}\" is not @ and four digits", row.Key());
        for (std::size_t language = 0; language < kLanguages.size(); ++language)
            CheckText(row, language, check.problems);
    }
}

} // namespace Content
