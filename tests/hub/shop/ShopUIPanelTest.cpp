/*
 * Drives the shop panel by tapping its nodes, then checks the reported events, the bags' locks and
 * the coins. The helpers run game time after opening and closing, because closing is not instant
 * and may be refused. Coins are compared with the sum read before the shop was opened, so the
 * tests do not depend on a starting amount.
 */
#include "hub/shop/ShopUIPanel.h"

#include "data/GlobalDefinition.h"
#include "data/items/ItemBagElement.h"
#include "framework/panels/UIPanelManager.h"
#include "support/game/GameTest.h"

using namespace GameFramework;

namespace {

class ShopUIPanelTest : public GameTest {
protected:
    void Open(const Args& args = {1}) {
        mShop = UIPanelManager::Instance().ShowUIPanel("ShopUIPanel", args);
        RunSeconds(2);
    }
    void Close() {
        mFinger.Tap(Find("Close"));
        RunSeconds(0.5);
    }
    void TapGet(std::string_view tile) { mFinger.Tap(Find(tile)->Find("Get")); }
    static int PurseCoins() { return ItemBagTemplate::Tem("shop006")->AddCoin; }

    // Tests false once the panel has been destroyed, though nothing here resets it. That is how a
    // test sees whether Close worked.
    Ref<UIPanel> mShop;
};

TEST_F(ShopUIPanelTest, ReportsHowItWasOpenedFromANumberOrAText) {
    for (const Args& args : {Args{0}, Args{"1"}}) {
        Open(args);
        Close();
    }
    const auto events = mApp->EventsNamed("gt_shop_intype");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["type"], "0");
    EXPECT_EQ(events[1]["type"], "1");
}

TEST_F(ShopUIPanelTest, EveryBagIsWonByItsAdvertsAndGivesWhatItsRowLists) {
    Open();
    const auto tiles = mShop->GetNode().GetAllBelow<ItemBagElement>();
    ASSERT_EQ(tiles.size(), 3u);
    for (const Ref<ItemBagElement>& tile : tiles) {
        const ItemBagTemplate& bag = *tile->itemBagTemplate;
        SCOPED_TRACE(bag.key);
        // Must be false at the other tiles and true by the time shop006 comes up, although that
        // bag itself is not yet won. The result therefore depends on the order of the tiles.
        EXPECT_EQ(ShopUIPanel::isUnLockAll(), bag.key == "shop006");
        // The lock must hold until the last advert: a bag with AdsTimes 2 is still locked before
        // the second tap and open after it.
        for (int advert = 0; advert < bag.AdsTimes; ++advert) {
            EXPECT_TRUE(ItemManager::IsLocked(bag.key));
            TapGet(tile->GetNode().Name());
        }
        EXPECT_FALSE(ItemManager::IsLocked(bag.key));
        for (const Row<ItemTemplate>& item : bag.ItemTemplateList)
            EXPECT_FALSE(ItemManager::IsLocked(item->key)) << item->key;
    }
}

TEST_F(ShopUIPanelTest, ThePursePaysOnceAndHoldsTheShopOpenWhileItsCoinsFly) {
    const int before = GlobalDefinition::Coin();
    Open();
    TapGet("MoneyBag");
    EXPECT_EQ(mApp->EventsNamed("gt_get_coins").at(0)["method"], "shop");
    Close();
    ASSERT_TRUE(mShop);
    RunSeconds(1.1);
    Close();
    ASSERT_FALSE(mShop);

    Open();
    TapGet("MoneyBag");
    Restart();
    Open();
    // Get was tapped in two visits but pays once: with 100 coins before and a purse of 50 this
    // must be 150, not 200, and it must outlast the restart.
    EXPECT_EQ(GlobalDefinition::Coin(), before + PurseCoins());
}

TEST_F(ShopUIPanelTest, AnAdvertThatEndsAfterTheShopHasClosedIsPaidAtTheNextVisitOnly) {
    const int before = GlobalDefinition::Coin();
    mApp->adverts = TestApplication::Adverts::Late;
    Open();
    TapGet("MoneyBag");
    // Removes the panel while the advert is still pending, so its end finds no shop to pay into.
    UIPanelManager::Instance().DestroyUI("ShopUIPanel", true);
    RunFrames();
    mApp->FinishAdvert();
    // The first visit must add the coins owed; the second expects the same sum, so a repeated
    // payment would fail there.
    for (int visit = 0; visit < 2; ++visit) {
        Open();
        EXPECT_EQ(GlobalDefinition::Coin(), before + PurseCoins());
        Close();
    }
}

} // namespace
