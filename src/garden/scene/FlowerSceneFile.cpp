// The garden file (docs/garden.md).

#include "garden/scene/FlowerScene.h"

#include "engine/platform/App.h"
#include "engine/storage/Json.h"
#include "framework/utils/GameUtils.h"

using namespace GameFramework;

namespace {

constexpr auto kFileName = "/Flower.txt";
constexpr auto kPotsKey = "FlowerPotArray";

// Null when there is none, also in what is no object.
const Json& Member(const Json& object, const char* key) {
    static const Json kNone;
    return object.contains(key) ? object[key] : kNone;
}

std::string TextOf(const Json& entry, const char* key) {
    const Json& value = Member(entry, key);
    return value.is_string() ? value.get<std::string>() : "";
}

std::optional<std::int64_t> TimeOf(const Json& entry, const char* key) {
    const std::optional<std::int64_t> time = ParseNumber<std::int64_t>(TextOf(entry, key));
    return time >= 0 ? time : std::nullopt;
}

bool HoldsFlower(std::string_view state) {
    return state == PotState::BabyIdle || state == PotState::YouthIdle || state == PotState::RipeIdle ||
           state == PotState::Sell;
}

// An entry that makes no sense is an empty pot.
PotRecord ReadPot(const Json& entry) {
    const std::string state = TextOf(entry, "State");
    const std::optional<std::int64_t> ripeTime = TimeOf(entry, "GrowupTime");
    const std::optional<std::int64_t> insectTime = TimeOf(entry, "SpawnInsectTime");
    const Row<FlowerTemplate> flower = FlowerTemplate::Tem(TextOf(entry, "FlowerKey"));
    if (!HoldsFlower(state) || !ripeTime || !insectTime || !flower)
        return {};
    return {state, *ripeTime, *insectTime, flower, TextOf(entry, "SeedKey")};
}

Json WritePot(const FlowerPot& pot) {
    return {{"Tag", pot.flowerPotTag},
            {"State", pot.stateName},
            {"GrowupTime", std::to_string(pot.flowerGrowupTime)},
            {"SpawnInsectTime", std::to_string(pot.spawnInsectTime)},
            {"FlowerKey", pot.flowerConfig ? pot.flowerConfig->key : ""},
            {"SeedKey", pot.seedKey}};
}

} // namespace

void FlowerScene::LoadFlowerInfo() {
    const Json file = GameUtils::LoadJson(App::DataFolder().string() + kFileName).value_or(Json());
    for (const Json& entry : Member(file, kPotsKey))
        for (const Ref<FlowerPot>& pot : flowerPots)
            if (Member(entry, "Tag") == pot->flowerPotTag)
                static_cast<PotRecord&>(*pot) = ReadPot(entry);
    mIsLoaded = true;
}

void FlowerScene::SaveFlowerInfo() {
    if (!mIsLoaded)
        return;
    Json file;
    for (const Ref<FlowerPot>& pot : flowerPots)
        file[kPotsKey].push_back(WritePot(*pot));
    GameUtils::SaveJson(file, App::DataFolder().string(), kFileName);
}
