/*
 * Drives one AudioSource by engine frames, with no test here opening a device, so that its
 * position and its end have to follow from the time the frames bring. Each test gets a fresh
 * source holding the same clip, starts it, runs frames and then reads IsPlaying and Position.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/timing/Time.h"
#include "support/EngineTest.h"

namespace {

class AudioSourceTest : public EngineTest {
protected:
    AudioSourceTest() { mSource->SetClip(mClip); }

    std::shared_ptr<AudioClip> mClip = Resources::Load<AudioClip>("Sound/watering");
    Ref<AudioSource> mSource = Node::Create("Speaker")->Add<AudioSource>();
};

TEST_F(AudioSourceTest, KeepsRealTimeWithoutADevice) {
    // Game time stands still from here, yet the delay and the sound must run on.
    Time::SetScale(0);
    mSource->Play(0.5f);
    RunSeconds(0.25);
    EXPECT_TRUE(mSource->IsPlaying());
    // Half of the delay has passed: a waiting source already counts as playing, at position 0.
    EXPECT_EQ(mSource->Position(), 0);

    RunSeconds(0.75);
    // 0.25 + 0.75 seconds have run, less the delay of 0.5.
    EXPECT_NEAR(mSource->Position(), 0.5, 1e-4);

    // Stops one frame short of the end, so that the two frames after it must cross it.
    RunSeconds(mClip->Length() - 0.5 - kFrame);
    EXPECT_TRUE(mSource->IsPlaying());
    RunFrames(2);
    EXPECT_FALSE(mSource->IsPlaying());
    EXPECT_EQ(mSource->Position(), 0);
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

TEST_F(AudioSourceTest, ALoopThatIsLetGoFinishesItsRoundAndStaysEnded) {
    mSource->SetLooping(true);
    mSource->Play();
    RunSeconds(2 * mClip->Length() + 0.5);
    mSource->SetLooping(false);
    EXPECT_NEAR(mSource->Position(), 0.5, kFrame);

    // Only the length less 0.5 was left of the round, so this runs past its end; looping switched
    // on afterwards must not revive the sound.
    RunSeconds(mClip->Length());
    mSource->SetLooping(true);
    EXPECT_FALSE(mSource->IsPlaying());
}

// A minimised window pauses the game and its sounds, and the first frame after it comes with the whole pause as its
// time. A sound that was half-way is still half-way, and its source is not yet free for another.
TEST_F(AudioSourceTest, APauseIsNoTimeForASound) {
    constexpr double kPauseSeconds = 60;
    mSource->Play();
    RunSeconds(mClip->Length() / 2);
    mEngine->SetPaused(true);
    mEngine->SetPaused(false);
    mEngine->RunFrame(kPauseSeconds, /*shouldDraw=*/false);
    EXPECT_TRUE(mSource->IsPlaying());
    EXPECT_NEAR(mSource->Position(), mClip->Length() / 2, kFrame);

    RunSeconds(mClip->Length() / 2 + kFrame);
    EXPECT_FALSE(mSource->IsPlaying());
}

TEST_F(AudioSourceTest, DoesNotPlayWhileSwitchedOff) {
    mSource->Play();
    mSource->GetNode().SetActive(false);
    EXPECT_FALSE(mSource->IsPlaying());
    // Play on an inactive node starts nothing.
    mSource->Play();
    EXPECT_FALSE(mSource->IsPlaying());
}

TEST_F(AudioSourceTest, ABrokenClipIsAnErrorAndPlaysNothing) {
    AddResource("Sound/cut.ogg", mClip->Bytes().substr(0, 100));
    AddResource("Sound/empty.ogg", "");
    for (const char* path : {"Sound/cut", "Sound/empty"}) {
        mSource->SetClip(Resources::Load<AudioClip>(path));
        mSource->Play();
        EXPECT_FALSE(mSource->IsPlaying());
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(path)));
    }
}

} // namespace
