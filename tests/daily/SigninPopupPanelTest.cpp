/*
 * Plays the sign-in panel by taps in the started game and reads the outcome from the nodes, the
 * saved count and the tracked events. Days are counted from 0, and the same index picks the row in
 * signinTemplateList and the child of "grid". The saved count is the number of days claimed, so it
 * is also the index of the next day: with 2 saved, the next claim grants day 2 and saves 3.
 */
#include "data/GlobalDefinition.h"
#include "data/items/ItemManager.h"
#include "data/tables/DailyTables.h"
#include "engine/core/Screen.h"
#include "engine/render/graphics/Image.h"
#include "engine/storage/Settings.h"
#include "engine/text/Text.h"
#include "framework/panels/UIPanelManager.h"
#include "support/game/GameTest.h"

using namespace GameFramework;
using Adverts = TestApplication::Adverts;

namespace {

class SigninPopupPanelTest : public GameTest {
protected:
    void Open() {
        UIPanelManager::Instance().ShowUIPanel("SigninPopupPanel", {"0"});
        RunSeconds(0.5);
    }
    void Tap(std::string_view name) {
        mFinger.Tap(Find(name));
        RunSeconds(0.5);
    }
    static bool Owns(int day) {
        return !ItemManager::IsLocked(GlobalDefinition::signinTemplateList[day]->DressUpTemplate->ItemTemplate->key);
    }
    static bool IsTicked(int day) { return Find("grid")->Child(day)->FindChild("getted")->IsActive(); }
    // Judged by the red channel alone: an untinted white picture has red 1 and so does not count
    // as green.
    static bool IsGreen(int day) { return Find("grid")->Child(day)->Find("bg")->Get<Image>()->GetColor().r < 0.5f; }
};

TEST_F(SigninPopupPanelTest, AClaimMovesTheMarksAndLeavesOnlyTheAdvert) {
    Open();
    EXPECT_TRUE(IsGreen(0));
    EXPECT_FALSE(Find("watchAds"));
    Tap("get");
    EXPECT_TRUE(Owns(0) && IsTicked(0) && !IsGreen(0));
    EXPECT_TRUE(!Owns(1) && !IsTicked(1) && IsGreen(1));
    EXPECT_EQ(mApp->EventsNamed("gt_unlock_item").at(0)["unlock_type"], "signin");
    EXPECT_FALSE(Find("get"));
    EXPECT_EQ(Find("watchAds")->GetBelow<Text>()->GetText(), "One more");

    // The free claim has made the count 1, and an advert broken off must leave it there.
    mApp->adverts = Adverts::Interrupted;
    Tap("watchAds");
    EXPECT_EQ(GlobalDefinition::signinTimes(), 1);
}

TEST_F(SigninPopupPanelTest, AnAdvertThatAnswersAfterClosingGrantsItsWholeDay) {
    GlobalDefinition::SetSigninTimes(2);
    mApp->adverts = Adverts::Late;
    Open();
    Tap("watchAds");
    Tap("close");
    ASSERT_FALSE(Find("SigninPopupPanel"));
    // The answer comes only now, with the panel gone, so the grant cannot depend on the panel's
    // nodes.
    mApp->FinishAdvert();
    EXPECT_EQ(mApp->EventsNamed("gt_unlock_item").size(), 1u);
    Restart();
    EXPECT_TRUE(Owns(2));
    EXPECT_EQ(GlobalDefinition::signinTimes(), 3);
}

TEST_F(SigninPopupPanelTest, LateAdvertsShowOnAReopenedPanelAndStopAtTheLastDay) {
    GlobalDefinition::SetSigninTimes(6);
    mApp->adverts = Adverts::Late;
    Open();
    // Two adverts are asked for with one day left. The first answer claims day 6 and the second
    // finds nothing to claim, hence 7 and a single event.
    Tap("watchAds");
    Tap("watchAds");
    Tap("close");
    Open();
    mApp->FinishAdvert();
    EXPECT_TRUE(IsTicked(6));
    EXPECT_TRUE(Find("unlockbest"));
    EXPECT_TRUE(Find("watchAds")->Get<Image>()->GetMaterial());

    mApp->FinishAdvert();
    EXPECT_EQ(GlobalDefinition::signinTimes(), 7);
    EXPECT_EQ(mApp->EventsNamed("gt_unlock_item").size(), 1u);
}

TEST_F(SigninPopupPanelTest, ItWaitsForTheTutorialAndReportsWhoOpenedIt) {
    EnterScene("MainScene");
    EXPECT_FALSE(Find("SigninPopupPanel"));

    Settings::SetInt("game_guide_enable", 0);
    Restart();
    EnterScene("MainScene");
    mFinger.Tap(Screen::Area().PointAt({0.95f, 0.97f}));
    RunSeconds(0.5);
    ASSERT_FALSE(Find("SigninPopupPanel"));
    Tap("Signin");
    const auto events = mApp->EventsNamed("gt_sign_intype");
    // The event of type "3" proves that the panel had opened by itself. Its absence after the tap
    // would not show that.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["type"], "3");
    EXPECT_EQ(events[1]["type"], "0");
}

} // namespace
