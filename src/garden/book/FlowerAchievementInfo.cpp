/*
 * Builds one collection for each flower type from constants and the flower table, then restores
 * its progress from the settings. Progress has two stages under separate keys: Collect stores a
 * flower at once, while RevealCollected changes only memory until StoreRevealed is called. The
 * revealed keys stay a subset of the collected flowers without repeats, which is what lets
 * NeedsReveal and IsComplete compare mere list lengths.
 */
#include "garden/book/FlowerAchievementInfo.h"

#include "data/GlobalDefinition.h"
#include "engine/core/Strings.h"
#include "engine/storage/Settings.h"

#include <algorithm>

namespace {

// Each is followed by the type. Players' saves hold the first with this spelling.
constexpr auto kCollectedKey = "FlowerAchievement_UnlcokFlowerStr_";
constexpr auto kRevealedKey = "FlowerAchievement_UnLockKeyCheck_";

template <class Values, class Value>
bool Contains(const Values& values, const Value& value) {
    return std::ranges::find(values, value) != values.end();
}

} // namespace

std::vector<std::string> FlowerAchievementInfo::Types() {
    return Split(GlobalDefinition::GetConstantValue("FlowerAchievementTypeArray"), ",");
}

FlowerAchievementInfo::List FlowerAchievementInfo::LoadAll() {
    const auto types = Types();
    const auto names = Split(GlobalDefinition::GetConstantValue("FlowerAchievementTypeNameArray"), ",");
    // Split by semicolons, as each reward is itself a pair of icon and dress-up key: from
    // "a:7;b:9" the second type gets icon b and row 9.
    const auto rewards = Split(GlobalDefinition::GetConstantValue("FlowerAchievementTypeRewardArray"), ";");

    List collections;
    // The three lists are matched by index, and at() throws if the names or rewards are fewer than
    // the types.
    for (std::size_t i = 0; i < types.size(); ++i) {
        const std::vector<std::string> reward = Split(rewards.at(i), ":");
        FlowerAchievementInfo& info = *collections.emplace_back(std::make_shared<FlowerAchievementInfo>());
        info.flowerClass = types[i];
        info.flowerClassName = GlobalDefinition::GetText(names.at(i));
        info.rewardIcon = reward.at(0);
        info.dressUpTemplate = DressUpTemplate::Tem(reward.at(1));
        for (const Row<FlowerTemplate>& flower : FlowerTemplate::Lis())
            if (EnumName(flower->FlowerType) == types[i])
                info.allFlowerList.push_back(flower);
        info.LoadProgress();
    }
    return collections;
}

// The book goes by the lengths of the lists, so a stray or repeated key is left out: it could withhold the reward.
void FlowerAchievementInfo::LoadProgress() {
    for (const std::string& key : Split(Settings::GetString(kCollectedKey + flowerClass), ","))
        if (const auto flower = FlowerTemplate::Tem(key);
            Contains(allFlowerList, flower) && !Contains(unLockList, flower))
            unLockList.push_back(flower);
    // Has to come second, because a revealed key counts only if its flower is already in
    // unLockList.
    for (const std::string& key : Split(Settings::GetString(kRevealedKey + flowerClass), ","))
        if (Contains(unLockList, FlowerTemplate::Tem(key)) && !Contains(unLockKeyCheckList, key))
            unLockKeyCheckList.push_back(key);
}

bool FlowerAchievementInfo::Collect(const Row<FlowerTemplate>& flower) {
    // Flowers of another type are refused as well, so a caller may offer a flower to each
    // collection in turn.
    if (!Contains(allFlowerList, flower) || Contains(unLockList, flower))
        return false;
    unLockList.push_back(flower);
    const std::string key = kCollectedKey + flowerClass;
    // Appends to the stored text instead of rewriting it from the list: "3," becomes "3,5,". Keys
    // that LoadProgress left out therefore stay in the settings.
    Settings::SetString(key, Settings::GetString(key) + flower->key + ',');
    Settings::Save();
    return true;
}

Rows<FlowerTemplate> FlowerAchievementInfo::RevealCollected() {
    Rows<FlowerTemplate> newFlowers;
    for (const Row<FlowerTemplate>& flower : unLockList) {
        if (IsRevealed(*flower))
            continue;
        // Marked before the caller gets the flower, so IsRevealed is already true when it is
        // redrawn.
        unLockKeyCheckList.push_back(flower->key);
        newFlowers.push_back(flower);
    }
    return newFlowers;
}

void FlowerAchievementInfo::StoreRevealed() const {
    // With nothing revealed, whatever is stored stays untouched.
    if (unLockKeyCheckList.empty())
        return;
    std::string keys;
    for (const std::string& key : unLockKeyCheckList)
        keys += key + ',';
    Settings::SetString(kRevealedKey + flowerClass, keys);
    Settings::Save();
}

bool FlowerAchievementInfo::IsRevealed(const FlowerTemplate& flower) const {
    return Contains(unLockKeyCheckList, flower.key);
}

float FlowerAchievementInfo::MissingShare() const {
    // An empty collection counts as complete, 0 of 0, so the division never meets a zero. With 2
    // of 5 flowers revealed the answer is 1 - 2 / 5 = 0.6.
    return IsComplete() ? 0
                        : 1 - static_cast<float>(unLockKeyCheckList.size()) / static_cast<float>(allFlowerList.size());
}
