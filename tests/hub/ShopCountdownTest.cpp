/*
 * Checks that the shop's countdown outlasts its object: the helper skips the clock, then builds,
 * loads and reads a new countdown, so the time left must come from what an earlier one kept.
 */
#include "hub/shop/ShopCountdown.h"

#include "engine/core/timing/LocalClock.h"
#include "engine/storage/Settings.h"
#include "support/EngineTest.h"

namespace {

class ShopCountdownTest : public EngineTest {
protected:
    ShopCountdownTest() { LocalClock::Set(1'800'000'000); }

    // What a menu that is opened so much later shows.
    static std::string LabelAfter(int seconds) {
        LocalClock::Skip(seconds);
        ShopCountdown countdown;
        countdown.Load();
        return countdown.Refresh();
    }
};

} // namespace

TEST_F(ShopCountdownTest, RunsOnBetweenMenusAndBeginsAgainAtZero) {
    EXPECT_EQ(LabelAfter(0), "06:00:00");
    EXPECT_EQ(LabelAfter(10'675), "03:02:05");
    // A round lasts 21,600 s. After 10,675 s there are 10,925 left, or 3 h 2 min 5 s; 10,866 more
    // leave 59.
    EXPECT_EQ(LabelAfter(10'866), "00:00:59");
    EXPECT_EQ(LabelAfter(59), "06:00:00");
    EXPECT_EQ(LabelAfter(1), "05:59:59");
    EXPECT_EQ(LabelAfter(100'000), "06:00:00");
    // Setting the clock back would leave more than a full round, so a new one begins.
    EXPECT_EQ(LabelAfter(-100'000), "06:00:00");
}

TEST_F(ShopCountdownTest, ADamagedEndBeginsANewRound) {
    Settings::SetString("__shopbag_time__", "soon");
    EXPECT_EQ(LabelAfter(0), "06:00:00");
}
