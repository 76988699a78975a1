// The garden file (docs/garden.md).

#include "garden/scene/FlowerScene.h"

#include "engine/platform/App.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "framework/utils/GameUtils.h"

using namespace GameFramework;

namespace {

// Starts with the slash because LoadFlowerInfo appends it directly to the folder's path.
constexpr auto kFileName = "/Flower.txt";
constexpr auto kPotsKey = "FlowerPotArray";

// Null when there is none, also in what is no object.
const Json& Member(const Json& object, const char* key) {
    // Static, so that the reference returned stays valid after the call.
    static const Json kNone;
    return object.contains(key) ? object[key] : kNone;
}

// A value that is not text counts as missing, even a plain number.
std::string TextOf(const Json& entry, const char* key) {
    const Json& value = Member(entry, key);
    return value.is_string() ? value.get<std::string>() : "";
}

std::optional<std::int64_t> TimeOf(const Json& entry, const char* key) {
    const std::optional<std::int64_t> time = ParseNumber<std::int64_t>(TextOf(entry, key));
    // An empty optional compares as less than any number, so unreadable text and "-5" both give
    // none, while "0" is a valid time.
    return time >= 0 ? time : std::nullopt;
}

bool HoldsFlower(std::string_view state) {
    return state == PotState::BabyIdle || state == PotState::YouthIdle || state == PotState::RipeIdle ||
           state == PotState::Sell;
}

// None for an entry that makes no sense.
std::optional<PotRecord> ReadPot(const Json& entry) {
    const std::string state = TextOf(entry, "State");
    const std::optional<std::int64_t> ripeTime = TimeOf(entry, "GrowupTime");
    const std::optional<std::int64_t> insectTime = TimeOf(entry, "SpawnInsectTime");
    // An empty pot is accepted before the other fields are judged, as it has no flower to look up.
    if (state == PotState::Empty)
        return PotRecord();
    const Row<FlowerTemplate> flower = FlowerTemplate::Tem(TextOf(entry, "FlowerKey"));
    if (!HoldsFlower(state) || !ripeTime || !insectTime || !flower)
        return std::nullopt;
    return PotRecord{state, *ripeTime, *insectTime, flower, TextOf(entry, "SeedKey")};
}

// Answers whether all of it made sense. A pot whose entry does not is empty.
bool ReadPots(const Json& entries, const std::vector<Ref<FlowerPot>>& pots) {
    // A missing list arrives here as null: the loop does not run and the answer is false.
    bool isSound = entries.is_array();
    for (const Json& entry : entries) {
        // Pots are matched by tag and not by position, so the order of the entries is free. If two
        // entries share a tag, the later one wins.
        const auto isMeant = [&](const Ref<FlowerPot>& pot) { return Member(entry, "Tag") == pot->flowerPotTag; };
        const auto pot = std::ranges::find_if(pots, isMeant);
        const std::optional<PotRecord> record = ReadPot(entry);
        // The cast assigns only the saved part of the pot and leaves the rest of the object alone.
        if (pot != pots.end())
            static_cast<PotRecord&>(**pot) = record.value_or(PotRecord());
        // One bad entry settles the answer, but the loop goes on so that the other pots are still
        // filled.
        isSound = isSound && pot != pots.end() && record;
    }
    return isSound;
}

// Must stay in step with ReadPot. The times are written as text because TimeOf accepts nothing
// else.
Json WritePot(const FlowerPot& pot) {
    return {{"Tag", pot.flowerPotTag},
            {"State", pot.stateName},
            {"GrowupTime", std::to_string(pot.flowerGrowupTime)},
            {"SpawnInsectTime", std::to_string(pot.spawnInsectTime)},
            {"FlowerKey", pot.flowerConfig ? pot.flowerConfig->key : ""},
            {"SeedKey", pot.seedKey}};
}

} // namespace

// A file that made only partial sense is copied aside first, because the next save writes over it.
// The flag is raised last: if reading throws, SaveFlowerInfo keeps refusing and the file stays as
// it was.
void FlowerScene::LoadFlowerInfo() {
    const std::string path = App::DataFolder().string() + kFileName;
    if (const std::optional<Json> file = GameUtils::LoadJson(path);
        file && !ReadPots(Member(*file, kPotsKey), flowerPots))
        Files::SetCopyAside(path);
    mIsLoaded = true;
}

void FlowerScene::SaveFlowerInfo() {
    if (!mIsLoaded)
        return;
    Json file;
    // The file is rebuilt from all the pots each time, so nothing in it outlives a save unless a
    // pot holds it.
    for (const Ref<FlowerPot>& pot : flowerPots)
        file[kPotsKey].push_back(WritePot(*pot));
    GameUtils::SaveJson(file, App::DataFolder().string(), kFileName);
}
