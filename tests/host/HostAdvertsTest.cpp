/*
 * Checks how adverts end, first through the application's own calls and then through the scenes a
 * player sees. Send() plays the host's part by delivering its callbacks, whose order and timing
 * decide the outcome. The first fixture collects the results given to the handlers, so a missing
 * or a second answer shows in their number. The second watches the coins and the sound volume.
 */
#include "data/GlobalDefinition.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/storage/Settings.h"
#include "host/HostTest.h"
#include "support/Finger.h"

using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::Not, testing::SizeIs;

class HostAdvertsTest : public HostTest {
protected:
    // The wait is how many seconds a hidden advert may still receive its outcome before it counts
    // as unrewarded.
    void ShowRewarded(float wait = 2) {
        mApp->ShowIncentivizedAd([this](bool isEarned) { mResults.push_back(isEarned); }, wait);
    }
    void ShowInterstitial() {
        // An interstitial has no outcome to report, so the true merely marks that the handler ran.
        mApp->ShowInterstitialAd([this] { mResults.push_back(true); });
    }

    std::vector<bool> mResults;
};

TEST_F(HostAdvertsTest, ARewardedAdvertEndsOnceAndAsSoonAsItsOutcomeIsKnown) {
    ShowRewarded();
    Send("didShowAdWithTag");
    // The outcome is known before the hiding, so the result comes with the hiding itself, without
    // the two seconds of waiting.
    Send("didFailToCompleteAdWithTag");
    EXPECT_THAT(mResults, IsEmpty());
    Send("didHideAdWithTag");
    EXPECT_THAT(std::exchange(mResults, {}), ElementsAre(false));

    // Here the advert is hidden with its outcome open. A wait of 0 ends it at once. With 2 there
    // is nothing after 1.9 seconds and a false by 2.1. The completion and the second hiding come
    // too late and must not add a result.
    for (const float wait : {0, 2}) {
        ShowRewarded(wait);
        Send("didShowAdWithTag");
        Send("didHideAdWithTag");
        if (wait > 0) {
            RunSeconds(wait - 0.1);
            EXPECT_THAT(mResults, IsEmpty());
            RunSeconds(0.2);
        }
        Send("didCompleteAdWithTag");
        Send("didHideAdWithTag");
        RunSeconds(3);
        EXPECT_THAT(std::exchange(mResults, {}), ElementsAre(false));
    }
}

TEST_F(HostAdvertsTest, ANewAdvertInheritsNeitherTheWaitNorTheRewardOfTheLast) {
    // Leaves a wait running from a hidden advert, and the next line a reward that nobody
    // collected. The new advert must clear both: the old wait must not end it within three
    // seconds, and the old reward must not turn its result into true.
    mApp->ShowIncentivizedAd(nullptr);
    Send("didHideAdWithTag");
    mApp->SetHasGettedADRewards(true);
    ShowRewarded();
    RunSeconds(3);
    EXPECT_THAT(mResults, IsEmpty());
    Send("didHideAdWithTag");
    RunSeconds(3);
    EXPECT_THAT(mResults, ElementsAre(false));
}

TEST_F(HostAdvertsTest, AnInterstitialEndsWhenItIsHiddenOrAtOnceWhenThereIsNone) {
    mApp->ShowInterstitialAd([] { ADD_FAILURE() << "It has been replaced"; });
    // A second request takes the place of the first, whose handler fails the test if it is ever
    // called.
    ShowInterstitial();
    Send("didShowAdWithTag");
    EXPECT_THAT(mResults, IsEmpty());
    Send("didHideAdWithTag");
    Send("didHideAdWithTag");
    EXPECT_THAT(mResults, SizeIs(1));

    Answer("IsInterstitialAdAvailableForTag", "false");
    // Drops the calls of the first part, or their "Show" would be found by the check at the end.
    TakeCalls();
    ShowInterstitial();
    EXPECT_THAT(mResults, SizeIs(2));
    EXPECT_THAT(TakeCalls(), Not(HasSubstr("Show")));
}

TEST_F(HostAdvertsTest, NobodyWaitsForAnAdvertThatTheHostFailedToShow) {
    FailIn("ShowInterstitialAdForTag");
    ShowInterstitial();
    FailIn("ShowIncentivizedAdForTag");
    ShowRewarded();
    // When the call itself fails, no hiding will follow, so both handlers are answered at once:
    // the interstitial simply ends, the rewarded one without a reward.
    EXPECT_THAT(mResults, ElementsAre(true, false));
    EXPECT_THAT(TakeErrors(), SizeIs(2));
}

// The player's way through the real scenes.
class HostJourneyTest : public HostTest {
protected:
    // The tag and the settings must stand before a scene is entered. The tag belongs to the store
    // whose button the last test taps.
    HostJourneyTest() {
        Settings::SetInt("game_guide_enable", 0);
        Answer("GetTag", "cn_oppo");
        // The calendar would stand in the way.
        GlobalDefinition::isHaveShow = true;
    }

    void Enter(const char* scene) {
        Scenes::LoadNow(scene);
        RunSeconds(2);
    }
    void Tap(Ref<Node> node) {
        Finger(*mEngine).Tap(node);
        RunSeconds(1);
    }
    void StartAdvertForCoins() {
        RunSeconds(3);
        // The dialog may already be open by itself, and then the button behind it must not be
        // tapped.
        if (!World::FindActive("NotEnoughTipDialog"))
            Tap(World::FindActive("addCoin"));
        Tap(World::FindActive("NotEnoughTipDialog")->Find("Ok"));
        EXPECT_THAT(TakeCalls(), HasSubstr("ShowIncentivizedAdForTag"));
        Send("didShowAdWithTag");
        RunSeconds(5);
        EXPECT_EQ(Audio::MasterVolume(), 0);
    }
    void HideAdvert() {
        Send("didHideAdWithTag");
        EXPECT_EQ(Audio::MasterVolume(), 1);
    }
};

TEST_F(HostJourneyTest, CoinsComeForARewardBeforeOrAfterTheHidingAndTheSoundIsOffMeanwhile) {
    Enter("MainScene");
    StartAdvertForCoins();
    // Completion alone pays nothing: the coins stay at 300 until the advert is hidden, and then
    // become 400.
    Send("didCompleteAdWithTag");
    EXPECT_EQ(GlobalDefinition::Coin(), 300);
    HideAdvert();
    RunSeconds(3);
    EXPECT_EQ(GlobalDefinition::Coin(), 400);

    StartAdvertForCoins();
    HideAdvert();
    RunSeconds(1);
    EXPECT_EQ(GlobalDefinition::Coin(), 400);
    // The reverse order: the reward comes one second after the hiding, still within the wait, and
    // pays the same 100.
    Send("didCompleteAdWithTag");
    RunSeconds(3);
    EXPECT_EQ(GlobalDefinition::Coin(), 500);

    StartAdvertForCoins();
    HideAdvert();
    // Without a completion the wait runs out and the coins stay at 500.
    RunSeconds(6);
    EXPECT_EQ(GlobalDefinition::Coin(), 500);
}

TEST_F(HostJourneyTest, TheStoresPictureButtonHandsOverToItsHost) {
    Enter("DressUpScene");
    Tap(World::FindActive("MoreGameOppo"));
    EXPECT_THAT(TakeCalls(), HasSubstr("JumpLeisureSubject()"));
}
