/*
 * Cuts a reward text at semicolons, then each entry at its comma, and looks the key up in the prop
 * table.
 */
#include "data/items/PropManager.h"

namespace {

PropInfo ReadEntry(std::string_view entry) {
    const std::vector<std::string> parts = Split(entry, ",");
    // A missing count and one that does not parse both end up empty, so one check covers both.
    const std::optional<int> count = parts.size() > 1 ? ParseNumber<int>(parts[1]) : std::nullopt;
    if (!count)
        throw Failure("The reward \"{}\" is not a key and a count", entry);
    return {PropTemplate::Tem(parts[0]), *count};
}

} // namespace

std::vector<PropInfo> PropManager::GetPropInfo(std::string_view propContentStr) {
    std::vector<PropInfo> props;
    for (const std::string& entry : Split(propContentStr, ";"))
        if (const PropInfo prop = ReadEntry(entry); prop.propTemplate)
            props.push_back(prop);
    return props;
}
