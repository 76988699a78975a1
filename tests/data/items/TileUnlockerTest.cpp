/*
 * Checks how a panel uses TileUnlocker to buy an item or earn it with an advert. Shelf stands for
 * such a panel: it hands over its tile and frame with two callbacks and cancels the unlocker when
 * it is hidden. Payment and ownership take effect at once, while the choice waits until the coins
 * have flown, and the frame takes no input until then. The tests interrupt that wait with other
 * purchases, other panels, closing and a change of scene.
 */
#include "data/items/TileUnlocker.h"

#include "data/DataTest.h"
#include "data/GlobalDefinition.h"
#include "engine/render/canvas/CanvasGroup.h"
#include "engine/scene/BehaviourTypes.h"
#include "hub/common/TokenBox.h"

using namespace GameFramework;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Shelf : public UIPanel {
public:
    // Static, so that they can still be read after a panel is destroyed. The fixture empties them
    // before each test.
    static inline std::vector<std::string> chosen, owned;

    void Tap(const char* key) {
        mUnlocker.Unlock(
            ItemTemplate::Tem(key), *ccTile, ccframe_CanvasGroup, [key] { chosen.push_back(key); },
            [key] { owned.push_back(key); });
    }
    bool TakesInput() const { return ccframe_CanvasGroup->BlocksRaycasts(); }
    // Cancelling here keeps a hidden panel from choosing an item later and gives its frame back
    // its input.
    void PreHide() override { mUnlocker.Cancel(); }

private:
    // The word passed here comes back as the "method" of the event for spent coins.
    TileUnlocker mUnlocker{*this, "dressup"};
    Binding<Node> ccTile{this, "Tile"};
    Binding<CanvasGroup> ccframe_CanvasGroup{this, "frame"};
};

class TileUnlockerTest : public DataTest {
protected:
    TileUnlockerTest() {
        // The expected balances rest on 300 coins at the start. The hat leaves 200, and the hat
        // and seed together leave 160.
        AddRows("ItemTemplate",
                {"t_hat||100||0||", "t_seed||40||0||true", "t_wing||0|reward_dressup|1||", "t_gown||500||0||"});
        AddBareScene("Glade");
        BehaviourTypes::Register<Shelf>("Shelf");
        Shelf::chosen.clear();
        Shelf::owned.clear();
    }

    // The name serves as both blueprint and root node, so several shelves can be open at once. The
    // attributes go to the Shelf element itself.
    Ref<Shelf> Open(const std::string& name = "Shelf", std::string_view attributes = "") {
        AddResource(
            "UI/Blueprints/" + name + ".xml",
            fmt::format(
                R"(<node name="{}"><Shelf {}/><node name="frame"><CanvasGroup/><node name="Tile"/></node></node>)",
                name, attributes));
        const Ref<Shelf> shelf = Panels().ShowUIPanel<Shelf>(name);
        RunFrames(2);
        return shelf;
    }
};

TEST_F(TileUnlockerTest, APurchaseIsPaidAtOnceAndChosenWhenTheCoinsHaveFlown) {
    TokenBox::Create(Panels().LayerRoot(UILayer::Top));
    const Ref<Shelf> shelf = Open();
    shelf->Tap("t_hat");
    EXPECT_TRUE(Find("gold"));
    // Dropping unsaved data in mid-flight shows that both the payment and the item were stored
    // before the animation ended.
    LoseWhatIsUnsaved();
    EXPECT_EQ(GlobalDefinition::Coin(), 200);
    EXPECT_FALSE(ItemManager::IsLocked("t_hat"));

    // The flight ends between 1.1 and 1.3 seconds. Until then the frame is blocked and nothing is
    // chosen.
    RunSeconds(1.1);
    EXPECT_FALSE(shelf->TakesInput());
    EXPECT_THAT(Shelf::chosen, IsEmpty());
    RunSeconds(0.2);
    EXPECT_TRUE(shelf->TakesInput());
    EXPECT_THAT(Shelf::chosen, ElementsAre("t_hat"));
    EXPECT_TRUE(Find("Tile")->Find("unlock"));

    EXPECT_EQ(mApp->EventsNamed("gt_cost_coins").at(0)["method"], "dressup");
    ASSERT_EQ(mApp->EventsNamed("gt_unlock_item").size(), 1u);
    EXPECT_EQ(mApp->EventsNamed("gt_unlock_item")[0]["unlock_type"], "coin");
}

TEST_F(TileUnlockerTest, ATileThatWasTooDearIsNotPaidForWhenAnotherPanelBuysIt) {
    const Ref<Shelf> first = Open();
    const Ref<Shelf> second = Open("OtherShelf");
    // The gown costs 500 and there are 300 coins, so this tap fails. The shelf must not go on
    // listening, or it would answer when the other one buys the gown: one payment and one choice
    // are expected.
    first->Tap("t_gown");
    GlobalDefinition::SetCoin(1000);
    second->Tap("t_gown");
    RunSeconds(2);
    EXPECT_EQ(GlobalDefinition::Coin(), 500);
    EXPECT_THAT(Shelf::chosen, ElementsAre("t_gown"));
}

TEST_F(TileUnlockerTest, WaitingForAnAdvertItIgnoresOtherItems) {
    const Ref<Shelf> shelf = Open();
    mApp->adverts = TestApplication::Adverts::Late;
    shelf->Tap("t_wing");
    // Another item is reported as unlocked while the shelf waits for the wing. The shelf must
    // neither choose it nor pay for it, so the balance stays at 300.
    ItemManager::OnUnlockItemList(ItemTemplate::Tem("t_hat"), ItemManager::ItemLockState::Coin);
    RunSeconds(2);
    EXPECT_THAT(Shelf::chosen, IsEmpty());

    mApp->FinishAdvert();
    EXPECT_THAT(Shelf::chosen, ElementsAre("t_wing"));
    EXPECT_EQ(GlobalDefinition::Coin(), 300);
}

TEST_F(TileUnlockerTest, APurchaseDuringTheFlightOfAnotherLosesNeither) {
    const Ref<Shelf> shelf = Open();
    shelf->Tap("t_seed");
    RunSeconds(0.5);
    shelf->Tap("t_hat");
    RunSeconds(1);
    // After 1.5 seconds the seed's coins have landed, but the hat's set off at 0.5 and are still
    // in flight. The end of the first flight must not free the input early.
    EXPECT_FALSE(shelf->TakesInput());
    RunSeconds(1);
    EXPECT_THAT(Shelf::chosen, ElementsAre("t_seed", "t_hat"));
    EXPECT_EQ(GlobalDefinition::Coin(), 160);
}

TEST_F(TileUnlockerTest, APanelThatIsClosedAndOpenedAgainChoosesNothingAndTakesInput) {
    // With "Never" the hidden panel is kept, so the same object is shown again and the reference
    // stays valid.
    const Ref<Shelf> shelf = Open("Shelf", R"(uiDestroyMode="Never")");
    shelf->Tap("t_hat");
    Panels().HideUIPanel(shelf);
    RunFrames(5);
    Panels().ShowUIPanel("Shelf");
    EXPECT_TRUE(shelf->TakesInput());
    RunSeconds(2);
    EXPECT_THAT(Shelf::chosen, IsEmpty());
    // Closing calls off the choice but not the purchase: the 100 coins stay spent.
    EXPECT_EQ(GlobalDefinition::Coin(), 200);
}

TEST_F(TileUnlockerTest, AChangeOfSceneEndsTheListenerButNotWhatWasEarned) {
    // The count is taken before the first shelf taps, so a listener left behind by one of the
    // three would show up after the change of scene.
    const std::size_t listeners = ItemManager::onUnlockItems.Count();
    const Ref<Shelf> buying = Open();
    const Ref<Shelf> watching = Open("OtherShelf");
    const Ref<Shelf> kept = Open("KeptShelf", R"(uiDestroyMode="Never")");
    mApp->adverts = TestApplication::Adverts::Late;
    watching->Tap("t_wing");
    buying->Tap("t_hat");
    kept->Tap("t_seed");
    EnterScene("Glade");
    RunSeconds(2);
    EXPECT_EQ(ItemManager::onUnlockItems.Count(), listeners);

    // The advert ends after its panel has gone. The wing is still unlocked, but there is no panel
    // left to choose it.
    mApp->FinishAdvert();
    EXPECT_THAT(Shelf::chosen, IsEmpty());
    EXPECT_TRUE(kept->TakesInput());
    EXPECT_FALSE(ItemManager::IsLocked("t_wing"));
    EXPECT_EQ(GlobalDefinition::Coin(), 160);
}

} // namespace
