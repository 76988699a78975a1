/*
 * Reads what an event's row gives or takes. PropOf picks the prop, SignedCountOf adds the
 * direction for steps, and AdventurePrize::Of settles icon, amount and item once for both showing
 * and paying. Whether the prize has an item then decides how Pay works.
 */
#include "adventure/EventProps.h"

#include "data/GlobalDefinition.h"
#include "data/items/ItemManager.h"

PropInfo PropOf(const AdventureTemplate& event) {
    const std::vector<PropInfo> props = PropManager::GetPropInfo(event.Property);
    if (props.empty())
        throw Failure("The event \"{}\" names no prop", event.key);
    return props.front();
}

int SignedCountOf(const AdventureTemplate& event) {
    const int count = PropOf(event).count;
    return event.AlgorithmType == AlgorithmType::plus ? count : -count;
}

AdventurePrize AdventurePrize::Of(const PropInfo& prop, bool isConvert) {
    constexpr const char* kMoneyBox = "icon_moneybox";
    const PropTemplate& row = *prop.propTemplate;
    // A coin prop keeps its own count even when converted; only the icon changes.
    if (row.PropType == PropType::Coin)
        return {isConvert ? kMoneyBox : row.Icon, prop.count, nullptr};
    // The amount is the row's ConvertPrice here, not the prop's count.
    if (isConvert || !row.ItemTemplate)
        return {kMoneyBox, row.ConvertPrice, nullptr};
    return {row.Icon, prop.count, row.ItemTemplate};
}

void AdventurePrize::Pay() const {
    if (!item) {
        GlobalDefinition::AddCoin(amount, kAdventureSource);
        return;
    }
    ItemManager::Unlock(item->key);
    ItemManager::TrackUnlockItem(item, kAdventureSource);
}
