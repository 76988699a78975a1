/*
 * Spins the prize wheel both through the advert button and by direct calls of PlayAction, and
 * compares where it rests with what is granted and saved. A slot is a position in the
 * comma-separated list of prize keys, and also the index of the prize's node under "Content". Wins
 * are saved per prize key and the round under a key of its own, so tests can prepare a late stage
 * of the wheel before they open the panel. Most helpers look nodes up by name and need the panel
 * to be open.
 */
#include "daily/TurnTableAction.h"
#include "data/GlobalDefinition.h"
#include "data/items/ItemManager.h"
#include "data/tables/DailyTables.h"
#include "data/tables/GuideTables.h"
#include "engine/render/graphics/Image.h"
#include "engine/storage/Settings.h"
#include "engine/text/Text.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/utils/UiAtlas.h"
#include "support/game/GameTest.h"

#include <set>

using namespace GameFramework;
using testing::EndsWith;

namespace {

constexpr const char* kRoundKey = "TurnTableRound_Character";
// Seconds after which any spin has ended. A spin is still running after 3.4, which another test
// relies on.
constexpr double kLongestSpin = 4.1;

class TurnTableUIPanelTest : public GameTest {
protected:
    static std::string Keys() { return GlobalDefinition::GetConstantValue("TurnTableConfig"); }
    static Row<TurnTableTemplate> Prize(int slot) { return TurnTableTemplate::Tem(Split(Keys(), ",").at(slot)); }
    static std::string CountKey(int slot) { return "TurnTableInfo:" + Prize(slot)->key; }
    static TurnTableAction& Wheel() { return *Find("TurnTable")->Get<TurnTableAction>(); }
    static std::string Tip() { return Find("TurnTip")->Get<Text>()->GetText(); }

    void Open() {
        UIPanelManager::Instance().ShowUIPanel("TurnTableUIPanel", {"Character", Keys(), "0"});
        RunSeconds(0.5);
    }
    // Sees a spin through to its end and taps the popup away if there is one. Without a popup it
    // only waits, so it also serves spins that win nothing.
    void AwaitPrize() {
        RunSeconds(kLongestSpin);
        if (Find("GetIcon"))
            mFinger.Tap(Find("GetTipContainer"));
        RunFrames(2);
    }
    void Spin() {
        mFinger.Tap(Find("watchAds"));
        AwaitPrize();
    }

    // The slot that lies exactly between the hub and the pointer.
    static Ref<Node> SlotUnderPointer() {
        const Vec2 hub = Find("TurnTable")->WorldPosition();
        // Both directions have length 1, so the distance between them measures only the angle:
        // 0.01 is about 0.6 degrees. A wheel that stops between two slots therefore yields null.
        const Vec2 pointer = glm::normalize(Find("Pointer")->WorldPosition() - hub);
        for (const Ref<Node>& slot : Find("Content")->ChildRefs())
            if (glm::distance(glm::normalize(slot->WorldPosition() - hub), pointer) < 0.01f)
                return slot;
        return nullptr;
    }
};

TEST_F(TurnTableUIPanelTest, ThePointerRestsOnThePrizeThatIsGranted) {
    Open();
    // All eight slots in a mixed order, each spin starting from where the one before came to rest.
    for (const int slot : {3, 0, 7, 1, 6, 2, 5, 4}) {
        const TurnTableTemplate& prize = *Prize(slot);
        SCOPED_TRACE(prize.key);
        // Read before the spin, so that the comparison holds whenever the coins are paid out.
        const int coins = GlobalDefinition::Coin();
        Wheel().PlayAction(slot);
        AwaitPrize();

        const Ref<Node> shown = SlotUnderPointer();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->Get<Image>()->GetSprite(), UiAtlas::GetSprite(UiAtlas::AtlasType::Game, prize.Icon));
        // Each prize is won once here, so only those with a limit of one are used up and marked.
        EXPECT_EQ(shown->FindChild("get")->IsActive(), prize.GetCount == 1);
        EXPECT_EQ(GlobalDefinition::Coin(), coins + prize.Number);
        EXPECT_TRUE(!prize.DressUpTemplate || !ItemManager::IsLocked(prize.DressUpTemplate->ItemTemplate->key));
    }
}

TEST_F(TurnTableUIPanelTest, APiecesPopupNamesIt) {
    Open();
    const std::vector<std::string> keys = Split(Keys(), ",");
    Wheel().PlayAction(static_cast<int>(std::ranges::find(keys, "crown") - keys.begin()));
    // AwaitPrize would tap the popup away before its name could be read.
    RunSeconds(kLongestSpin);
    const Ref<Node> name = Find("PrizeName");
    ASSERT_TRUE(name && name->IsActiveInTree());
    EXPECT_EQ(name->Get<Text>()->GetText(), "Golden Crown");
}

TEST_F(TurnTableUIPanelTest, PrizesComeOnTheirRoundsAndChanceReachesEverySlot) {
    Open();
    // Slot 0 holds the grand prize, and the tip counts down to its round. If that were round 5,
    // the tips would end in 5, 4, 3, 2 and 1. The space in the pattern keeps a tip ending in 11
    // from passing as 1.
    const int grandRound = Prize(0)->BirthRound;
    for (int round = 1; round <= grandRound; ++round) {
        EXPECT_THAT(Tip(), EndsWith(fmt::format(" {}", grandRound - round + 1)));
        Spin();
        // Slots whose round is another one pass at once; a slot that is due must lie under the
        // pointer.
        for (int slot = 0; slot < Wheel().distributeCount; ++slot)
            EXPECT_TRUE(Prize(slot)->BirthRound != round || SlotUnderPointer()->SiblingIndex() == slot) << round;
    }

    std::set<int> reached;
    // Replaces the handler that was set, so that the spins below merely note their slots.
    Wheel().onRotateFinish = [&](int slot) { reached.insert(slot); };
    // Spins of a single frame, so that two frames see each one through.
    Wheel().actionDurationRange = Vec2(kFrame);
    // If all slots were equally likely, 200 spins would miss a given one about once in 400 billion
    // runs.
    for (int spin = 0; spin < 200; ++spin) {
        Wheel().PlayAction(TurnTableAction::kAnySlot);
        RunFrames(2);
    }
    EXPECT_THAT(reached, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
}

TEST_F(TurnTableUIPanelTest, EverySpinTurnsClockwiseSeveralTimesAndIgnoresASecondRequest) {
    Open();
    for (const int slot : {7, 1}) {
        Wheel().PlayAction(slot);
        const float start = Find("TurnTable")->Rotation();
        // Still turning: nothing is counted yet, and the request for slot 4 must neither redirect
        // the spin nor queue another.
        RunSeconds(3.4);
        EXPECT_EQ(Settings::GetInt(CountKey(slot)), 0);
        Wheel().PlayAction(4);
        AwaitPrize();
        // The angle is not wrapped at 360. Clockwise lowers it, so three full turns take more than
        // 1080 off.
        EXPECT_LT(Find("TurnTable")->Rotation(), start - 3 * 360);
        EXPECT_EQ(Settings::GetInt(CountKey(slot)), 1);
    }
    // The round to come is what is saved: 3 after two wins, so the ignored requests used up no
    // round.
    EXPECT_EQ(Settings::GetInt(kRoundKey), 3);
}

TEST_F(TurnTableUIPanelTest, NothingIsWonWithoutTheWholeAdvertOrAfterClosing) {
    Open();
    mApp->adverts = TestApplication::Adverts::Interrupted;
    Spin();

    mApp->adverts = TestApplication::Adverts::Late;
    mFinger.Tap(Find("watchAds"));
    mApp->FinishAdvert();
    RunSeconds(1);
    // This comes one second into the spin that the finished advert has earned. Closing the panel
    // must drop that spin, and the answer that follows must not start another.
    mFinger.Tap(Find("watchAds"));
    mFinger.Tap(Find("close"));
    RunSeconds(1);
    mApp->FinishAdvert();
    RunSeconds(kLongestSpin);
    EXPECT_FALSE(Settings::HasKey(kRoundKey));
    EXPECT_THAT(mApp->EventsNamed("gt_unlock_item"), testing::IsEmpty());
}

TEST_F(TurnTableUIPanelTest, TheLastPrizeEndsTheWheelForGood) {
    // Slots 1 to 7 are at their limits and the round is that of slot 0, which leaves the grand
    // prize as the only one to win.
    for (int slot = 1; slot < 8; ++slot)
        Settings::SetInt(CountKey(slot), Prize(slot)->GetCount);
    Settings::SetInt(kRoundKey, Prize(0)->BirthRound);
    Open();
    Spin();
    EXPECT_TRUE(Find("unlockbest"));

    Restart();
    Open();
    EXPECT_EQ(Tip(), GlobalDefinition::GetText("@4008"));
    mFinger.Tap(Find("watchAds"));
    EXPECT_TRUE(Find("Tips"));
    // Counts from the restart on, as the spin before it did show an advert.
    EXPECT_EQ(mApp->rewardedAdvertsShown, 0);
}

TEST_F(TurnTableUIPanelTest, EveryWayToTheWheelShowsTheSamePrizes) {
    // The colon after the keys makes the whole list match; a longer list would otherwise share the
    // beginning.
    for (const char* way : {"wheel_thought", "wheel_tile"})
        EXPECT_THAT(SkipToTemplate::Tem(way)->Parameters, testing::StartsWith("Character:" + Keys() + ":"));
}

} // namespace
