/*
 * Plays the sale of flowers through the visible garden, from the buyer's offer to the payment and
 * the emptied pot. A test opens the garden with a set of stored pots, waits for the sell button,
 * taps it and compares the earnings with the prices of the flowers. Payment follows about a second
 * after the tap, and most tests look at what may happen in between.
 */
#include "garden/GardenTest.h"

#include "character/CharacterUi.h"
#include "engine/scene/World.h"

namespace {

using BuyersTest = GardenTest;

// This needs a buyer on stage whose costume has a "Face" entry, since at() throws without one.
std::string BuyersFace() {
    return World::FindActive("NpcIRoot")->GetBelow<CharacterUi>()->dressUpTemplateMap().at("Face")->key;
}

// Each corner enters as a rectangle without size, so the union comes out the right way round even
// if a negative scale swaps the corners.
Rect WorldRectOf(const Node& node) {
    const Rect local = node.LocalRect();
    return Rect{node.ToWorld(local.min), node.ToWorld(local.min)}.Union(
        Rect{node.ToWorld(local.max), node.ToWorld(local.max)});
}

// While she offers, her bubble and her button stand over the floor; the kitten sleeps where they leave it in sight.
TEST_F(BuyersTest, TheOfferLeavesTheSleepingKittenInSight) {
    Visit({Entry(0, "Sell", "daisy1")});
    Await("SellBtn");
    RunSeconds(1);
    for (const char* offer : {"ThinkBubbleImage", "SellBtn"})
        for (const char* kitten : {"KittenBody", "KittenHead"})
            EXPECT_FALSE(WorldRectOf(*Find(offer)).Overlaps(WorldRectOf(*Find(kitten)))) << offer << " over " << kitten;
}

TEST_F(BuyersTest, TheOldestFlowerIsOfferedFirstAndOneWithoutATimeLast) {
    Json timeless = Entry(0, "Sell", "daisy1");
    // Read as a plain number, 0 would make this flower the oldest; it has to come last instead.
    timeless["GrowupTime"] = "0";
    Visit({timeless, Entry(1, "Sell", "rose5", -10), Entry(2, "Sell", "fir5", -20)});
    for (const char* flower : {"fir5", "rose5", "daisy1"}) {
        Await("SellBtn");
        // The price in the bubble tells which flower is on offer.
        EXPECT_EQ(TextOf(Find("ThinkBubbleCoin")), std::to_string(PriceOf(flower)));
        Tap("SellBtn");
    }
}

TEST_F(BuyersTest, ThePotIsStoredAsEmptyInTheFrameOfThePayment) {
    Visit({Entry(3, "Sell", "rose3")});
    const std::string face = BuyersFace();
    Tap("SellBtn");
    EXPECT_EQ(BuyersFace(), "face_delighted");
    EXPECT_EQ(Earned(), 0);

    // Going frame by frame stops the loop in the very frame of the payment, so the checks below
    // see what was stored at that moment.
    for (int frame = 0; frame < 60 && Earned() == 0; ++frame)
        RunFrames();
    EXPECT_EQ(Earned(), PriceOf("rose3"));
    EXPECT_EQ(Stored(3)["State"], "Empty");
    EXPECT_EQ(Stored(3)["FlowerKey"], "");
    // The delighted face lasts until the payment, then the earlier one returns.
    EXPECT_EQ(BuyersFace(), face);
}

TEST_F(BuyersTest, AKnownFlowerCallsABuyerWithoutCancellingAPayment) {
    MarkAsKnown("tulip1");
    Visit({Entry(0, "YouthIdle", "tulip1", 5), Entry(1, "YouthIdle", "tulip1", 100)});
    Await("SellBtn");
    // A flower that is already known is not announced.
    EXPECT_FALSE(Find("GetTipContainer"));

    // The second ripens during the happy second of the first.
    LocalClock::Skip(100);
    while (Pot(1).stateName != "RipeIdle")
        RunFrames();
    RunSeconds(1);
    mFinger.Tap(Find("SellBtn"));
    RunSeconds(0.9);
    // At 0.9 seconds the second pot is already up for sale while the first is still unpaid; 0.2
    // seconds later exactly one price has arrived.
    ASSERT_EQ(Pot(1).stateName, "Sell");
    RunSeconds(0.2);
    EXPECT_EQ(Earned(), PriceOf("tulip1"));

    Tap("SellBtn");
    RunSeconds(5);
    EXPECT_EQ(Earned(), 2 * PriceOf("tulip1"));
}

TEST_F(BuyersTest, LeavingDuringTheHappySecondPaysOnce) {
    Visit({Entry(0, "Sell", "rose3")});
    mFinger.Tap(Await("SellBtn"));
    Tap("Return");
    RunSeconds(3);
    // Leaving must neither lose the payment nor make it twice.
    EXPECT_EQ(Earned(), PriceOf("rose3"));
    EXPECT_EQ(Stored(0)["State"], "Empty");
}

TEST_F(BuyersTest, SixAtOnceAreAnnouncedByKindAndPaidOnceUnderTheFastestFinger) {
    std::vector<Json> pots;
    int worth = 0;
    for (const char* flower : {"rose1", "fir2", "rose1", "daisy5", "fir2", "tulip3"}) {
        pots.push_back(Entry(static_cast<int>(pots.size()), "BabyIdle", flower));
        worth += PriceOf(flower);
    }
    Visit(pots);

    std::vector<std::string> announced;
    Ref<Node> popup;
    // The place is taken once, so the finger goes on tapping there while the button is away.
    const Finger::Place sellButton(Find("NpcIRoot")->Find("SellBtn"));
    for (int tap = 0; tap < 1500; ++tap) {
        // The reference turns false when a popup is destroyed, so each popup is noted once, when
        // it is first found.
        if (!popup && (popup = Find("GetTipContainer")))
            announced.push_back(TextOf(popup->Find("Item_name")));
        mFinger.Tap(sellButton);
    }
    // Rose and fir come twice among the six but are announced once, which leaves four names.
    EXPECT_THAT(announced, testing::UnorderedElementsAre("Blush Rose", "Snowy Fir", "Rainbow Daisy", "Twilight Tulip"));
    EXPECT_EQ(Earned(), worth);
    EXPECT_EQ(mApp->EventsNamed("gt_plant_process").size(), 6u);
}

} // namespace
