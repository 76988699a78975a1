#include "Loudness.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

// The device is SDL's disk driver, which writes the mixed output to a file.
class AudioDeviceTest : public EngineTest {
protected:
    AudioDeviceTest() {
        setenv("SDL_AUDIODRIVER", "disk", true);
        setenv("SDL_DISKAUDIOFILE", mOutput.c_str(), true);
        setenv("SDL_DISKAUDIODELAY", "1", true);
    }

    ~AudioDeviceTest() override {
        Audio::Close();
        Audio::SetMasterVolume(1);
        unsetenv("SDL_AUDIODRIVER");
    }

    Ref<AudioSource> AddSource() {
        const Ref<AudioSource> source = Node::Create("Speaker")->Add<AudioSource>();
        source->SetClip(mClip);
        return source;
    }

    // Waits until the device has put out this much more, and answers all that it has put out.
    Samples Listen(double seconds) {
        const auto bytes = static_cast<std::uintmax_t>(seconds * kSamplesPerSecond) * sizeof(std::int16_t);
        const std::uintmax_t wanted = std::filesystem::file_size(mOutput) + bytes;
        while (std::filesystem::file_size(mOutput) < wanted)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const std::string output = Files::Read(mOutput).value();
        Samples samples(output.size() / sizeof(std::int16_t));
        std::memcpy(samples.data(), output.data(), samples.size() * sizeof(std::int16_t));
        return samples;
    }

    // The first wait lets out what was mixed before now.
    int PeakFromNowOn() {
        const std::size_t before = Listen(0.2).size();
        const Samples heard = Listen(0.5);
        return Peak(std::span(heard).subspan(before));
    }

    std::string mOutput = TempFolder() + "/output.raw";
    std::shared_ptr<AudioClip> mClip = Resources::Load<AudioClip>("Sound/hop");
    Samples mClipSamples = Decode(*mClip);
};

TEST_F(AudioDeviceTest, ALoopReachesTheDeviceSampleForSample) {
    ASSERT_TRUE(Audio::Open());
    const Ref<AudioSource> source = AddSource();
    source->SetLooping(true);
    source->Play();

    Samples threeRounds;
    for (int round = 0; round < 3; ++round)
        threeRounds.insert(threeRounds.end(), mClipSamples.begin(), mClipSamples.end());
    const Samples heard = Listen(5 * mClip->Length());
    EXPECT_FALSE(std::ranges::search(heard, threeRounds).empty());
}

TEST_F(AudioDeviceTest, ADelayedEffectIsHeardLateAndOnce) {
    ASSERT_TRUE(Audio::Open());
    AddSource()->Play(2);

    const Samples heard = Listen(3);
    const auto effect = std::ranges::search(heard, mClipSamples);
    ASSERT_FALSE(effect.empty());
    EXPECT_GE(effect.begin() - heard.begin(), 2 * kSamplesPerSecond);
    EXPECT_EQ(Peak({effect.end(), heard.end()}), 0);
}

TEST_F(AudioDeviceTest, VolumesMuteAndTheEndOfASourceAreHeard) {
    ASSERT_TRUE(Audio::Open());
    const int full = Peak(mClipSamples);
    const Ref<AudioSource> source = AddSource();
    source->SetLooping(true);
    source->SetMuted(true);
    source->Play();
    EXPECT_EQ(Peak(Listen(0.5)), 0);

    source->SetMuted(false);
    EXPECT_EQ(PeakFromNowOn(), full);
    Audio::SetMasterVolume(0);
    EXPECT_EQ(PeakFromNowOn(), 0);
    Audio::SetMasterVolume(0.5f);
    source->SetVolume(0.5f);
    EXPECT_NEAR(PeakFromNowOn(), full / 4, 2);
    source->DestroyNow();
    EXPECT_EQ(PeakFromNowOn(), 0);
}

TEST_F(AudioDeviceTest, ThereIsAlwaysRoomForOneMoreSound) {
    ASSERT_TRUE(Audio::Open());
    Ref<AudioSource> last;
    for (int count = 0; count < 20; ++count) {
        last = AddSource();
        last->SetLooping(true);
        last->SetMuted(true);
        last->Play();
    }
    last->SetMuted(false);
    EXPECT_EQ(PeakFromNowOn(), Peak(mClipSamples));
}

// A start shows its first frame before the device opens, unless a sound wants it sooner.
TEST_F(AudioDeviceTest, ADeviceAskedForAtTheStartOpensAfterAFrameOrForTheFirstSound) {
    {
        const AudioDevice device;
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0U);
        Audio::OpenIfDue();
        const Ref<AudioSource> source = AddSource();
        source->Play();
        const Samples heard = Listen(2 * mClip->Length());
        EXPECT_FALSE(std::ranges::search(heard, mClipSamples).empty());
        source->DestroyNow();
    }
    const AudioDevice device;
    AddSource()->Play();
    EXPECT_TRUE(Audio::IsOpen());
    const Samples heard = Listen(2 * mClip->Length());
    EXPECT_FALSE(std::ranges::search(heard, mClipSamples).empty());
}

TEST_F(AudioDeviceTest, WithoutADeviceTheGameGoesOnWithOneWarning) {
    setenv("SDL_AUDIODRIVER", "none-at-all", true);
    EXPECT_FALSE(Audio::Open());
    const Ref<AudioSource> source = AddSource();
    source->Play();
    Audio::SetMasterVolume(0);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_THAT(TakeWarnings(), testing::SizeIs(1));
}

// Garden decorations put one on each of six pots, each with its sound, and all in one frame.
TEST_F(AudioDeviceTest, SixPlaysOfOneClipInOneFrameStayBelowFullScale) {
    ASSERT_TRUE(Audio::Open());
    const auto clip = Resources::Load<AudioClip>("Sound/wear");
    for (int pot = 0; pot < 6; ++pot) {
        const Ref<AudioSource> source = AddSource();
        source->SetClip(clip);
        source->Play();
    }
    const int heard = Peak(Listen(clip->Length() + 0.5));
    EXPECT_LT(heard, INT16_MAX);
    EXPECT_GT(heard, Peak(Decode(*clip)));
}

// Minimising the window pauses the engine.
TEST_F(AudioDeviceTest, APausedGameIsSilentAndGoesOnFromWhereItWas) {
    ASSERT_TRUE(Audio::Open());
    const Ref<AudioSource> source = AddSource();
    source->SetLooping(true);
    source->Play();
    Listen(1.5 * mClip->Length());
    mEngine->SetPaused(true);
    EXPECT_EQ(PeakFromNowOn(), 0);
    mEngine->SetPaused(false);
    Samples heard = Listen(2 * mClip->Length());

    // Without the pause, the rounds follow one another sample for sample.
    const auto pause = std::ranges::search_n(heard, kSamplesPerSecond / 10, 0);
    ASSERT_FALSE(pause.empty());
    const auto pauseEnd = std::find_if(pause.begin(), heard.end(), [](std::int16_t sample) { return sample != 0; });
    heard.erase(pause.begin(), pauseEnd);
    const auto start = std::ranges::search(heard, std::span(mClipSamples).first(kSamplesPerSecond / 100)).begin();
    ASSERT_NE(start, heard.end());
    const std::size_t from = start - heard.begin();
    for (std::size_t i = from; i < heard.size(); ++i)
        ASSERT_EQ(heard[i], mClipSamples[(i - from) % mClipSamples.size()]) << "at " << i - from;
}

TEST_F(AudioDeviceTest, ADeviceThatCannotOpenAfterTheFirstFrameWarnsOnce) {
    setenv("SDL_AUDIODRIVER", "none-at-all", true);
    Audio::OpenSoon();
    Audio::OpenIfDue();
    Audio::OpenIfDue();
    EXPECT_FALSE(Audio::IsOpen());
    EXPECT_THAT(TakeWarnings(), testing::SizeIs(1));
}

} // namespace
