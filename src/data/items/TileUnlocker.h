#pragma once

#include "data/items/ItemManager.h"
#include "framework/core/Timer.h"

class CanvasGroup;
class Node;

namespace GameFramework {
class UIPanel;
}

// Unlocks the tile that the player tapped on a panel, takes its price, and then lets the panel go on with it. It is a
// member of its panel and listens no longer than that lives.
//
//     TileUnlocker mUnlocker{*this, "dressup"};
//
//     if (tile.RefreshItemLockState() != ItemManager::ItemLockState::Normal)
//         return mUnlocker.Unlock(tile.itemTemplate, tile.GetNode(), ccframe_CanvasGroup.Get(),
//                                 {&tile, [this, &tile] { OnTileClick(tile); }},
//                                 {&tile, [&tile] { tile.RefreshItemLockState(); }});
//
//     void PreHide() override { mUnlocker.Cancel(); }
class TileUnlocker : public Object {
public:
    // Whether a chime and sparkles greet the unlocked tile.
    enum class Celebration { Sparkles, None };

    // The source is the word under which the analytics hear of the coins spent.
    TileUnlocker(GameFramework::UIPanel& panel, std::string source, Celebration celebration = Celebration::Sparkles);

    // Calls onUnlocked as soon as the last advert has been watched, or once the coins have flown to the tile; the
    // input group takes no touches while they fly. An advert answers for its own tile, whatever was tapped meanwhile;
    // but when another tile was asked for since, the answer only calls onOwned, so that the piece becomes hers without
    // taking the place of what she chose after it. There is no call if the panel is hidden or the tile gone by then.
    void Unlock(Row<ItemTemplate> item, Node& tile, Ref<CanvasGroup> input, Callback onUnlocked, Callback onOwned);
    // Whether the unlock of one of these items is this unlocker's to report.
    bool Awaits(const Rows<ItemTemplate>& items) const;
    // Forgets the tiles. What was paid for or watched for is unlocked all the same.
    void Cancel();

private:
    struct Request {
        Row<ItemTemplate> item;
        Ref<Node> tile;
        Ref<CanvasGroup> input;
        Callback onUnlocked;
        Callback onOwned;
    };

    void OnUnlockItems(const Rows<ItemTemplate>& items, ItemManager::ItemLockState state);
    void ListenWhileWaiting();
    void Pay();
    void FinishSale();
    void Finish(const Request& request);

    Ref<GameFramework::UIPanel> mPanel;
    std::string mSource;
    Celebration mCelebration;
    // The tiles whose adverts have not answered yet, one for each item.
    std::vector<Request> mAdverts;
    // The tile that is being sold, and then while its coins fly.
    Request mSale;
    // The item last asked for: only its tile is chosen when it unlocks.
    Row<ItemTemplate> mLatest;
    GameFramework::TimerId mFlightTimer = 0;
};
