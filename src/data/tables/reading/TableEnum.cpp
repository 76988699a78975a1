/*
 * Translates between enumerators and their names by walking the text that TABLE_ENUM makes,
 * counting up from -1 for None.
 */
#include "data/tables/reading/TableEnum.h"

#include "engine/core/Strings.h"

#include <algorithm>

namespace {

constexpr int kFirstValue = -1;

// Cuts the first name off the list. The last name has no comma behind it, so the min keeps the
// removal within the text.
std::string_view TakeName(std::string_view& list) {
    const std::string_view name = list.substr(0, list.find(','));
    list.remove_prefix(std::min(name.size() + 1, list.size()));
    return Trim(name);
}

} // namespace

std::string_view EnumNames::NameOf(int value) const {
    std::string_view rest = list;
    for (int each = kFirstValue; !rest.empty(); ++each)
        if (const std::string_view name = TakeName(rest); each == value)
            return name;
    return {};
}

std::optional<int> EnumNames::ValueOf(std::string_view text) const {
    std::string_view rest = list;
    for (int each = kFirstValue; !rest.empty(); ++each)
        if (TakeName(rest) == text)
            return each;
    // Reached only when no name matched; "2" then gives 2.
    return ParseNumber<int>(text);
}
