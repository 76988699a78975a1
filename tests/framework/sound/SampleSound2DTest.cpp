/*
 * Drives the static SampleSound2D interface and judges it by the AudioSource components found
 * below one player node. The fixture puts Sound2D on that node and installs the two delegates that
 * turn a key into a clip name and a volume, so both must be in place before a test asks for a
 * sound. The tests then let time pass with RunSeconds or RunFrames and read volume, position and
 * mute state from the sources. Delegates and settings are static state that outlives a fixture,
 * which is why the destructor resets them.
 */
#include "framework/sound/SampleSound2D.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/timing/Time.h"
#include "engine/storage/Settings.h"
#include "framework/sound/Sound2D.h"
#include "support/EngineTest.h"

using namespace GameFramework;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

namespace {

// A key is the name of its clip here.
class SampleSound2DTest : public EngineTest {
protected:
    static constexpr float kVolume = 0.8f;

    SampleSound2DTest() {
        mPlayer->Add<Sound2D>();
        SampleSound2D::OnKey2AudioNoParam = [](const std::string& key, std::string& clip) { clip = "Sound/" + key; };
        // For "unknown" the clip is left as it came in, so that key has no clip of its own.
        // "missing" does get a name, "Sound/missing", and fails later, when the clip is loaded.
        // The bool and the first two floats keep the caller's values.
        SampleSound2D::OnKey2Audio = [](const std::string& key, std::string& clip, bool&, float&, float& volume) {
            if (key != "unknown")
                clip = "Sound/" + key;
            volume = kVolume;
        };
    }

    ~SampleSound2DTest() override {
        // A delegate left in place would carry over into the next test of the process.
        SampleSound2D::OnKey2Audio.Clear();
        SampleSound2D::OnKey2AudioNoParam.Clear();
        Settings::Close();
    }

    // Tests index this list and count on older sources standing before newer ones.
    std::vector<Ref<AudioSource>> Sources() const { return mPlayer->GetAllBelow<AudioSource>(); }

    Ref<Node> mPlayer = Node::Create("Player");
};

TEST_F(SampleSound2DTest, MusicRunsOnWhenAskedForAgainAndStartsAfreshAfterAStop) {
    SampleSound2D::PlayBackground("fairy_waltz", 1, 1);
    RunSeconds(2);
    SampleSound2D::PlayBackground("fairy_waltz", 1, 1);
    ASSERT_THAT(Sources(), SizeIs(1));
    // A restart by the second call would put the position near 0; 2 shows that the first run went
    // on.
    EXPECT_NEAR(Sources()[0]->Position(), 2, 1e-3);
    EXPECT_FLOAT_EQ(Sources()[0]->Volume(), kVolume);

    SampleSound2D::StopBackground();
    EXPECT_FALSE(Sources()[0]->IsPlaying());
    SampleSound2D::PlayBackground("fairy_waltz", 1, 1);
    // Taking the last source works whether the stopped one is used again or a new one is appended.
    EXPECT_TRUE(Sources().back()->IsPlaying());
    // A fresh start fades in from silence, unlike the repeated request above, which kept its
    // volume.
    EXPECT_EQ(Sources().back()->Volume(), 0);
}

TEST_F(SampleSound2DTest, TracksCrossFadeEvenWhileTheGameStandsStill) {
    SampleSound2D::PlayBackground("fairy_waltz", 4, 1);
    RunSeconds(2);
    const Ref<AudioSource> old = Sources()[0];
    // The first track is caught in the middle of its fade, so its later volume must be compared
    // with this level and not with kVolume.
    const float oldVolume = old->Volume();

    // At scale 0 the game's time stands still, so a fade that counted scaled time would never
    // move.
    Time::SetScale(0);
    SampleSound2D::PlayBackground("hop", 1, 1);
    const Ref<AudioSource> next = Sources()[1];
    RunSeconds(0.5);
    EXPECT_TRUE(old->Volume() > 0 && old->Volume() < oldVolume);
    EXPECT_TRUE(next->Volume() > 0 && next->Volume() < kVolume);
    RunSeconds(1);
    // After 1.5 seconds in all, the old source is silent but still exists, as this call through
    // its reference needs.
    EXPECT_EQ(old->Volume(), 0);

    Time::SetScale(1);
    RunSeconds(1.1);
    // A reference turns false once its object is destroyed; the old source is gone after the
    // game's time has run again.
    EXPECT_FALSE(old);
    EXPECT_TRUE(next->IsPlaying());
}

TEST_F(SampleSound2DTest, WaitingEffectsKeepTheirSourcesAndIdleOnesAreUsedAgain) {
    // Each play starts one frame after the one before, so the later two are still waiting when
    // their sources are counted.
    for (const float delay : {0.0f, 0.2f, 0.4f}) {
        SampleSound2D::PlayEffect("coins", false, delay, 1);
        RunFrames();
    }
    EXPECT_THAT(Sources(), SizeIs(3));
    // The last play already used up one frame in the loop. With the rest of the half second it is
    // 0.5 seconds old, and less its delay of 0.4 it has sounded for 0.1.
    RunSeconds(0.5 - kFrame);
    EXPECT_NEAR(SampleSound2D::GetEffectTime("coins"), 0.1, 1e-3);

    RunSeconds(2);
    EXPECT_FALSE(SampleSound2D::QueryEffect("coins"));
    SampleSound2D::PlayEffect("click");
    // The first source has finished "coins" and is taken for "click". From then on it must not
    // answer for its former key.
    EXPECT_EQ(SampleSound2D::QueryEffect("click"), Sources()[0]);
    EXPECT_FALSE(SampleSound2D::IsEffectPlaying("coins"));
}

// Six garden pots that are decorated at once each play the wear sound; in step, six are only louder than one.
TEST_F(SampleSound2DTest, PlaysOfOneClipThatStartTogetherAreHeardAsOne) {
    for (int pot = 0; pot < 6; ++pot)
        SampleSound2D::PlayEffect("wear");
    // A flight of coins starts its three in one frame, one after another.
    for (const float delay : {0.0f, 0.2f, 0.4f})
        SampleSound2D::PlayEffect("coins", false, delay, 1);
    // The frame has to end here: the next "wear" counts as a new start and is heard, where the
    // same call within the frame would be silent.
    RunFrames();
    SampleSound2D::PlayEffect("wear");

    const auto wear = Resources::Load<AudioClip>("Sound/wear");
    std::vector<std::pair<std::string, bool>> plays;
    // The plays that are not heard still run on sources of their own, at volume 0. That makes 6 +
    // 3 + 1 = 10 sources, all playing.
    for (const Ref<AudioSource>& source : Sources()) {
        EXPECT_TRUE(source->IsPlaying());
        plays.emplace_back(source->Clip() == wear ? "Sound/wear" : "Sound/coins", source->Volume() > 0);
    }
    EXPECT_THAT(plays, ElementsAre(std::pair("Sound/wear", true), std::pair("Sound/wear", false),
                                   std::pair("Sound/wear", false), std::pair("Sound/wear", false),
                                   std::pair("Sound/wear", false), std::pair("Sound/wear", false),
                                   std::pair("Sound/coins", true), std::pair("Sound/coins", true),
                                   std::pair("Sound/coins", true), std::pair("Sound/wear", true)));
}

TEST_F(SampleSound2DTest, AKeyStopsOnlyItsLastEffect) {
    SampleSound2D::PlayEffect("wheel");
    SampleSound2D::PlayEffect("wheel");
    SampleSound2D::StopEffect("wheel");
    // The second stop finds the last effect already stopped and must not fall back to the older
    // one, which plays on.
    SampleSound2D::StopEffect("wheel");
    EXPECT_TRUE(Sources()[0]->IsPlaying());
    EXPECT_FALSE(Sources()[1]->IsPlaying());

    SampleSound2D::StopAllEffect();
    EXPECT_FALSE(Sources()[0]->IsPlaying());
}

TEST_F(SampleSound2DTest, ARefusedPlayDoesNotProlongTheInterval) {
    EXPECT_TRUE(SampleSound2D::PlayEffectByInterval("wheel", 0.5f));
    RunSeconds(0.25);
    // Accepted at 0, refused at 0.25, accepted at 0.5: if the refusal had restarted the interval,
    // the next play would have to wait until 0.75.
    EXPECT_FALSE(SampleSound2D::PlayEffectByInterval("wheel", 0.5f));
    RunSeconds(0.25);
    EXPECT_TRUE(SampleSound2D::PlayEffectByInterval("wheel", 0.5f));
    // The refused play took no source.
    EXPECT_THAT(Sources(), SizeIs(2));
}

TEST_F(SampleSound2DTest, TheTwoSwitchesAreStoredAndActAtOnce) {
    // A stored 2 does not count as muted, as the effect below shows, so the setting must not be
    // read as "anything but 0".
    Settings::SetInt("IsSoundEffectMute", 2);
    SampleSound2D::SetBackgroundMute(true);
    SampleSound2D::PlayBackground("fairy_waltz", 1, 1);
    SampleSound2D::PlayEffect("hop", true, 0, 1);
    const Ref<AudioSource> music = Sources()[0];
    const Ref<AudioSource> effect = Sources()[1];
    EXPECT_TRUE(music->IsMuted());
    EXPECT_FALSE(effect->IsMuted());

    SampleSound2D::SetSoundEffectMute(true);
    SampleSound2D::SetBackgroundMute(false);
    EXPECT_FALSE(music->IsMuted());
    // Muting silences an effect without stopping it.
    EXPECT_TRUE(effect->IsMuted() && effect->IsPlaying());

    // The next player is never told of the switches, yet its effect starts muted and the music
    // switch reads as off.
    mPlayer->DestroyNow();
    Node::Create("NextPlayer")->Add<Sound2D>();
    SampleSound2D::PlayEffect("hop");
    EXPECT_TRUE(SampleSound2D::QueryEffect("hop")->IsMuted());
    EXPECT_FALSE(SampleSound2D::IsBackgroundMute());
}

TEST_F(SampleSound2DTest, WhatCannotBePlayedIsLoggedAndSilent) {
    SampleSound2D::PlayEffect("unknown");
    SampleSound2D::PlayEffect("missing");
    EXPECT_FALSE(SampleSound2D::IsEffectPlaying("missing"));
    // Without the delegate even a good key cannot be resolved, which gives the third error.
    SampleSound2D::OnKey2Audio.Clear();
    SampleSound2D::PlayEffect("click");
    EXPECT_FALSE(SampleSound2D::IsEffectPlaying("click"));
    // The errors come in the order of the plays: a key without a clip, a clip that does not load,
    // and no delegate to ask.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("\"unknown\""), HasSubstr("Sound/missing"), "必须做一个Key转audio信息的代理！"));
}

} // namespace
