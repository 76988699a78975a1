#include "playtest/monkey/Accounts.h"

#include "daily/TurnTableAction.h"
#include "data/GlobalDefinition.h"
#include "data/items/ItemManager.h"
#include "data/tables/DailyTables.h"
#include "engine/core/Strings.h"
#include "engine/core/errors/Failure.h"
#include "engine/storage/Settings.h"
#include "framework/panels/UIPanelManager.h"
#include "support/game/GameTest.h"

using namespace GameFramework;

namespace {

constexpr double kLongestSpin = 4.1;

class AccountsTest : public GameTest {
protected:
    static std::string Keys() { return GlobalDefinition::GetConstantValue("TurnTableConfig"); }
    static Row<TurnTableTemplate> Prize(int slot) { return TurnTableTemplate::Tem(Split(Keys(), ",").at(slot)); }

    static int FirstDressSlot() {
        int slot = 0;
        while (Prize(slot)->TurnTablePropType != TurnTablePropType::DressUp)
            ++slot;
        return slot;
    }

    void SpinOnto(int slot) {
        UIPanelManager::Instance().ShowUIPanel("TurnTableUIPanel", {"Character", Keys(), "0"});
        RunSeconds(0.5);
        Find("TurnTable")->Get<TurnTableAction>()->PlayAction(slot);
        RunSeconds(kLongestSpin);
        mFinger.Tap(Find("GetTipContainer"));
        mFinger.Tap(Find("close"));
        RunSeconds(1);
    }
};

// A slot that is used up can still be landed on, and then the wheel grants its dress again.
TEST_F(AccountsTest, OnlyTheWheelMayGrantADressThatSheHasAlready) {
    Accounts accounts;
    const int slot = FirstDressSlot();
    SpinOnto(slot);
    SpinOnto(slot);
    EXPECT_NO_THROW(accounts.Check());

    const Row<ItemTemplate> dress = Prize(slot)->DressUpTemplate->ItemTemplate;
    ItemManager::TrackUnlockItem(dress, "ad");
    EXPECT_THAT([&] { accounts.Check(); },
                testing::ThrowsMessage<Failure>(testing::HasSubstr(dress->key + " a second time, by \"ad\"")));
}

// The stone that takes stamina may take the last point that a roll left her and one more, as the game means it to.
TEST_F(AccountsTest, StaminaMayFallAsFarBelowNothingAsOneStoneTakesAndNoFurther) {
    Accounts accounts;
    Settings::SetInt("AdventurePowerNumer", -1);
    EXPECT_NO_THROW(accounts.Check());
    Settings::SetInt("AdventurePowerNumer", -2);
    EXPECT_THAT([&] { accounts.Check(); },
                testing::ThrowsMessage<Failure>(testing::HasSubstr("the balance AdventurePowerNumer is -2")));
}

} // namespace
