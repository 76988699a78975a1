// The board's file (docs/eggnest.md).

#include "eggnest/EggNestScene.h"

#include "engine/platform/App.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "framework/utils/GameUtils.h"

using namespace GameFramework;

namespace {

constexpr auto kFileName = "/EggNest.txt";
constexpr auto kRecords = "EggNestArray";
// Each level takes twice the eggs of the one before, so nobody comes near this.
constexpr int kHighestBelievableLevel = 999;

// None unless it is a whole number from low to high.
std::optional<int> NumberOf(const Json& record, const char* name, int low, int high) {
    // A record that is no object gives end() here, so it needs no check of its own. The range is
    // tested on the JSON number, before get<int> could cut a huge one short. A value such as 3.0
    // fails, being no integer.
    const auto member = record.find(name);
    if (member == record.end() || !member->is_number_integer() || *member < low || *member > high)
        return std::nullopt;
    return member->get<int>();
}

std::string TextOf(const Json& record, const char* name) {
    const auto member = record.find(name);
    return member != record.end() && member->is_string() ? member->get<std::string>() : "";
}

// None for a record that cannot be.
std::optional<EggNest::Contents> ContentsOf(const Json& record) {
    const std::string state = TextOf(record, "State");
    // An empty nest needs nothing but its state; a level or key in its record is ignored.
    if (state == EggNest::kEmpty)
        return EggNest::Contents{};
    const std::optional<int> level = NumberOf(record, "Level", 1, kHighestBelievableLevel);
    if (!level || (state != EggNest::kEggIdle && state != EggNest::kFairyIdle))
        return std::nullopt;

    // The saved key decides the row, and the level steps in when that key finds none.
    EggNest::Contents contents{state, *level, EggType::Normal, EggNestTemplate::Tem(TextOf(record, "EggNestKey"))};
    if (!contents.eggNestConfig)
        contents.eggNestConfig = EggNestScene::GetEggNestTemplateByLevel(*level);
    // A missing or impossible type does not reject the egg, which then gets type 0. For a fairy
    // the saved type is not read.
    if (state == EggNest::kEggIdle)
        contents.eggType = EggType(NumberOf(record, "EggType", 0, static_cast<int>(EggType::NewLevel)).value_or(0));
    return contents;
}

} // namespace

// Nests without a usable record keep their default contents. If a tag comes twice, the later
// usable record wins.
EggNestScene::Board EggNestScene::ReadEggNestJson() {
    Board board;
    const std::string path = App::DataFolder().string() + kFileName;
    const std::optional<Json> file = GameUtils::LoadJson(path);
    if (!file)
        return board;

    // Without the array this is a null value: the loop below runs zero times and isSound is false.
    const Json records = file->contains(kRecords) ? file->at(kRecords) : Json();
    bool isSound = records.is_array();
    for (const Json& record : records) {
        const std::optional<int> tag = NumberOf(record, "Tag", 0, kNestCount - 1);
        if (const std::optional<EggNest::Contents> contents = ContentsOf(record); tag && contents)
            board[*tag] = *contents;
        else
            isSound = false;
    }
    // The next save overwrites this file, so one with an unusable part is first set aside as a
    // copy.
    if (!isSound)
        Files::SetCopyAside(path);
    return board;
}

// Records carry their tag, by which ReadEggNestJson places them, so their order in the file is
// free. A nest without a row is written with an empty key.
Json EggNestScene::ToJson() const {
    Json records = Json::array();
    for (const Ref<EggNest>& nest : mEggNests) {
        const EggNest::Contents& contents = nest->contents();
        records.push_back({{"Tag", nest->eggNestTag()},
                           {"State", contents.stateName},
                           {"Level", contents.level},
                           {"EggType", static_cast<int>(contents.eggType)},
                           {"EggNestKey", contents.eggNestConfig ? contents.eggNestConfig->key : ""}});
    }
    return {{kRecords, records}};
}

void EggNestScene::WriteEggNestJson() const {
    GameUtils::SaveJson(ToJson(), App::DataFolder().string(), kFileName);
}
