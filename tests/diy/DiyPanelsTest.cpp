/*
 * Drives the template chooser and the crayon tiles by taps, then checks coins, saved settings,
 * analytics events and which tile is selected. Purchases and adverts finish some time after the
 * tap, so the tests run the clock, or end the advert themselves, before they look.
 */
#include "StudioTest.h"

#include "diy/canvas/RawImagePaintCanvas.h"
#include "diy/panels/DiyScrollItem.h"
#include "engine/storage/Files.h"

namespace {

class DiyPanelsTest : public StudioTest {
protected:
    static DiyScrollItemState StateOf(std::string_view tile) { return Find(tile)->Get<DiyScrollItem>()->GetState(); }
    static int PriceOf(std::string_view item) { return ItemTemplate::Tem(item)->Coin; }

    // Counts events, not matching parameters: an event that names the item twice still counts as
    // one.
    int UnlocksTrackedOf(std::string_view item) const {
        return static_cast<int>(std::ranges::count_if(mApp->events, [item](const AnalyticsEvent& event) {
            return event.name.starts_with("gt_unlock") &&
                   std::ranges::any_of(event.parameters, [&](const auto& it) { return event[it.first] == item; });
        }));
    }
};

TEST_F(DiyPanelsTest, ATemplateIsPaidForOnceTrackedByBothPanelsAndThenPainted) {
    const int coins = GlobalDefinition::Coin();
    Tap("template_tutu");
    // This tap lands while the first purchase is under way. Had it counted, the ball gown would
    // have opened or its price would be missing from the sum below.
    Tap("template_ball");
    EXPECT_FALSE(Find("DressPaint")) << "the chooser is deaf while the coins fly";

    RunSeconds(2);
    EXPECT_EQ(GlobalDefinition::needWearDiyTemplate, DiyTemplate::Tem("template_tutu"));
    EXPECT_EQ(GlobalDefinition::Coin(), coins - PriceOf("diy_tutu"));
    EXPECT_EQ(UnlocksTrackedOf("diy_tutu"), 2);
    EXPECT_EQ(Settings::GetInt("DiyTemplate_template_tutu"), 1);
}

TEST_F(DiyPanelsTest, TheFirstChoiceOfATemplateIsReportedOnceAlsoAfterACrash) {
    StartPainting();
    // The first choice must be on disk by now, or the second StartPainting would send the event
    // again.
    LoseWhatIsUnsaved();
    EnterStudio();
    StartPainting();
    EXPECT_THAT(mApp->EventsNamed("gt_diy_unlockdress"), testing::SizeIs(1));
}

TEST_F(DiyPanelsTest, ACrayonComesIntoHerHandOnlyOnceItIsUnlocked) {
    StartPainting();
    // Read before the advert, so the sum at the end also shows that the interrupted one cost
    // nothing.
    const int coins = GlobalDefinition::Coin();
    mApp->adverts = TestApplication::Adverts::Interrupted;
    Tap("crayon_twilight");
    RunSeconds(3);
    EXPECT_EQ(StateOf("crayon_twilight"), DiyScrollItemState::Ads);
    EXPECT_EQ(StateOf("crayon_rainbow"), DiyScrollItemState::Selected);

    Tap("crayon_sea");
    RunSeconds(2);
    EXPECT_EQ(StateOf("crayon_sea"), DiyScrollItemState::Selected);
    EXPECT_EQ(StateOf("crayon_rainbow"), DiyScrollItemState::Normal);
    EXPECT_EQ(Find("DressPaint")->Get<RawImagePaintCanvas>()->brush.changeColorMode, RawImagePaintBrush::kRgbRamp);
    EXPECT_EQ(GlobalDefinition::Coin(), coins - PriceOf("crayon_sea"));
    EXPECT_EQ(UnlocksTrackedOf("crayon_sea"), 1);

    // The eraser takes the selection away but not the ownership: the tile goes to Normal, not back
    // to a locked state.
    Tap("Eraser");
    EXPECT_EQ(StateOf("crayon_sea"), DiyScrollItemState::Normal);
}

// The advert is still running when she buys another crayon: the watched one becomes hers, the bought one stays in
// her hand, and each unlock is reported once.
TEST_F(DiyPanelsTest, AnAdvertThatAnswersAfterAnotherUnlockLeavesTheLaterChoiceInHerHand) {
    StartPainting();
    mApp->adverts = TestApplication::Adverts::Late;
    Tap("crayon_twilight");
    Tap("crayon_sea");
    RunSeconds(2);
    ASSERT_EQ(StateOf("crayon_sea"), DiyScrollItemState::Selected);

    mApp->FinishAdvert();
    RunSeconds(0.5);
    // Normal means unlocked but not in her hand, so the late reward did not take the selection
    // from crayon_sea.
    EXPECT_EQ(StateOf("crayon_twilight"), DiyScrollItemState::Normal);
    EXPECT_EQ(StateOf("crayon_sea"), DiyScrollItemState::Selected);
    EXPECT_EQ(UnlocksTrackedOf("crayon_twilight"), 1);
    EXPECT_EQ(UnlocksTrackedOf("crayon_sea"), 1);
}

TEST_F(DiyPanelsTest, ADamagedPictureCannotBeWornAndIsPaintedAnew) {
    // The file exists but holds no PNG, so its presence alone must not bring up the wear button.
    ASSERT_TRUE(Files::Write(SavedFile(), "no picture"));
    Tap("template_ball");
    TakeErrors();
    EXPECT_FALSE(Find("WearBtn"));
    EXPECT_TRUE(Find("DressPaint"));
}

} // namespace
