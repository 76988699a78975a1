/*
 * Connects the bags of the shop to the player's coins. Each showing gives the tiles their
 * callback, writes the coin amounts and reports how the shop was opened. When a tile reports a bag
 * as won, the panel pays its coins, lets them fly, and keeps the frame from taking touches until
 * the effect is over.
 */
#include "hub/shop/ShopUIPanel.h"

#include "data/GlobalDefinition.h"
#include "data/analytics/StatisticTrackHelper.h"
#include "data/items/ItemBagElement.h"
#include "engine/text/Text.h"
#include "framework/panels/UIPanelManager.h"
#include "hub/common/TokenBox.h"

using namespace GameFramework;

namespace {

constexpr const char* kOutfitBags[] = {"shop004", "shop005"};
constexpr float kCoinEffectSeconds = 1.5f;

// A table row that leads to the shop can only give text.
int EntryType(const Args& args) {
    // Text is tried first: "3" and 3 both give 3.
    const std::string* text = args.Find<std::string>(0);
    return text ? GlobalDefinition::IntValue(*text) : args.Get<int>(0);
}

void ShowCoinAmount(const ItemBagElement& tile) {
    // A tile without a "coinnum" node is passed over; with one, an AddCoin of 50 reads "+50".
    if (const Ref<Node> label = tile.GetNode().Find("coinnum"))
        label->Get<Text>()->SetText(fmt::format("+{}", tile.itemBagTemplate->AddCoin));
}

} // namespace

bool ShopUIPanel::isUnLockAll() {
    // One bag that is still locked is enough for false.
    return std::ranges::none_of(kOutfitBags, ItemManager::IsLocked);
}

void ShopUIPanel::OnLoaded() {
    ccClose_CustomButton->onClick += {this, &ShopUIPanel::OnClose};
}

void ShopUIPanel::PreShow(const Args& args) {
    GlobalDefinition::FillTextNodes(GetNode());
    for (const Ref<ItemBagElement>& tile : GetNode().GetAllBelow<ItemBagElement>()) {
        // Assigned rather than added: PreShow runs again at the next opening, and a second handler
        // would pay the coins twice.
        tile->onGetCallBack = {this, &ShopUIPanel::OnGetShopElement};
        ShowCoinAmount(*tile);
    }
    StatisticTrackHelper::Track("gt_shop_intype", "type", EntryType(args));
}

void ShopUIPanel::OnClose() {
    UIPanelManager::Instance().HideUIPanel(this);
}

void ShopUIPanel::OnGetShopElement(ItemBagElement& tile) {
    const int coins = tile.itemBagTemplate->AddCoin;
    // A bag without coins needs no payment and no effect, so the frame is not blocked either.
    if (coins == 0)
        return;
    // The bag is already stored as won, so nothing that could fail may come before its coins.
    GlobalDefinition::AddCoin(coins, "shop");
    TokenBox::CollectFrom(*tile.coinFlyNode);

    // Paired with OnCoinEffectFinish, the only place here that lets touches through again.
    ccframe_CanvasGroup->SetBlocksRaycasts(false);
    // Restarts the wait instead of stacking calls: with wins at 0 s and 1 s the frame is freed at
    // 2.5 s, not in the middle of the second effect at 1.5 s.
    CancelCall({this, &ShopUIPanel::OnCoinEffectFinish});
    CallAfter(kCoinEffectSeconds, {this, &ShopUIPanel::OnCoinEffectFinish});
}

void ShopUIPanel::OnCoinEffectFinish() {
    ccframe_CanvasGroup->SetBlocksRaycasts(true);
}
