/*
 * Feeds the garden file with bad entries and unreadable texts, and checks when the file is
 * written. Visit() writes the entries and enters the scene, so what is in a pot afterwards is what
 * the loader accepted. Damage costs no more than the pot it concerns, and a damaged file is kept
 * aside under another name.
 */
#include "engine/platform/App.h"
#include "garden/GardenTest.h"

#include <fstream>

namespace {

using GardenFileTest = GardenTest;

Json With(Json entry, const char* key, Json value) {
    entry[key] = std::move(value);
    return entry;
}

TEST_F(GardenFileTest, ABadEntryEmptiesOnlyItsOwnPot) {
    const auto growing = [](int tag) { return Entry(tag, "YouthIdle", "rose5", 300); };
    // Only tag 4 is sound. The others have an unknown state or flower, a time that is no number or
    // is not text, a flower in an empty pot, a tag outside 0 to 5, or no entry's shape at all.
    Visit({With(growing(0), "State", "Wilted"), With(growing(1), "FlowerKey", "nettle"),
           With(growing(2), "GrowupTime", "soon"), With(growing(3), "SpawnInsectTime", 5), growing(4),
           With(growing(5), "State", "Empty"), growing(6), growing(-1), "a pot", Json::object()});
    for (int tag = 0; tag < 6; ++tag) {
        EXPECT_EQ(Pot(tag).stateName, tag == 4 ? "YouthIdle" : "Empty") << tag;
        // The comparison counts as 1 or 0: one plant below pot 4, none below the rest.
        EXPECT_EQ(Pot(tag).GetNode().Find("FlowerNode")->ChildCount(), tag == 4) << tag;
    }
    EXPECT_TRUE(std::filesystem::exists(App::DataFolder() / "Flower.txt.damaged"));
}

// A file of nothing but null is a garden that was never planted, and is no damage to keep aside.
TEST_F(GardenFileTest, AFileThatCannotBeReadLeavesAnEmptyGarden) {
    const std::pair<const char*, bool> kFiles[] = {
        {"{\"FlowerPotArray\": [", true}, {"[1]", true}, {"{\"FlowerPotArray\": 7}", true}, {"null", false},
        {"\nnull // none yet", false},
    };
    for (const auto& [text, isDamaged] : kFiles) {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the scene reads it.
        std::ofstream(FilePath()) << text;
        EnterScene("FlowerScene");
        EXPECT_TRUE(Pot(0).GetNode().Find("Empty")->IsActive()) << text;
        EXPECT_EQ(TakeWarnings().size(), isDamaged ? 1u : 0u) << text;
        TakeErrors();
    }
}

TEST_F(GardenFileTest, ItIsWrittenOnLossOfFocusAndAtQuit) {
    Visit({Entry(0, "BabyIdle", "fir5", 400)});
    // The pot has grown on, but the file still holds what Visit() wrote, so the next change can
    // only come from the loss of focus.
    ASSERT_EQ(Stored(0)["State"], "BabyIdle");
    Find("FlowerScene")->Get<Behaviour>()->OnAppFocus(false);
    EXPECT_EQ(Stored(0)["State"], "YouthIdle");

    LocalClock::Skip(400);
    RunSeconds(4);
    Restart();
    EXPECT_EQ(Stored(0)["State"], "Sell");
}

} // namespace
