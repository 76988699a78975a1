#include "playtest/monkey/Accounts.h"

#include "adventure/EventProps.h"
#include "data/analytics/StatisticTrackHelper.h"
#include "data/items/ItemManager.h"
#include "data/tables/AdventureTables.h"
#include "engine/core/errors/Failure.h"
#include "engine/core/timing/Time.h"
#include "engine/storage/Settings.h"

#include <algorithm>
#include <utility>

namespace {

constexpr const char* kStaminaKey = "AdventurePowerNumer";
constexpr const char* kBalanceKeys[] = {"Coin", kStaminaKey, "flower_muck_count"};
// What takes coins without selling an item.
constexpr std::string_view kOtherExpenses[] = {"egg", "adventure"};
// The lucky wheel may land on a slot that is used up, and then grants its prize again, as it is meant to.
constexpr std::string_view kGrantsAgain = "turntable";

template <class Value>
const Value& Parameter(const AnalyticsParameters& parameters, std::string_view name) {
    const auto found = std::ranges::find(parameters, name, &AnalyticsParameters::value_type::first);
    if (found == parameters.end())
        throw Failure("an event lacks its {}", name);
    return std::get<Value>(found->second);
}

// A roll needs a point of stamina, but the stone it lands on may take more than she has left: stamina may fall as far
// below nothing as the hardest of those stones takes, and no further.
int LowestStamina() {
    int lowest = 0;
    for (const auto& [key, event] : AdventureTemplate::Dic())
        if (event->AdventureEventType == AdventureEventType::Power)
            lowest = std::min(lowest, SignedCountOf(*event));
    return lowest;
}

} // namespace

Accounts::Accounts() : mLowestStamina(LowestStamina()) {
    for (const auto& [key, item] : ItemTemplate::Dic())
        if (!ItemManager::IsLocked(item->key))
            mOwnedItems.insert(item->key);
    StatisticTrackHelper::onTrack += {this, &Accounts::OnTrack};
}

void Accounts::Check() {
    CheckBalances();
    if (mPriceDue)
        Note(fmt::format("an item was sold, but its {} coins were not taken", *mPriceDue));
    if (mFirstFault)
        throw Failure("{}", *mFirstFault);
}

void Accounts::OnTrack(const std::string& eventName, const AnalyticsParameters& parameters) {
    if (eventName == "gt_unlock_item")
        OnUnlock(Parameter<std::string>(parameters, "item_id"), Parameter<std::string>(parameters, "unlock_type"));
    else if (eventName == "gt_cost_coins")
        OnPayment(Parameter<int>(parameters, "coin_num"), Parameter<std::string>(parameters, "method"));
    CheckBalances();
}

void Accounts::OnUnlock(const std::string& itemKey, const std::string& how) {
    // In the studio two panels report one unlock.
    const std::pair unlock(itemKey, Time::Real());
    if (std::exchange(mLastUnlock, unlock) == unlock)
        return;
    // A bag of the shop has no row among the items.
    const Row<ItemTemplate> item = ItemTemplate::Tem(itemKey);
    if (item && how == "coin")
        mPriceDue = item->Coin;
    const bool mayRepeat = (item && item->IsRepeat) || how == kGrantsAgain;
    if (!mOwnedItems.insert(itemKey).second && !mayRepeat)
        Note(fmt::format("she got {} a second time, by \"{}\"", itemKey, how));
}

void Accounts::OnPayment(int coins, const std::string& purpose) {
    if (std::ranges::count(kOtherExpenses, purpose) == 0 && std::exchange(mPriceDue, std::nullopt) != coins)
        Note(fmt::format("\"{}\" took {} coins that were not due", purpose, coins));
}

void Accounts::CheckBalances() {
    for (const char* key : kBalanceKeys)
        if (const int balance = Settings::GetInt(key);
            balance < (std::string_view(key) == kStaminaKey ? mLowestStamina : 0))
            Note(fmt::format("the balance {} is {}", key, balance));
}

// Failing here and now would end the game's own call halfway.
void Accounts::Note(std::string fault) {
    if (!mFirstFault)
        mFirstFault = std::move(fault);
}
