/*
 * Checks how items are unlocked by adverts, coins or a trigger, and where a trigger leads. The
 * fixture writes item, destination and prop rows, registers a panel that a trigger can open, and
 * records each report of onUnlockItems. Tests tap an item through UnlockItem and then compare its
 * lock state, those reports, and what survives a restart or a loss of unsaved data. The last test
 * covers the parsing of prop lists.
 */
#include "data/items/ItemManager.h"

#include "data/DataTest.h"
#include "data/GlobalDefinition.h"
#include "data/items/PropManager.h"
#include "data/navigation/SkipToHelper.h"
#include "engine/scene/BehaviourTypes.h"
#include "framework/scenes/SceneSystem.h"

using namespace GameFramework;
using enum ItemManager::ItemLockState;
using testing::ElementsAre;

namespace {

// Remembers what it was opened with.
class Destination : public UIPanel {
public:
    // PreShow gets what the destination's row carries: "a::b" arrives as the two arguments "a" and
    // "b".
    void PreShow(const Args& args) override {
        for (std::size_t i = 0; i < args.Count(); ++i)
            words.push_back(args.Get<std::string>(i));
    }

    std::vector<std::string> words;
};

class ItemManagerTest : public DataTest {
protected:
    ItemManagerTest() {
        // t_ads has both a price and adverts, which shows their order of precedence. t_gift has a
        // trigger alone, and t_odd's trigger names no known action.
        AddRows("ItemTemplate",
                {"t_free||0||0||", "t_coin||300||0|SkipTo:t_panel|", "t_ads||50|reward_dressup|3||",
                 "t_again||0|reward_seed|2||true", "t_gift||0||2|SkipTo:t_panel|", "t_odd||0||0|Dance|"});
        AddRows("SkipToTemplate", {"t_panel|ShowUIPanel||Destination|a::b", "t_lost|GotoScene||Glade|",
                                   "t_ask|GotoScene|@4027|Glade|LoadingSceneUI"});
        AddRows("PropTemplate", {"t_p1|Coin|||||0|0", "t_p2|Coin|||||0|0"});
        BehaviourTypes::Register<Destination>("Destination");
        AddResource("UI/Blueprints/Destination.xml", R"(<node name="Destination"><Destination/></node>)");
        AddBareScene("Glade");
        // The event is static and this handler holds the fixture, so the destructor has to clear
        // it.
        ItemManager::onUnlockItems = [this](const Rows<ItemTemplate>& items, ItemManager::ItemLockState state) {
            mUnlocks.emplace_back(items.at(0)->key, state);
        };
    }
    ~ItemManagerTest() override { ItemManager::onUnlockItems.Clear(); }

    static auto StateOf(const char* key) { return ItemManager::GetItemLockState(ItemTemplate::Tem(key)); }
    static void Tap(const char* key) { ItemManager::UnlockItem(ItemTemplate::Tem(key)); }

    std::vector<std::pair<std::string, ItemManager::ItemLockState>> mUnlocks;
};

TEST_F(ItemManagerTest, AdvertsComeBeforeCoinsAndCoinsBeforeTheTrigger) {
    for (const auto& [key, state] :
         {std::pair{"t_free", Normal}, {"t_ads", Ads}, {"t_coin", Coin}, {"t_gift", TriggerEvent}}) {
        EXPECT_EQ(StateOf(key), state) << key;
        ItemManager::Unlock(key);
        EXPECT_EQ(StateOf(key), Normal) << key;
        // A tap on an item that is already unlocked must neither report it again nor show an
        // advert, as the checks after the loop confirm.
        Tap(key);
    }
    EXPECT_TRUE(mUnlocks.empty());
    EXPECT_EQ(mApp->rewardedAdvertsShown, 0);
}

TEST_F(ItemManagerTest, OnlyWatchedAdvertsCountAndTheCountSurvivesARestart) {
    Tap("t_ads");
    mApp->adverts = TestApplication::Adverts::Interrupted;
    Tap("t_ads");
    Restart();
    Tap("t_ads");
    LoseWhatIsUnsaved();
    // Two of three taps count: the first and the one after the restart. The interrupted advert
    // adds nothing, and the count is stored without a separate save.
    EXPECT_EQ(ItemManager::GetWatchAdsTimes("t_ads"), 2);
    EXPECT_EQ(StateOf("t_ads"), Ads);

    Tap("t_ads");
    // The third advert meets the item's demand of three. The report names the way it was unlocked,
    // although its state is Normal from then on.
    EXPECT_THAT(mUnlocks, ElementsAre(std::pair{"t_ads", Ads}));
    LoseWhatIsUnsaved();
    EXPECT_EQ(StateOf("t_ads"), Normal);
}

TEST_F(ItemManagerTest, ARepeatedItemStaysLockedAndThenCostsOneAdvert) {
    for (int tap = 0; tap < 3; ++tap)
        Tap("t_again");
    // The item needs two adverts: the first tap counts one, the second unlocks it, and the third
    // unlocks it again at once. The count stays at 2 and does not start over.
    EXPECT_EQ(mUnlocks.size(), 2u);
    EXPECT_EQ(ItemManager::GetWatchAdsTimes("t_again"), 2);
    EXPECT_EQ(StateOf("t_again"), Ads);
}

TEST_F(ItemManagerTest, OneCoinTooFewOffersMoreAndTheExactPriceIsEnough) {
    GlobalDefinition::SetCoin(299);
    Tap("t_coin");
    RunSeconds(kDialogSeconds);
    EXPECT_TRUE(Panels().IsUiShow("NotEnoughTipDialog"));
    // The row of t_coin also has a trigger to this panel, but a missing coin must lead to the
    // dialog and not there.
    EXPECT_FALSE(Panels().GetLoadedUI("Destination"));
    EXPECT_EQ(StateOf("t_coin"), Coin);

    GlobalDefinition::SetCoin(300);
    Tap("t_coin");
    EXPECT_THAT(mUnlocks, ElementsAre(std::pair{"t_coin", Coin}));
}

TEST_F(ItemManagerTest, ATriggerLeadsToItsPanelAndUnlocksNothing) {
    // The unknown trigger does nothing, and the panel that opens next comes from t_gift.
    Tap("t_odd");
    Tap("t_gift");
    EXPECT_THAT(Panels().GetLoadedUI("Destination").As<Destination>()->words, ElementsAre("a", "b"));
    EXPECT_EQ(StateOf("t_gift"), TriggerEvent);
}

TEST_F(ItemManagerTest, AWayWithAQuestionIsTakenOnlyAfterOk) {
    SkipToHelper::SkipTo(SkipToTemplate::Tem("t_ask"));
    AnswerDialog("Close");
    RunSeconds(3);
    // The wait is as long as the one after Ok, so a change of scene that merely came late would be
    // seen.
    EXPECT_NE(Scenes::Current(), "Glade");

    SkipToHelper::SkipTo(SkipToTemplate::Tem("t_ask"));
    AnswerDialog("Ok");
    RunSeconds(3);
    EXPECT_EQ(Scenes::Current(), "Glade");

    // Unlike t_ask, this row names no loading screen, and that is an error.
    EXPECT_THROW(SkipToHelper::SkipTo(SkipToTemplate::Tem("t_lost")), Failure);
}

TEST_F(ItemManagerTest, APropListSkipsGapsAndUnknownKeysButNotABadCount) {
    std::vector<std::pair<std::string, int>> props;
    // Semicolons part the props and commas the key from its count. An empty part is skipped on
    // both levels, so "t_p2,,5" means five of t_p2.
    for (const PropInfo& prop : PropManager::GetPropInfo("t_p1,2;;t_none,1;t_p2,,5"))
        props.emplace_back(prop.propTemplate->key, prop.count);
    EXPECT_THAT(props, ElementsAre(std::pair{"t_p1", 2}, std::pair{"t_p2", 5}));
    EXPECT_TRUE(PropManager::GetPropInfo("").empty());
    // An empty list is valid, but an entry that is there needs a count: it is missing in "t_p1"
    // and no number in "t_p1,many".
    for (const char* text : {"t_p1", "t_p1,many", ","})
        EXPECT_THROW(PropManager::GetPropInfo(text), Failure) << text;
}

} // namespace
