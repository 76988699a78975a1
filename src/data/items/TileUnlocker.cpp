/*
 * Carries an unlock from the tap to the panel's callback. Unlock files the request as an advert or
 * as the one sale, listens to ItemManager and then asks it for the item; the answer arrives in
 * OnUnlockItems. Adverts finish there, while a sale for coins is paid first and finishes when the
 * flight timer fires. mFlightTimer tells the stages of a sale apart: zero while it awaits its
 * answer, not zero once it is paid.
 */
#include "data/items/TileUnlocker.h"

#include "data/GlobalDefinition.h"
#include "data/items/UnlockCelebration.h"
#include "engine/render/canvas/CanvasGroup.h"
#include "framework/panels/UIPanel.h"
#include "hub/common/TokenBox.h"

using namespace GameFramework;

namespace {

using ItemLockState = ItemManager::ItemLockState;

constexpr float kFlightSeconds = 1.2f;

} // namespace

TileUnlocker::TileUnlocker(UIPanel& panel, std::string source, Celebration celebration)
    : mPanel(panel), mSource(std::move(source)), mCelebration(celebration) {}

void TileUnlocker::Unlock(Row<ItemTemplate> item, Node& tile, Ref<CanvasGroup> input, Callback onUnlocked,
                          Callback onOwned) {
    // A panel may have tiles outside the group that is blocked. The one that was paid for is not kept waiting.
    if (mFlightTimer)
        FinishSale();
    // Asking for the same item again replaces its request, so one advert does not answer twice.
    std::erase_if(mAdverts, [&](const Request& waiting) { return waiting.item == item; });

    mLatest = item;
    Request request{item, tile, input, std::move(onUnlocked), std::move(onOwned)};
    if (ItemManager::GetItemLockState(item) == ItemLockState::Ads)
        mAdverts.push_back(std::move(request));
    else
        mSale = std::move(request);
    // Must come before UnlockItem, which can announce a sale before it returns.
    ListenWhileWaiting();
    ItemManager::UnlockItem(item);
    // A sale is made at once or not at all. Listening on would pay for the same item when another panel buys it.
    if (!mFlightTimer)
        mSale = {};
    ListenWhileWaiting();
}

void TileUnlocker::Cancel() {
    // Coins in flight mean that the input is blocked, and the timer deleted below can no longer
    // release it.
    if (mFlightTimer && mSale.input)
        mSale.input->SetBlocksRaycasts(true);
    Timer::Instance().Del(std::exchange(mFlightTimer, 0));
    mSale = {};
    mAdverts.clear();
    mLatest = nullptr;
    ListenWhileWaiting();
}

bool TileUnlocker::Awaits(const Rows<ItemTemplate>& items) const {
    const auto isAwaited = [&](const Row<ItemTemplate>& item) {
        return (item == mSale.item && item && !mFlightTimer) ||
               std::ranges::any_of(mAdverts, [&](const Request& request) { return request.item == item; });
    };
    return std::ranges::any_of(items, isAwaited);
}

void TileUnlocker::ListenWhileWaiting() {
    ItemManager::onUnlockItems -= {this, &TileUnlocker::OnUnlockItems};
    if (!mAdverts.empty() || (mSale.item && !mFlightTimer))
        ItemManager::onUnlockItems += {this, &TileUnlocker::OnUnlockItems};
}

void TileUnlocker::OnUnlockItems(const Rows<ItemTemplate>& items, ItemLockState state) {
    const auto isUnlocked = [&](const Request& request) {
        return std::ranges::find(items, request.item) != items.end();
    };
    // The watched requests leave mAdverts before their callbacks run, because a callback may call
    // Unlock or Cancel and change the list.
    std::vector<Request> watched;
    std::ranges::copy_if(mAdverts, std::back_inserter(watched), isUnlocked);
    std::erase_if(mAdverts, isUnlocked);
    const bool isSold = mSale.item && !mFlightTimer && isUnlocked(mSale);
    if (isSold) {
        ItemManager::TrackUnlockItem(mSale.item, state);
        state == ItemLockState::Coin ? Pay() : FinishSale();
    }
    ListenWhileWaiting();
    for (const Request& request : watched) {
        ItemManager::TrackUnlockItem(request.item, state);
        Finish(request);
    }
}

void TileUnlocker::Pay() {
    GlobalDefinition::ReduceCoin(mSale.item->Coin, mSource);
    mFlightTimer = Timer::Instance().Add(kFlightSeconds, {this, &TileUnlocker::FinishSale});
    if (mSale.input)
        mSale.input->SetBlocksRaycasts(false);
    if (TokenBox::instance)
        GlobalDefinition::FlyCoinFromTo(TokenBox::instance->cccoinIconTransform()->WorldPosition(), mSale.tile);
}

// Runs when the timer fires, early when another tile is asked for during the flight, or at once
// for a sale without coins.
void TileUnlocker::FinishSale() {
    if (mFlightTimer && mSale.input)
        mSale.input->SetBlocksRaycasts(true);
    Timer::Instance().Del(std::exchange(mFlightTimer, 0));
    // mSale is emptied before the callback runs, so a callback that starts another unlock finds no
    // old sale in its way.
    Finish(std::exchange(mSale, {}));
}

void TileUnlocker::Finish(const Request& request) {
    // A change of scene hides a panel without asking it, and need not destroy it.
    if (!request.tile || !mPanel || !mPanel->IsShow())
        return;
    if (mCelebration == Celebration::Sparkles)
        CelebrateUnlock(*request.tile);
    // If A's advert is running when B is tapped, mLatest is B, so A's answer calls only onOwned.
    if (request.item != mLatest)
        return request.onOwned();
    mLatest = nullptr;
    request.onUnlocked();
}
