#include "adventure/AdventureData.h"

#include "engine/platform/App.h"
#include "engine/storage/Json.h"
#include "framework/utils/GameUtils.h"

using namespace GameFramework;

namespace {

constexpr const char* kFileName = "/Adventure.txt";

} // namespace

void to_json(Json& json, const AdventureData& data) {
    json = {{"level", data.level},
            {"curWayPointIndex", data.curWayPointIndex},
            {"diceConfigIndex", data.diceConfigIndex},
            {"triggerWayPointIndexList", data.triggerWayPointIndexList},
            {"isNewMap", data.isNewMap}};
}

void from_json(const Json& json, AdventureData& data) {
    json.at("level").get_to(data.level);
    json.at("curWayPointIndex").get_to(data.curWayPointIndex);
    json.at("diceConfigIndex").get_to(data.diceConfigIndex);
    json.at("triggerWayPointIndexList").get_to(data.triggerWayPointIndexList);
    json.at("isNewMap").get_to(data.isNewMap);
}

AdventureData AdventureData::Load() {
    return GameUtils::LoadJson<AdventureData>(App::DataFolder().string() + kFileName).value_or(AdventureData());
}

AdventureData AdventureData::StartOf(int level) {
    AdventureData data;
    data.level = level;
    return data;
}

void AdventureData::Save() const {
    GameUtils::SaveJson(*this, App::DataFolder().string(), kFileName);
}
