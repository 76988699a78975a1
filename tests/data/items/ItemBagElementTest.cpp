/*
 * Plays a shop tile that sells a bag of four items for rewarded adverts. OpenTile builds the tile
 * from the table rows, TapGet presses its button, and Marks shows which items and whether the bag
 * are marked as owned. The advert mode of the test application decides whether a tap is rewarded
 * at once, later or not at all. Progress is kept by ItemManager and not by the tile, so a tile
 * opened later shows it again.
 */
#include "data/items/ItemBagElement.h"

#include "data/DataTest.h"
#include "engine/render/graphics/Image.h"
#include "framework/core/EventManager.h"

using namespace GameFramework;

namespace {

class ItemBagTest : public DataTest {
protected:
    ItemBagTest() {
        AddRows("ItemTemplate", {"t_0||90||0||", "t_1||0|reward_dressup|2||", "t_2||90||0||", "t_3||90||0||"});
        AddRows("ItemBagTemplate",
                {"t_bag||0|reward_shop|2|2|100||||", "t_endless||0|reward_shop|1|0|0||||", "t_priced||50||0|0|0||||"});
    }

    void OpenTile(const char* bag = "t_bag") {
        std::string items, nodes;
        for (int i = 0; i < 4; ++i) {
            // Item i is tied to its picture and mark by name, so the nodes below must use the same
            // numbers.
            items += fmt::format(R"(<item itemKey="t_{0}" propIcon="Icon{0}" sign="Sign{0}"/>)", i);
            nodes += fmt::format(
                R"(<node name="Icon{0}"><Image/></node><node name="Sign{0}" active="false"><Image/></node>)", i);
        }
        mTile = Build(fmt::format(R"(<node name="Bag"><Canvas order="100"/><Raycaster/>
            <ItemBagElement configKey="{}" getBtnImage="Get" signImage="Got">{}</ItemBagElement>{}
            <node name="Get" size="200,100"><Image/><Button/></node>
            <node name="Got"><Image/></node>
        </node>)",
                                  bag, items, nodes),
                      Panels().LayerRoot(UILayer::Default));
        // The callback is set before the first frames run, so a win that the tile reports while it
        // starts up is counted too.
        mTile->Get<ItemBagElement>()->onGetCallBack = [this](ItemBagElement&) { ++mTimesWon; };
        RunFrames();
    }

    void TapGet() { mFinger.Tap(mTile->Find("Get")); }

    // One letter for each item and the last for the bag: "x" where the mark is shown.
    std::string Marks() const {
        std::string marks;
        for (const char* name : {"Sign0", "Sign1", "Sign2", "Sign3", "Got"})
            marks += mTile->Find(name)->IsActive() ? 'x' : '-';
        return marks;
    }

    Ref<Node> mTile;
    int mTimesWon = 0;
};

TEST_F(ItemBagTest, EachAdvertUnlocksTheNextItemsAndTheLastWinsTheBagOnce) {
    int wardrobeChanges = 0;
    EventManager::Instance().AddEvent("UnlockDressContainerItem", [&](const Args*) { ++wardrobeChanges; });
    OpenTile();
    mApp->adverts = TestApplication::Adverts::Interrupted;
    TapGet();
    EXPECT_EQ(Marks(), "-----");

    mApp->adverts = TestApplication::Adverts::Rewarding;
    TapGet();
    EXPECT_EQ(Marks(), "xx---");
    // This item asks for two adverts of its own. One advert for the bag unlocks it and fills its
    // count.
    EXPECT_EQ(ItemManager::GetWatchAdsTimes("t_1"), 2);
    TapGet();
    TapGet();
    // The second advert completes the bag, and the tap after it shows no further advert: the three
    // counted below include the interrupted one.
    EXPECT_EQ(Marks(), "xxxxx");
    EXPECT_EQ(wardrobeChanges, 2);
    EXPECT_EQ(mApp->rewardedAdvertsShown, 3);
    EXPECT_TRUE(mTile->Find("Get")->Get<Image>()->GetMaterial());
    // The four items report their unlocking first, so the bag's own event is the fifth, at index
    // 4.
    const AnalyticsEvent won = mApp->EventsNamed("gt_unlock_item").at(4);
    EXPECT_EQ(won["item_id"], "t_bag");
    EXPECT_EQ(won["unlock_type"], "reward_shop");

    OpenTile();
    EXPECT_EQ(Marks(), "xxxxx");
    // A bag that was won before is shown as owned, but the callback does not run a second time.
    EXPECT_EQ(mTimesWon, 1);
}

TEST_F(ItemBagTest, ItemsUnlockedElsewhereCount) {
    ItemManager::Unlock("t_0");
    ItemManager::Unlock("t_2");
    OpenTile();
    // Two of the four items are owned and an advert is worth two, so the bag starts with one
    // advert counted and needs one more.
    EXPECT_EQ(ItemManager::GetWatchAdsTimes("t_bag"), 1);
    TapGet();
    EXPECT_EQ(mTimesWon, 1);
}

TEST_F(ItemBagTest, AdvertsThatAnswerAfterTheShopHasClosedStillEarnTheBag) {
    OpenTile();
    mApp->adverts = TestApplication::Adverts::Late;
    // One more than it needs.
    for (int advert = 0; advert < 3; ++advert)
        TapGet();
    // The tile is gone before the first answer arrives, so the reward cannot depend on it.
    mTile->DestroyNow();
    RunFrames();
    for (int advert = 0; advert < mApp->rewardedAdvertsShown; ++advert)
        mApp->FinishAdvert();
    EXPECT_FALSE(ItemManager::IsLocked("t_3"));

    OpenTile();
    // The count covers both tiles: the bag is won exactly once, despite the surplus advert.
    EXPECT_EQ(mTimesWon, 1);
}

TEST_F(ItemBagTest, ABagWithoutAdvertsOrWithoutAStepIsNeverWon) {
    OpenTile("t_priced");
    TapGet();
    EXPECT_EQ(mApp->rewardedAdvertsShown, 0);

    OpenTile("t_endless");
    TapGet();
    // With a step of 0 the advert still unlocks one item, but the bag's mark stays off.
    EXPECT_EQ(Marks(), "x----");
}

} // namespace
