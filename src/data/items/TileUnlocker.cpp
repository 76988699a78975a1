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

void TileUnlocker::Unlock(Row<ItemTemplate> item, Node& tile, Ref<CanvasGroup> input, Callback onUnlocked) {
    // A panel may have tiles outside the group that is blocked. The one that was paid for is not kept waiting.
    if (mFlightTimer)
        Finish();
    Cancel();

    const bool answersLater = ItemManager::GetItemLockState(item) == ItemLockState::Ads;
    mRequest = {item, tile, input, std::move(onUnlocked)};
    ItemManager::onUnlockItems += {this, &TileUnlocker::OnUnlockItems};
    ItemManager::UnlockItem(item);
    // A sale is made at once or not at all. Listening on would pay for the same item when another panel buys it.
    if (!answersLater)
        StopListening();
}

void TileUnlocker::Cancel() {
    StopListening();
    if (mFlightTimer && mRequest.input)
        mRequest.input->SetBlocksRaycasts(true);
    Timer::Instance().Del(std::exchange(mFlightTimer, 0));
    mRequest = {};
}

void TileUnlocker::StopListening() {
    ItemManager::onUnlockItems -= {this, &TileUnlocker::OnUnlockItems};
}

void TileUnlocker::OnUnlockItems(const Rows<ItemTemplate>& items, ItemLockState state) {
    if (std::ranges::find(items, mRequest.item) == items.end())
        return;
    StopListening();
    ItemManager::TrackUnlockItem(mRequest.item, state);
    if (state == ItemLockState::Coin)
        Pay();
    else
        Finish();
}

void TileUnlocker::Pay() {
    GlobalDefinition::ReduceCoin(mRequest.item->Coin, mSource);
    mFlightTimer = Timer::Instance().Add(kFlightSeconds, {this, &TileUnlocker::Finish});
    if (mRequest.input)
        mRequest.input->SetBlocksRaycasts(false);
    if (TokenBox::instance)
        GlobalDefinition::FlyCoinFromTo(TokenBox::instance->cccoinIconTransform()->WorldPosition(), mRequest.tile);
}

void TileUnlocker::Finish() {
    const Request request = mRequest;
    Cancel();
    // A change of scene hides a panel without asking it, and need not destroy it.
    if (!request.tile || !mPanel || !mPanel->IsShow())
        return;
    if (mCelebration == Celebration::Sparkles)
        CelebrateUnlock(*request.tile);
    request.onUnlocked();
}
