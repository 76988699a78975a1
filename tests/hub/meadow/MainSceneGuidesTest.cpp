/*
 * Plays the meadow's tutorial by the clock and by touch, and asks the guide system which steps are
 * still to come. Restart stands for quitting the game and keeps the saved progress, so a step that
 * is over stays over in the next run. The tests wait for the pointing hand before they tap,
 * because that is when the opening has run its course.
 */
#include "hub/meadow/MeadowTest.h"

#include "data/guide/GuideSystem.h"
#include "engine/core/Screen.h"
#include "framework/scenes/SceneSystem.h"

using namespace GameFramework;

namespace {

class MeadowTutorialTest : public MeadowTest {
protected:
    static bool IsToCome(const char* step) { return GuideSystem::Instance().IsGuideStepEnable(step); }

    // Taps where the hand points, as a child would.
    void FollowTheHand() {
        RunUntil([] { return bool(Find("HandGuide")); });
        RunFrames();
        mFinger.Tap(Find("HandGuide"));
        EXPECT_FALSE(Find("HandGuide"));
        // The tap leads to another scene. Both the loading and its panel must be over before the
        // test goes on.
        RunUntil([] { return !SceneSystem::Instance().IsLoading() && !SceneSystem::Instance().IsLoadingPanelShown(); });
    }

    void QuitAfter(double seconds) {
        SceneSystem::Instance().LoadScene("MainScene");
        RunSeconds(seconds);
        Restart();
    }
};

} // namespace

TEST_F(MeadowTutorialTest, QuittingBeforeATapBringsItsPanBack) {
    struct Visit {
        const char* pan;
        const char* building;
        float restingPlace;
    };
    for (const Visit& visit : {Visit{"Guide001", "build_robe", 0.5f}, Visit{"Guide003", "build_diy", 0.2f}}) {
        // Quits at 0, 0.25 and so on up to 4.25 s, 18 times for each pan, and none of these may
        // use up the step.
        for (double seconds = 0; seconds < 4.5; seconds += 0.25) {
            QuitAfter(seconds);
            ASSERT_TRUE(IsToCome(visit.pan)) << "after " << seconds << " s";
        }
        EnterScene("MainScene");
        RunUntil([] { return bool(Find("HandGuide")); });
        EXPECT_NEAR(Landscape().NormalizedPosition().x, visit.restingPlace, 0.001f);
        EXPECT_TRUE(Find(visit.building)->IsWithin(*Find("Guide_Root")));
        FollowTheHand();
        Restart();
        EXPECT_FALSE(IsToCome(visit.pan));
    }
    // The two taps that were followed have ended these steps too.
    EXPECT_FALSE(IsToCome("Guide002"));
    EXPECT_FALSE(IsToCome("Guide004"));
}

TEST_F(MeadowTutorialTest, TheOpeningHidesTheBuildingsAndHoldsHerAndTheLandscape) {
    SceneSystem::Instance().LoadScene("MainScene");
    RunUntil([] { return bool(Find("RoleContainer")); });
    RunFrames(2);
    // Noted before the landscape pans. In a plain visit she walks after the scroll, but here she
    // must still stand in this place when the hand appears.
    const Vec2 herPlace = Find("RoleContainer")->AnchoredPosition();
    EXPECT_FALSE(Find("build_explore"));

    RunSeconds(2.5);
    // A drag of 200 units would move a free landscape. It has to stay near the end of its range,
    // at 1.
    mFinger.Drag(Screen::Area().Centre(), Screen::Area().Centre() + Vec2(200, 0));
    EXPECT_GT(Landscape().NormalizedPosition().x, 0.95f);
    mFinger.Tap(Find("build_bake"));
    EXPECT_FALSE(Find("Tips"));

    RunUntil([] { return bool(Find("HandGuide")); });
    EXPECT_TRUE(Find("build_explore"));
    EXPECT_THAT(Find("RoleContainer")->AnchoredPosition(), IsNear(herPlace));
    EXPECT_FALSE(Find("Finger"));
}
