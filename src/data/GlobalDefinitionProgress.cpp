// The sign-in's counters and the other small facts that outlast a run.

#include "data/GlobalDefinition.h"

#include "data/storage/Stored.h"
#include "data/variants/DifferenceManager.h"
#include "engine/platform/App.h"
#include "engine/storage/Settings.h"
#include "framework/core/DateTimeManager.h"

using namespace GameFramework;

namespace {

constexpr const char* kSigninTimesKey = "__signin__times__";
constexpr const char* kNextSigninTimeKey = "__next_signin_time__";
constexpr const char* kDiyStateKey = "DiyFunctionEnableState";
constexpr const char* kDiyAdsCountKey = "UnlockAdsCountForDiy";
constexpr const char* kPhotoIndexKey = "PhotoIndex";
constexpr const char* kBabyBornTimeKey = "__baby_born_time__";
constexpr const char* kRankingNumberKey = "RankingNumber";
constexpr const char* kPKLevelKey = "__pk_level__";
constexpr const char* kNextRankingTimeKey = "__next_ranking_time__";

// Tells a player without a stored level from one whose stored level is 0.
constexpr int kNoPKLevel = -1;

} // namespace

void GlobalDefinition::LoadSignin() {
    sNextSigninTime = StoredTime(kNextSigninTimeKey);
    // Needs signinTemplateList to be filled. The limits keep the count usable when the table has
    // shrunk since the last run: with 7 rows, a stored 9 becomes 7, and a negative number becomes
    // 0.
    sSigninTimes = std::clamp(Settings::GetInt(kSigninTimesKey), 0, static_cast<int>(signinTemplateList.size()));
}

void GlobalDefinition::SetSigninTimes(int times) {
    sSigninTimes = times;
    // The copies in memory change before onSignin runs, so a listener that asks signinTimes or
    // canSignin already gets the new state.
    sNextSigninTime = DateTimeManager::nextDay00Time();
    // One save for both, and before a listener can fail: a gift is never claimed twice.
    Settings::SetInt(kSigninTimesKey, times);
    StoreTime(kNextSigninTimeKey, sNextSigninTime);
    onSignin();
}

std::int64_t GlobalDefinition::signinRemainingTimes() {
    const std::int64_t now = DateTimeManager::nowTime();
    // Never negative, because canSignin compares the answer with exactly 0. With the next sign-in
    // at 1000, a clock at 940 gives 60, and one at 1000 or 1200 gives 0.
    return sNextSigninTime > now ? sNextSigninTime - now : 0;
}

int GlobalDefinition::DiyFunctionEnableState() {
    // DifferenceManager outranks the stored state. While it enables the feature, this answers 1
    // even after SetDiyFunctionEnableState(0); the stored number shows again once it no longer
    // does.
    return DifferenceManager::enableDiyFunction() ? 1 : Settings::GetInt(kDiyStateKey);
}

void GlobalDefinition::SetDiyFunctionEnableState(int state) {
    StoreInt(kDiyStateKey, state);
}

int GlobalDefinition::UnlockAdsCountForDiy() {
    return Settings::GetInt(kDiyAdsCountKey);
}

void GlobalDefinition::SetUnlockAdsCountForDiy(int count) {
    StoreInt(kDiyAdsCountKey, count);
}

int GlobalDefinition::PhotoIndex() {
    return Settings::GetInt(kPhotoIndexKey);
}

void GlobalDefinition::SetPhotoIndex(int index) {
    StoreInt(kPhotoIndexKey, index);
}

std::int64_t GlobalDefinition::babyBornTime() {
    // Moments go through StoredTime and StoreTime, which carry 64 bits, and not through the int
    // settings used for the counters around them.
    return StoredTime(kBabyBornTimeKey);
}

void GlobalDefinition::SetBabyBornTime(std::int64_t time) {
    StoreTime(kBabyBornTimeKey, time);
}

int GlobalDefinition::RankingNumber() {
    return Settings::GetInt(kRankingNumberKey);
}

void GlobalDefinition::SetRankingNumber(int number) {
    StoreInt(kRankingNumberKey, number);
}

int GlobalDefinition::PKLevel() {
    return Settings::GetInt(kPKLevelKey, kNoPKLevel);
}

void GlobalDefinition::SetPKLevel(int level) {
    // Storing a level also moves the next ranking time to the coming midnight, even when the level
    // is the same as before. As in SetSigninTimes, the plain SetInt comes first and the storing of
    // the time after it saves both.
    sNextRankingTime = DateTimeManager::nextDay00Time();
    Settings::SetInt(kPKLevelKey, level);
    StoreTime(kNextRankingTimeKey, sNextRankingTime);
}

std::string GlobalDefinition::CharacterDataAbsolutePath() {
    // Only puts the path together from the folder of the executable. Nothing here creates the
    // folder or checks that it exists.
    return App::ExecutableFolder() / "Game" / "Resources" / "CharacterData";
}
