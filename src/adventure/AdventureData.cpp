/*
 * Turns the adventure's progress into JSON and back, and keeps it in one file of the data folder.
 * Reading is strict about the type of each index, but does not know the tables: whether a level, a
 * point or a roll exists is checked by AdventureScene after Load. A record that fails that check
 * is set aside there and replaced through StartOf.
 */
#include "adventure/AdventureData.h"

#include "engine/core/errors/Failure.h"
#include "engine/platform/App.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "framework/utils/GameUtils.h"

using namespace GameFramework;

namespace {

constexpr const char* kFileName = "/Adventure.txt";

// The library would take a fraction or a truth for a number, and cut a large one down to size.
int IndexIn(const Json& value) {
    if (!FitsInt(value))
        throw Failure("{} is no index", value.dump());
    return value.get<int>();
}

} // namespace

void to_json(Json& json, const AdventureData& data) {
    json = {{"level", data.level},
            {"curWayPointIndex", data.curWayPointIndex},
            {"diceConfigIndex", data.diceConfigIndex},
            {"triggerWayPointIndexList", data.triggerWayPointIndexList},
            {"isNewMap", data.isNewMap}};
}

void from_json(const Json& json, AdventureData& data) {
    data.level = IndexIn(json.at("level"));
    data.curWayPointIndex = IndexIn(json.at("curWayPointIndex"));
    data.diceConfigIndex = IndexIn(json.at("diceConfigIndex"));
    data.triggerWayPointIndexList.clear();
    // Taken as raw values first, so that each one passes IndexIn. Read straight into integers, a
    // 2.5 would quietly become point 2.
    for (const Json& index : json.at("triggerWayPointIndexList").get<std::vector<Json>>())
        data.triggerWayPointIndexList.push_back(IndexIn(index));
    json.at("isNewMap").get_to(data.isNewMap);
}

AdventureData AdventureData::Load() {
    // No file yields a default record: level 0, first stone, first roll, and isNewMap set, which
    // makes the scene lay out all events.
    return GameUtils::LoadJson<AdventureData>(App::DataFolder().string() + kFileName).value_or(AdventureData());
}

void AdventureData::SetCopyAside() {
    Files::SetCopyAside(App::DataFolder().string() + kFileName);
}

AdventureData AdventureData::StartOf(int level) {
    AdventureData data;
    data.level = level;
    return data;
}

void AdventureData::Save() const {
    GameUtils::SaveJson(*this, App::DataFolder().string(), kFileName);
}
