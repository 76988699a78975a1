/*
 * Runs a shop tile whose bag is won by watching adverts. A click plays an advert; a watched one
 * unlocks the next locked items, and Refresh then derives the bag's progress from how many items
 * are unlocked. When that suffices, Unlock stores the bag as won, refreshes the tile again and
 * calls onGetCallBack. Lock states and advert counts live in ItemManager's storage, so they
 * outlast the tile.
 */
#include "data/items/ItemBagElement.h"

#include "app/AdsManager.h"
#include "data/analytics/StatisticTrackHelper.h"
#include "data/items/UnlockCelebration.h"
#include "engine/render/graphics/Image.h"
#include "engine/resources/Attributes.h"
#include "engine/ui/Button.h"
#include "framework/core/EventManager.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/utils/UiAtlas.h"
#include "framework/utils/ZelkUtils.h"

using namespace GameFramework;

namespace {

using ItemLockState = ItemManager::ItemLockState;

constexpr const char* kWardrobeChangedEvent = "UnlockDressContainerItem";

// Goes by the lock state rather than the stored flag, so an item without advert, price or trigger
// counts as unlocked.
bool IsUnlocked(const ItemBgPropStruct& prop) {
    return ItemManager::GetItemLockState(ItemTemplate::Tem(prop.itemKey)) == ItemLockState::Normal;
}

void Grant(Row<ItemTemplate> item, const std::string& unlockType) {
    ItemManager::Unlock(item->key);
    ItemManager::TrackUnlockItem(item, unlockType);
}

// What one advert earns. It needs no tile, since the advert may answer after the shop has closed.
void UnlockNextItems(const ItemBagTemplate& bag, const std::vector<ItemBgPropStruct>& props) {
    // With AdsEverytimeCount 2 and only the first of four items unlocked, this grants the second
    // and third. A count of 0 still grants one, since the test follows the decrement.
    int remaining = bag.AdsEverytimeCount;
    for (const ItemBgPropStruct& prop : props) {
        if (IsUnlocked(prop))
            continue;
        const Row<ItemTemplate> item = ItemTemplate::Tem(prop.itemKey);
        // Brings the item's own advert count to its full number, in step with its being unlocked.
        ItemManager::SetWatchAdsTimes(item->key, item->AdsTimes);
        Grant(item, "Ads");
        if (prop.propIcon)
            CelebrateUnlock(prop.propIcon->GetNode());
        if (--remaining <= 0)
            break;
    }
    // Sent once for the whole batch, after the states are stored, so listeners read the new ones.
    EventManager::Instance().OnEvent(kWardrobeChangedEvent);
}

} // namespace

// The order of the item children becomes the order of unlocking. Entries read with Read may be
// absent; those with Require may not.
void ItemBagElement::Read(Attributes& in) {
    in.Require("configKey", configKey);
    in.Require("getBtnImage", getBtnImage);
    in.Read("signImage", signImage);
    in.Read("coinFlyNode", coinFlyNode);
    in.ReadChildren("item", [this](Attributes& item) {
        ItemBgPropStruct& prop = itemBagPropsList.emplace_back();
        item.Require("itemKey", prop.itemKey);
        item.Require("propIcon", prop.propIcon);
        item.Require("sign", prop.sign);
    });
}

// OnCreated uses the bag's button, and Refresh the bag's row, without testing them, so this is
// where a wrong key or a missing Button gets reported.
void ItemBagElement::Check(const Attributes& in) {
    if (!NotNull(configKey))
        in.Report(fmt::format("There is no bag \"{}\"", configKey));
    if (getBtnImage && !getBtnImage->GetNode().Get<Button>())
        in.Report("The get button's node has no Button");
    for (const ItemBgPropStruct& prop : itemBagPropsList)
        if (!ItemTemplate::Tem(prop.itemKey))
            in.Report(fmt::format("There is no item \"{}\"", prop.itemKey));
}

void ItemBagElement::OnCreated() {
    itemBagTemplate = ItemBagTemplate::Tem(configKey);
    getBtnImage->GetNode().Get<Button>()->onClick += {this, &ItemBagElement::OnGetClick};
}

bool ItemBagElement::NotNull(std::string_view value) {
    return !value.empty() && ItemBagTemplate::Tem(value);
}

// Adverts take precedence: a locked bag with AdsTimes 3, an AdsTag and a price of 100 is Ads, not
// Coin. A locked bag with neither counts as Normal.
ItemLockState ItemBagElement::GetItemLockState(Row<ItemBagTemplate> itemTemplate) {
    if (!ItemManager::IsLocked(itemTemplate->key))
        return ItemLockState::Normal;
    if (itemTemplate->AdsTimes > 0 && !itemTemplate->AdsTag.empty())
        return ItemLockState::Ads;
    return itemTemplate->Coin > 0 ? ItemLockState::Coin : ItemLockState::Normal;
}

void ItemBagElement::TrackUnlockItem(Row<ItemBagTemplate> itemTemplate, const std::string& itemLockStateStr) {
    StatisticTrackHelper::TrackUnlock(itemLockStateStr, itemTemplate->key);
}

// UpdateProgress may award the bag, and Unlock then calls Refresh once more. That inner call finds
// the bag no longer locked and skips the progress, which ends the recursion.
void ItemBagElement::Refresh() {
    const int unlockedCount = ShowItemSigns();
    if (GetItemLockState(itemBagTemplate) == ItemLockState::Ads)
        UpdateProgress(unlockedCount);
    ShowBagState();
}

int ItemBagElement::ShowItemSigns() {
    int unlockedCount = 0;
    for (const ItemBgPropStruct& prop : itemBagPropsList) {
        const bool isUnlocked = IsUnlocked(prop);
        prop.sign->GetNode().SetActive(isUnlocked);
        unlockedCount += isUnlocked;
    }
    return unlockedCount;
}

void ItemBagElement::UpdateProgress(int unlockedCount) {
    const ItemBagTemplate& bag = *itemBagTemplate;
    // Rounds down to whole batches: 5 unlocked items at 2 per advert make 2. The test avoids
    // dividing by zero.
    const int progress = bag.AdsEverytimeCount > 0 ? unlockedCount / bag.AdsEverytimeCount : 0;
    // Only ever raises the stored count, so adverts already watched are not lost.
    if (progress > ItemManager::GetWatchAdsTimes(bag.key))
        ItemManager::SetWatchAdsTimes(bag.key, progress);
    if (progress < bag.AdsTimes)
        return;

    // The list is empty because the items are unlocked already; only the bag itself is stored,
    // tracked and announced. The handlers of onGetCallBack have run before the effect is attached
    // to this node.
    Unlock({}, bag.AdsTag);
    SampleSound2D::PlayEffect("2007");
    ZelkUtils::Instantiate("Effect/unlockall", GetNode());
}

void ItemBagElement::ShowBagState() {
    const bool isLocked = ItemManager::IsLocked(itemBagTemplate->key);
    // A won bag turns gray and stops taking clicks.
    getBtnImage->SetMaterial(isLocked ? nullptr : UiAtlas::UiMaterial::Gray());
    getBtnImage->SetRaycastTarget(isLocked);
    if (signImage)
        signImage->GetNode().SetActive(!isLocked);
}

void ItemBagElement::OnGetClick() {
    if (GetItemLockState(itemBagTemplate) != ItemLockState::Ads)
        return;

    // Bag and items are copied into the callback, and the tile is held as a Ref that can be
    // tested, since the tile may be gone when the advert answers.
    const auto onAnswer = [tile = Ref(this), bag = itemBagTemplate, props = itemBagPropsList](bool isWatched) {
        if (!isWatched)
            return;
        // Counted before anything else, so the advert is recorded with or without the tile.
        ItemManager::SetWatchAdsTimes(bag->key, ItemManager::GetWatchAdsTimes(bag->key) + 1);
        // Without the tile, a bag that this completes is awarded when the shop is next opened.
        if (tile)
            tile->OnWatchAds(bag);
        else
            UnlockNextItems(*bag, props);
    };
    AdsManager::PlayRewardsVideoAds(AdsManager::GetAdsTag(itemBagTemplate->AdsTag), onAnswer);
}

void ItemBagElement::OnWatchAds(Row<ItemBagTemplate> itemTemplate) {
    // Must come before Refresh, which counts the unlocked items to decide on the award.
    UnlockNextItems(*itemTemplate, itemBagPropsList);
    Refresh();
}

void ItemBagElement::Unlock(const Rows<ItemTemplate>& itemConfigList, const std::string& itemLockStateStr) {
    // Stored before Refresh below; were the bag still locked there, it would be awarded again.
    ItemManager::Unlock(itemBagTemplate->key);
    TrackUnlockItem(itemBagTemplate, itemLockStateStr);
    for (const Row<ItemTemplate>& item : itemConfigList)
        Grant(item, itemLockStateStr);
    if (!itemConfigList.empty())
        EventManager::Instance().OnEvent(kWardrobeChangedEvent);
    Refresh();
    // Last, so that handlers see the tile in its final state.
    onGetCallBack(*this);
}
